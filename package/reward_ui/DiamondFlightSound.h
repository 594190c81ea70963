#pragma once
// The flying diamonds' sounds by name.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightSound {
  public:
    // Crumbled plays on a scatter, Fly on a run.
    enum class Sound { Crumbled = 0, Fly = 1 };

    virtual ~DiamondFlightSound() = default;

    // The clip of `sound`; a value without a clip is the fatal configuration error
    // "Audio clip with name <value name> does not exists".
    virtual std::shared_ptr<bw::SoundClip> GetAudioClip(Sound sound) const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
