#pragma once
// The chest box's clips, taken from its sound holder at construction, each sound from the
// holder's clip of the same name.

#include "package/chest_box/ChestBoxSound.h"
#include "package/chest_box/ChestBoxSoundReferenceHolder.h"
#include "package/core/AudioClipMap.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSoundImpl final : public ChestBoxSound {
  public:
    // Without a holder every sound is missing, which is reported when a sound is asked for.
    explicit ChestBoxSoundImpl(const ChestBoxSoundReferenceHolder* referenceHolder);
    explicit ChestBoxSoundImpl(const ChestBoxSoundReferenceHolder& referenceHolder)
        : ChestBoxSoundImpl(&referenceHolder) {}

    // Fatal configuration error "Audio clip with name <sound> does not exists" for a sound
    // without a clip.
    std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const override;

  private:
    Runtime::Sound::AudioClipMap<Sound> _audio;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
