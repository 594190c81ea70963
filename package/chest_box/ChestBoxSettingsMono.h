/*
 * Holds the chest's award and placement settings in public fields, with getters and setters that
 * work directly on them. A change through a setter is therefore what the next reader sees, with no
 * range check on the way.
 */
#pragma once
// The chest box's settings, set in the scene editor. The chest room's settings build on it.

#include <string>
#include <string_view>
#include <vector>

#include "package/chest_box/ChestBoxSettings.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxSettingsMono : public bw::Behaviour, public ChestBoxSettings {
    BW_COMPONENT(ChestBoxSettingsMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxSettingsMono";

    // Editor-set.
    int multiplierScale = 1;
    bw::Vec3 offsetPosition{0, 0, 0};
    int defaultPrizeId = 0;
    int reward = 0;
    std::vector<int> specifiedProductId;
    std::vector<std::string> specifiedGroupId;

    int MultiplierScale() const override { return multiplierScale; }
    // The chest view reads this factor when the prize model appears, not when the chest is built,
    // so a change before then still counts. A factor of 0 would shrink the model to nothing.
    void SetMultiplierScale(int value) override { multiplierScale = value; }
    bw::Vec3 OffsetPosition() const override { return offsetPosition; }
    void SetOffsetPosition(bw::Vec3 value) override { offsetPosition = value; }
    int DefaultPrizeId() const override { return defaultPrizeId; }
    void SetDefaultPrizeId(int value) override { defaultPrizeId = value; }
    int RewardForDefaultPrize() const override { return reward; }
    void SetRewardForDefaultPrize(int value) override { reward = value; }
    // Both lists are returned by reference to the fields, so they follow later edits and must not
    // be used after this component is gone.
    const std::vector<int>& SpecifiedProductId() const override { return specifiedProductId; }
    const std::vector<std::string>& SpecifiedGroupId() const override { return specifiedGroupId; }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
