/*
 * Reads the clips from the holder once, during construction, into a map keyed by sound, and
 * answers later lookups from that map alone. A clip assigned to the holder afterwards is therefore
 * not picked up.
 */
#include "package/chest_room/ChestRoomSoundImpl.h"

#include "platform/audio/SoundClip.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

ChestRoomSoundImpl::ChestRoomSoundImpl(const ChestRoomSoundReferenceHolder* soundReferenceHolder) {
    const ChestRoomSoundReferenceHolder* h = soundReferenceHolder;
    // Takes a getter as a member pointer so that the null check on the holder is written once.
    // Without a holder the result is a null clip, and the sound's name is still entered with it.
    auto clip = [h](std::shared_ptr<bw::SoundClip> (ChestRoomSoundReferenceHolder::*get)() const) {
        return h ? (h->*get)() : nullptr;
    };
    _audio.Set(Sound::Key, SoundName(Sound::Key), clip(&ChestRoomSoundReferenceHolder::Key));
    _audio.Set(Sound::OpenChest, SoundName(Sound::OpenChest),
               clip(&ChestRoomSoundReferenceHolder::OpenSmallChest));
    _audio.Set(Sound::ShowPanel, SoundName(Sound::ShowPanel),
               clip(&ChestRoomSoundReferenceHolder::ShowPanel));
    _audio.Set(Sound::Flash, SoundName(Sound::Flash), clip(&ChestRoomSoundReferenceHolder::Flash));
    _audio.Set(Sound::ShowChest, SoundName(Sound::ShowChest),
               clip(&ChestRoomSoundReferenceHolder::ShowChest));
    _audio.Set(Sound::FallChest, SoundName(Sound::FallChest),
               clip(&ChestRoomSoundReferenceHolder::FallChest));
}

std::shared_ptr<bw::SoundClip> ChestRoomSoundImpl::GetAudioClip(Sound sound) const {
    return _audio.GetAudioClip(sound);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
