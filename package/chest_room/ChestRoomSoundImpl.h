#pragma once
// The chest room's clips, taken from its sound holder at construction. The holder's OpenChest
// clip is not used: the room's OpenChest sound is the small chest's clip.

#include "package/chest_room/ChestRoomSound.h"
#include "package/chest_room/ChestRoomSoundReferenceHolder.h"
#include "package/core/AudioClipMap.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomSoundImpl final : public ChestRoomSound {
  public:
    // Without a holder every sound is missing, which is reported when a sound is asked for.
    explicit ChestRoomSoundImpl(const ChestRoomSoundReferenceHolder* soundReferenceHolder);
    explicit ChestRoomSoundImpl(const ChestRoomSoundReferenceHolder& soundReferenceHolder)
        : ChestRoomSoundImpl(&soundReferenceHolder) {}

    // Fatal configuration error "Audio clip with name <sound> does not exists" for a sound
    // without a clip.
    std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const override;

  private:
    Runtime::Sound::AudioClipMap<Sound> _audio;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
