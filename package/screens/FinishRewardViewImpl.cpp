/*
 * Keeps the reward amount and drives its label and diamond effects through delayed callbacks on
 * the scheduler. Multiplying changes the amount at once, then the label counts up to it while
 * diamonds scatter and return. Paying out sends diamonds to the shared counter and has it count
 * the amount. Callbacks that use this object go through _lifetime.Guard; the flight callbacks
 * capture shared pointers and values instead and do not touch it.
 */
#include "package/screens/FinishRewardViewImpl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "package/reward_ui/DiamondFlight.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

namespace {

constexpr const char* LabelName = "TextDiamondsNumber";

// The product of two rewards, held to the range of an int.
int Saturated(std::int64_t value) {
    // Two ints multiplied as 64-bit values cannot overflow, so clamping afterwards is enough:
    // 2,000,000 times 2,000 is 4,000,000,000 and comes back as 2,147,483,647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

FinishRewardViewImpl::FinishRewardViewImpl(
    Runtime::ScreenUtils::Pending& pending, bw::SceneObject* diamondResult,
    std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
    std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
    std::shared_ptr<ScreenUtils::ScreenAnalytics> screenAnalytics)
    : _pending(pending),
      _diamondFlightManager(std::move(diamondFlightManager)),
      _dynamicChangeableNumber(std::move(dynamicChangeableNumber)),
      _screenAnalytics(std::move(screenAnalytics)) {
    if (!_pending)
        throw std::invalid_argument("The final screen's scheduler must be a component of a scene object");
    if (!_diamondFlightManager)
        throw std::invalid_argument("The final screen needs a diamond flight manager");
    if (!_dynamicChangeableNumber) throw std::invalid_argument("The final screen needs the diamond counter");
    if (!_screenAnalytics) throw std::invalid_argument("The final screen needs an analytics sink");
    if (!diamondResult) throw std::invalid_argument("The final screen has no DiamondResult");
    _rewardText = diamondResult->GetComponentInChildren<bw::Text>(true);
    if (!_rewardText)
        throw std::invalid_argument("The final screen's DiamondResult has no text element for the reward");
    const bw::SceneNode& result = diamondResult->Node();
    // Only direct children count, and the first match wins. The object found here is the one that
    // pulses and whose parent receives the diamonds; the text element was looked up separately and
    // may sit on another object.
    for (std::size_t i = 0; i < result.ChildCount(); ++i) {
        if (result.Child(i).Owner().Name() == LabelName) {
            _thisTransform = result.Child(i).Owner();
            break;
        }
    }
    if (!_thisTransform)
        throw std::invalid_argument(
            "The final screen's DiamondResult has no direct child named TextDiamondsNumber");
}

void FinishRewardViewImpl::SetReward(int reward) {
    _reward = reward;
    ShowScore(_reward);
}

void FinishRewardViewImpl::AddGetXReward() {
    DiamondCollect();
    const int oldReward = _reward;
    // Stored before the label moves, because TickScore reads it as its goal: with 50 and a
    // multiplier of 3, _reward is 150 while the label still shows 50.
    _reward = Saturated(static_cast<std::int64_t>(_reward) * _multiplier);
    // The delay equals that of the diamonds' return in DiamondCollect, so the count starts as they
    // fall back.
    _pending->ExecuteInSeconds(0.25f, _lifetime.Guard([this, oldReward] { TickScore(oldReward, true); }));
    _screenAnalytics->MoreCrystalsReceived(_reward);
}

void FinishRewardViewImpl::DiamondCollect() {
    // Without a parent only the diamonds are left out; AddGetXReward still multiplies and counts.
    bw::SceneNode* parent = LabelParent();
    if (!parent) return;
    std::shared_ptr<RewardUI::DiamondFlight> flight =
        _diamondFlightManager->CreateDiamondFlight(MinDiamondCount, *parent);
    _pending->ExecuteInSeconds(0.0f, [flight] { flight->ScatterDiamonds(0.1f, 0.1f, 250.0f, 350.0f, 0.0f); });
    // The diamonds fall back onto the label wherever it stands by then.
    _pending->ExecuteInSeconds(0.25f, [flight, label = _thisTransform] {
        if (bw::SceneObject* node = label.Get())
            flight->RunDiamondsFromPoint(node->Node().LocalPosition(), 0.05f, 0.3f, true, 0.0f);
    });
}

// Shows one step of the count and schedules the next until the score reaches _reward. `tick` flips
// each time, which makes the label pulse. From 50 to 150 the step is 150 / 20 = 7, giving 57, 64
// and so on to 148, then 150.
void FinishRewardViewImpl::TickScore(int newScore, bool tick) {
    ShowScore(newScore);
    SetLabelScale(tick ? 0.96f : 1.06f);
    if (newScore < _reward) {
        // A twentieth of the reward, but at least 1, so that small rewards still get there.
        const std::int64_t step = std::max(_reward / 20, 1);
        // The sum is 64-bit because of `step`, so it cannot overflow near the top of int. The
        // minimum lands the last step exactly on the reward: 148 + 7 becomes 150, not 155.
        const int next = Saturated(std::min<std::int64_t>(newScore + step, _reward));
        _pending->ExecuteInSeconds(TickSeconds,
                                   _lifetime.Guard([this, next, tick] { TickScore(next, !tick); }));
        return;
    }
    // The last step has set a pulse scale as well, so the normal size must be restored.
    SetLabelScale(1.0f);
    ShowScore(newScore);
}

void FinishRewardViewImpl::ApplyReward() {
    DiamondFly();
}

void FinishRewardViewImpl::DiamondFly() {
    bw::SceneNode* parent = LabelParent();
    if (!parent) return;
    // The payout is the reward of this call, even if a new reward is set before the diamonds land.
    const int reward = _reward;
    // A reward equal to ManyDiamondsAbove still gets the smaller count. The number of diamonds
    // does not affect the amount paid.
    std::shared_ptr<RewardUI::DiamondFlight> flight = _diamondFlightManager->CreateDiamondFlight(
        reward <= ManyDiamondsAbove ? MinDiamondCount : MaxDiamondCount, *parent);
    // Fixed at the time of the call, unlike the label position in DiamondCollect, which is read
    // when the diamonds turn back.
    const bw::Vec3 target = _dynamicChangeableNumber->LocalParentPosition();
    _pending->ExecuteInSeconds(0.5f,
                               [flight] { flight->ScatterDiamonds(0.05f, 0.5f, 300.0f, 400.0f, 0.0f); });
    // Holding the counter and the flight directly lets the payout finish without this view.
    _pending->ExecuteInSeconds(1.0f, [flight, target, reward, counter = _dynamicChangeableNumber] {
        counter->SetDeltaNumber(0.5f, 0.3f, reward, false);
        flight->RunDiamondsFromPoint(target, 0.05f, 0.5f, true, 0.0f);
    });
}

void FinishRewardViewImpl::ShowScore(int score) {
    if (bw::Text* text = _rewardText.Get()) text->text = "+" + std::to_string(score);
}

void FinishRewardViewImpl::SetLabelScale(float scale) {
    if (bw::SceneNode* node = LabelNode()) node->SetLocalScale({scale, scale, scale});
}

bw::SceneNode* FinishRewardViewImpl::LabelNode() const {
    bw::SceneObject* label = _thisTransform.Get();
    return label ? &label->Node() : nullptr;
}

// Gives nullptr when the label is gone or has no parent. DiamondFly then schedules nothing, the
// counter's change included.
bw::SceneNode* FinishRewardViewImpl::LabelParent() const {
    bw::SceneNode* node = LabelNode();
    return node ? node->Parent() : nullptr;
}

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
