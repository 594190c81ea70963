#pragma once
// The reward part of the bonus panel: the crystal count of a crystal day or the chest panel
// of the last day.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class RewardTextView : public bw::Behaviour {
    BW_COMPONENT(RewardTextView)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.RewardTextView";

    // Editor-set.
    bw::Ref<bw::Text> rewardCrystalsCount;
    bw::Ref<bw::SceneObject> defaultRewardPanel;
    bw::Ref<bw::SceneObject> finalRewardPanel;

    bw::Text& RewardCrystalsCount() const { return *rewardCrystalsCount; }

    // Each switches its own panel on and leaves the other as it is.
    void ShowDefaultRewardPanel();
    void ShowFinalRewardPanel();
    // Shows "+" and the amount.
    void SetRewardCrystals(int crystals);

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
