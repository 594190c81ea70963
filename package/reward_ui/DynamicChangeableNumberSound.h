#pragma once
// The diamond counter's sounds by name.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberSound {
  public:
    enum class Sound { OneCrystalCounting = 0 };

    virtual ~DynamicChangeableNumberSound() = default;

    // The clip of `sound`; a value without a clip is the fatal configuration error
    // "Audio clip with name <value name> does not exists".
    virtual std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
