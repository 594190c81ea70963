#pragma once
// The scene's diamond picture, set in the editor, for the flight manager.

#include <memory>
#include <string_view>

#include "package/reward_ui/DiamondProvider.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondProviderMono : public bw::Behaviour, public DiamondProvider {
    BW_COMPONENT(DiamondProviderMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.RewardUI.DiamondProviderMono";

    // Editor-set.
    std::shared_ptr<bw::Sprite> diamondSprite;

    std::shared_ptr<bw::Sprite> DiamondSprite() const override { return diamondSprite; }

    void Fields(bw::FieldVisitor& v) override { v("diamondSprite", diamondSprite); }
};

}  // namespace Packages::Scripts::Runtime::RewardUI
