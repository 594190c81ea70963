#pragma once
// Gives the flying diamonds their picture.

#include <memory>

namespace bw {
class Sprite;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondProvider {
  public:
    virtual ~DiamondProvider() = default;

    // The picture every flying diamond shows.
    virtual std::shared_ptr<bw::Sprite> DiamondSprite() const = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
