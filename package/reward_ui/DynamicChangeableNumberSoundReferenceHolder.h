#pragma once
// Editor reference to the diamond counter's tick sound.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberSoundReferenceHolder {
  public:
    virtual ~DynamicChangeableNumberSoundReferenceHolder() = default;

    virtual std::shared_ptr<bw::SoundClip> OneCrystalCounting() const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
