#pragma once
// The chest room's clips by sound.

#include <memory>

#include "package/chest_room/Sound.h"

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomSound {
  public:
    using Sound = Screens::ChestRoom::Sound;

    virtual ~ChestRoomSound() = default;

    // The clip of `sound`; a sound without a clip is a fatal configuration error.
    virtual std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
