/*
 * Turns the list of collected days into a day index, shows that day's reward and later pays it.
 * ShowTodayBonus must run first: it stores _numberCurrentDay, which GiveOutBonus uses to choose
 * between the chest screen and a crystal payout on the day's tile. The payout itself is the tile's
 * work; this class then schedules the hide trigger. Both steps check their indexes, so a row or an
 * amount list that is too short ends in an exception rather than a bad read.
 */
#include "package/daily_bonus/DailyBonusController.h"

#include <stdexcept>

#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/RewardTextView.h"

namespace Packages::Scripts::Runtime::DailyBonus {

// The text must match the trigger's name in the panel's animation controller, as must the one
// below.
const int DailyBonusController::ShowDailyBonusTrigger =
    bw::AnimationController::Hash("ShowDailyBonusTrigger");
const int DailyBonusController::HideDailyBonusTrigger =
    bw::AnimationController::Hash("HideDailyBonusTrigger");

namespace {

template <class T>
T& FindInScreen(const bw::Ref<T>& field, const bw::Component& from, const char* what) {
    // A reference set in the editor wins. Otherwise the search starts at the root of the tree, so
    // the view may sit outside this component's own branch.
    if (T* set = field.Get()) return *set;
    T* found = from.Node().Root().Owner().template GetComponentInChildren<T>(true);
    if (!found) throw bw::MissingReferenceError(std::string("The daily bonus screen has no ") + what);
    return *found;
}

}  // namespace

void DailyBonusController::ShowTodayBonus(const std::vector<std::string>& completedDays) {
    Animator().SetTrigger(ShowDailyBonusTrigger);
    // Today is already in the list, so 3 collected days give index 2. The cast comes before the
    // subtraction: an empty list gives -1, which the range check below catches, instead of a huge
    // unsigned number.
    _numberCurrentDay = static_cast<int>(completedDays.size()) - 1;
    RewardTextView& view = RewardView();
    // Five days give index 4, which is ChestDayIndex; the two constants must change together.
    // Returning here means crystalsAmount needs no entry for the chest day.
    if (completedDays.size() == ChestDayCount) {
        view.ShowFinalRewardPanel();
        currentDayPanel->SetActive(false);
        return;
    }
    if (_numberCurrentDay < 0 || static_cast<std::size_t>(_numberCurrentDay) >= crystalsAmount.size()) {
        throw std::out_of_range("crystalsAmount has no entry for day " +
                                std::to_string(_numberCurrentDay + 1));
    }
    view.ShowDefaultRewardPanel();
    view.SetRewardCrystals(crystalsAmount[static_cast<std::size_t>(_numberCurrentDay)]);
}

void DailyBonusController::GiveOutBonus() {
    if (_numberCurrentDay == ChestDayIndex) {
        dailyChestBoxScreen->SetActive(true);
        dailyScreen->SetActive(false);
        return;
    }
    const auto day = static_cast<std::size_t>(_numberCurrentDay);
    if (_numberCurrentDay < 0 || day >= crystalsAmount.size()) {
        throw std::out_of_range("crystalsAmount has no entry for day " +
                                std::to_string(_numberCurrentDay + 1));
    }
    // The tile and its skin are found before anything is paid, so a failure here leaves no payout
    // running and no hide scheduled.
    const std::vector<bw::Ref<bw::SceneObject>>& tiles = Days().DaysSprites();
    if (day >= tiles.size())
        throw std::out_of_range("The tile row has no tile for day " + std::to_string(day + 1));
    CompletedDaysSkin* tile = tiles[day]->GetComponent<CompletedDaysSkin>();
    if (!tile)
        throw bw::MissingReferenceError("The tile of day " + std::to_string(day + 1) +
                                        " has no CompletedDaysSkin");
    tile->PayDailyDiamonds(crystalsAmount[day]);
    // Starts counting together with the payout: the diamonds leave for the counter at 0.5 s, which
    // gives them about 1.5 s before the panel begins to hide.
    Invoke("RestartScene", HideDelaySeconds);
}

void DailyBonusController::RestartScene() {
    Animator().SetTrigger(HideDailyBonusTrigger);
}

void DailyBonusController::RemoveInteractable(bw::Button& button) {
    button.interactable = false;
}

void DailyBonusController::ShowDailyScreen(bool state) {
    dailyScreen->SetActive(state);
}

void DailyBonusController::DisableObject() {
    dailyScreen->SetActive(false);
}

bw::AnimationController& DailyBonusController::Animator() const {
    // Looked up on the panel's own object, not in its children.
    bw::AnimationController* animator = GetComponent<bw::AnimationController>();
    if (!animator) throw bw::MissingReferenceError("The daily bonus panel has no animation controller");
    return *animator;
}

RewardTextView& DailyBonusController::RewardView() const {
    // Resolved anew at each call; a view found by the search is not written back to the field.
    return FindInScreen(rewardTextView, *this, "RewardTextView");
}

DaysInfoView& DailyBonusController::Days() const {
    return FindInScreen(daysInfoView, *this, "DaysInfoView");
}

void DailyBonusController::Fields(bw::FieldVisitor& v) {
    v("crystalsAmount", crystalsAmount);
    v("dailyScreen", dailyScreen);
    v("dailyChestBoxScreen", dailyChestBoxScreen);
    v("currentDayPanel", currentDayPanel);
    v("rewardTextView", rewardTextView);
    v("daysInfoView", daysInfoView);
}

void DailyBonusController::Operations(bw::OperationVisitor& v) {
    v("GiveOutBonus", [this] { GiveOutBonus(); });
    v("RestartScene", [this] { RestartScene(); });
    // These handlers take no argument, so each value of the flag has an entry of its own.
    v("ShowDailyScreen(true)", [this] { ShowDailyScreen(true); });
    v("ShowDailyScreen(false)", [this] { ShowDailyScreen(false); });
    v("DisableObject", [this] { DisableObject(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
