/*
 * Fills a map from sound to clip once, in the constructor, and answers later requests from that
 * map alone.
 */
#include "package/chest_box/ChestBoxSoundImpl.h"

#include "platform/audio/SoundClip.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

ChestBoxSoundImpl::ChestBoxSoundImpl(const ChestBoxSoundReferenceHolder* referenceHolder) {
    const ChestBoxSoundReferenceHolder* h = referenceHolder;
    // Taking the getter as a member pointer keeps the test for a missing holder in one place;
    // without a holder each sound is entered with an empty clip.
    auto clip = [h](std::shared_ptr<bw::SoundClip> (ChestBoxSoundReferenceHolder::*get)() const) {
        return h ? (h->*get)() : nullptr;
    };
    // Each sound needs its own entry, so a new one must be added here as well.
    _audio.Set(Sound::Key, SoundName(Sound::Key), clip(&ChestBoxSoundReferenceHolder::Key));
    _audio.Set(Sound::OpenChest, SoundName(Sound::OpenChest), clip(&ChestBoxSoundReferenceHolder::OpenChest));
    _audio.Set(Sound::FallChest, SoundName(Sound::FallChest), clip(&ChestBoxSoundReferenceHolder::FallChest));
    _audio.Set(Sound::Flash, SoundName(Sound::Flash), clip(&ChestBoxSoundReferenceHolder::Flash));
}

std::shared_ptr<bw::SoundClip> ChestBoxSoundImpl::GetAudioClip(Sound sound) const {
    return _audio.GetAudioClip(sound);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
