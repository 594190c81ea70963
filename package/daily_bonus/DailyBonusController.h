#pragma once
// The bonus panel: shows today's reward (crystals, or the chest on the last day) and pays it
// when the player collects. The panel's animation controller plays its show and hide clips.

#include <string>
#include <string_view>
#include <vector>

#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/RewardTextView.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class DailyBonusController : public bw::Behaviour {
    BW_COMPONENT(DailyBonusController)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.DailyBonusController";
    static const int ShowDailyBonusTrigger;
    static const int HideDailyBonusTrigger;
    // The day (0-based) whose reward is the chest box instead of crystals.
    static constexpr int ChestDayIndex = 4;
    // Collected days that make the chest day.
    static constexpr std::size_t ChestDayCount = 5;
    static constexpr float HideDelaySeconds = 2.0f;

    // Editor-set.
    std::vector<int> crystalsAmount;
    bw::Ref<bw::SceneObject> dailyScreen;
    bw::Ref<bw::SceneObject> dailyChestBoxScreen;
    bw::Ref<bw::SceneObject> currentDayPanel;
    // The reward view and the tile row; when left empty they are looked up in the screen's
    // tree (hidden objects included).
    bw::Ref<RewardTextView> rewardTextView;
    bw::Ref<DaysInfoView> daysInfoView;

    const std::vector<int>& CrystalsAmount() const { return crystalsAmount; }
    int NumberCurrentDay() const { return _numberCurrentDay; }

    // Shows today's reward for `completedDays` collected days (today included): plays the
    // show animation and fills in the reward view. The bonus screen calls it once today is
    // recorded.
    void ShowTodayBonus(const std::vector<std::string>& completedDays);

    // The collect action: the chest box screen on the chest day, else today's crystals paid
    // on today's tile and the hide animation 2 s later. Throws std::out_of_range when
    // `crystalsAmount` or the tile row has no entry for today.
    void GiveOutBonus();
    // Only sets the hide trigger (the end of the hide animation closes the screen).
    void RestartScene();
    void RemoveInteractable(bw::Button& button);
    void ShowDailyScreen(bool state);
    void DisableObject();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::AnimationController& Animator() const;
    RewardTextView& RewardView() const;
    DaysInfoView& Days() const;

    int _numberCurrentDay = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
