#pragma once
// Editor references to the flying diamonds' sounds.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightSoundReferenceHolder {
  public:
    virtual ~DiamondFlightSoundReferenceHolder() = default;

    virtual std::shared_ptr<bw::SoundClip> Crumbled() const = 0;
    virtual std::shared_ptr<bw::SoundClip> Fly() const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
