#pragma once
// The chest box's clips by sound.

#include <memory>

#include "package/chest_box/Sound.h"

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSound {
  public:
    using Sound = Screens::ChestBox::Sound;

    virtual ~ChestBoxSound() = default;

    // The clip of `sound`; a sound without a clip is a fatal configuration error.
    virtual std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
