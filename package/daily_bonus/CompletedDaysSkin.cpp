/*
 * Drives one tile of the bonus row: callers switch its overlay and picture, and a payout runs as a
 * routine spread over time. OnStart caches the scene's diamond counter, and PayDailyDiamonds
 * starts Payout, which needs that counter as the flight's target. A payout must therefore come
 * after OnStart has found the counter. Both background setters go through one lookup of the tile's
 * image.
 */
#include "package/daily_bonus/CompletedDaysSkin.h"

#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::DailyBonus {

namespace {

constexpr float ScatterSpeed = 0.04f;
constexpr float ScatterGap = 0.3f;
constexpr float ScatterMinRadius = 100.0f;
constexpr float ScatterMaxRadius = 200.0f;
constexpr float FlightZ = -500.0f;
constexpr float ScatterSeconds = 0.5f;
constexpr float RunSpeed = 0.13f;
constexpr float RunGap = 0.3f;
constexpr float CountStartTime = 0.5f;
constexpr float CountProcessingTime = 0.3f;

}  // namespace

void CompletedDaysSkin::OnStart() {
    bw::SceneObject* carrier = GetScene()->FindWithTag(GlobalDiamondsTag);
    _globalDiamonds = carrier ? carrier->GetComponent<RewardUI::DynamicChangeableNumber>() : nullptr;
}

void CompletedDaysSkin::EnableCompletedPanel() {
    completedPanel->SetActive(true);
}

void CompletedDaysSkin::SetDefaultDaysBackground() {
    BackgroundImage().sprite = defaultDayBackground;
}

void CompletedDaysSkin::SetCurrentDayBackground() {
    BackgroundImage().sprite = currentDayBackground;
}

void CompletedDaysSkin::PayDailyDiamonds(int diamondsCount) {
    StartRoutine(Payout(diamondsCount));
}

bw::Routine CompletedDaysSkin::Payout(int diamondsCount) {
    // The routine's frame holds the shared_ptr, so this flight object stays alive across the wait
    // below.
    const std::shared_ptr<RewardUI::DiamondFlight> flight =
        diamondFlightManager->CreateDiamondFlight(FlightDiamonds, Node());
    flight->ScatterDiamonds(ScatterSpeed, ScatterGap, ScatterMinRadius, ScatterMaxRadius, FlightZ);
    // Keeps the scatter and the run half a second apart; without it the burst would be sent off at
    // once. The counter's position is read after the wait, so the target is where the counter
    // stands then.
    co_await bw::Wait::Seconds(ScatterSeconds);
    RewardUI::DynamicChangeableNumber& counter = *_globalDiamonds;
    flight->RunDiamondsFromPoint(counter.ThisTransform().Position(), RunSpeed, RunGap, true, FlightZ);
    counter.SetDeltaNumber(CountStartTime, CountProcessingTime, diamondsCount, false);
}

bw::Image& CompletedDaysSkin::BackgroundImage() const {
    bw::Image* image = GetComponent<bw::Image>();
    if (!image)
        throw bw::MissingReferenceError("The day tile " + Owner().Name() + " has no background image");
    return *image;
}

void CompletedDaysSkin::Fields(bw::FieldVisitor& v) {
    v("completedPanel", completedPanel);
    v("defaultDayBackground", defaultDayBackground);
    v("currentDayBackground", currentDayBackground);
    v("diamondFlightManager", diamondFlightManager);
    v("startDiamondPos", startDiamondPos);
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
