#pragma once
// Makes flying diamonds showing one picture, with its aspect preserved.

#include <memory>

#include "package/reward_ui/DiamondCreator.h"
#include "platform/render/Sprite.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondCreatorImpl final : public DiamondCreator {
  public:
    // The object name of every diamond.
    static constexpr const char* DiamondName = "Diamond";

    explicit DiamondCreatorImpl(std::shared_ptr<bw::Sprite> spriteDiamond);

    // The diamond starts switched on, so its FlyingDiamond is set up; the flight places it
    // and switches it off.
    bw::SceneObject& CreateDiamond(bw::SceneNode& parent) override;
    bw::SceneNode& GetLastParent(bw::SceneNode& parent) override;

  private:
    std::shared_ptr<bw::Sprite> _spriteDiamond;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
