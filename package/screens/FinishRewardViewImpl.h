#pragma once
// The final screen's reward label and its diamond effects, timed on the shared scheduler:
//  - multiplying: 25 diamonds burst out of the label at once and fall back into it from
//    0.25 s, when the label starts counting up from the old reward to the new one in steps
//    of a twentieth of the new reward (at least 1) every 0.015 s, pulsing as it goes;
//  - paying out: 25 diamonds (50 above a reward of 1000) scatter at 0.5 s and fly into the
//    counter from 1.0 s, when the counter starts its count, which ticks three times from
//    1.5 s and shows the exact total at 1.9 s.
// Nothing here stores the balance.

#include <functional>
#include <memory>

#include "package/core/Pending.h"
#include "package/core/ScreenAnalytics.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/screens/FinishRewardView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinishRewardViewImpl final : public FinishRewardView {
  public:
    static constexpr int MinDiamondCount = 25;
    static constexpr int MaxDiamondCount = 50;
    // Rewards above this pay out with MaxDiamondCount diamonds.
    static constexpr int ManyDiamondsAbove = 1000;
    // Seconds between the steps of the label's count-up.
    static constexpr float TickSeconds = 0.015f;

    // `diamondResult` must have a direct child "TextDiamondsNumber" and a text element in its
    // subtree (the first one is the label); the scheduler must be a scene component. Throws
    // std::invalid_argument otherwise, or when a collaborator is missing.
    FinishRewardViewImpl(Runtime::ScreenUtils::Pending& pending, bw::SceneObject* diamondResult,
                         std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                         std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                         std::shared_ptr<ScreenUtils::ScreenAnalytics> screenAnalytics);

    // Keeps the reward and shows it as "+" and the number.
    void SetReward(int reward) override;
    // Multiplies the reward by the multiplier, plays the collect effect and the count-up, and
    // reports the new reward to the analytics sink at once.
    void AddGetXReward() override;
    void SetGetXMultiplier(int multiplier) override { _multiplier = multiplier; }
    // Flies the reward into the counter.
    void ApplyReward() override;

    int Reward() const { return _reward; }
    int Multiplier() const { return _multiplier; }

  private:
    void DiamondCollect();
    void DiamondFly();
    // Shows `newScore`, pulses the label and schedules the next step until the reward is
    // reached.
    void TickScore(int newScore, bool tick);
    void ShowScore(int score);
    void SetLabelScale(float scale);
    bw::SceneNode* LabelNode() const;
    bw::SceneNode* LabelParent() const;

    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    std::shared_ptr<RewardUI::DiamondFlightManager> _diamondFlightManager;
    std::shared_ptr<RewardUI::DynamicChangeableNumber> _dynamicChangeableNumber;
    std::shared_ptr<ScreenUtils::ScreenAnalytics> _screenAnalytics;
    bw::Ref<bw::Text> _rewardText;
    bw::Ref<bw::SceneObject> _thisTransform;
    int _reward = 50;
    int _multiplier = 0;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
