/*
 * Pays a diamond reward as a timed routine: a burst scatters, then runs to the scene's counter as
 * the balance is credited, and finally the popup on the same object hides. Collaborators are
 * looked up at start, and also by a grant that arrives before it.
 */
#include "package/offers/VipReward.h"

#include <memory>

#include "package/core/DiamondBalance.h"
#include "package/offers/HidePopUp.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::Offers {

namespace {

constexpr float ScatterSpeed = 0.04f;
constexpr float ScatterGap = 0.3f;
constexpr float ScatterMinRadius = 100.0f;
constexpr float ScatterMaxRadius = 200.0f;
constexpr float FlightZ = -500.0f;
// Used for two waits, so raising it by 0.1 delays the credit by 0.1 s and the closing by 0.2 s.
constexpr float ScatterSeconds = 0.5f;
constexpr float RunSpeed = 0.13f;
constexpr float RunGap = 0.3f;
constexpr float CountStartTime = 0.5f;
constexpr float CountProcessingTime = 0.7f;
constexpr float CloseAfterRunSeconds = 1.0f;

}  // namespace

void VipReward::OnStart() {
    TakeCollaborators();
}

void VipReward::TakeCollaborators() {
    // GetReward reads a non-null value here as a sign that the lookup has run.
    _properties = std::make_unique<GameState::ScreenPropertiesImpl>();
    _diamondFlight = GetComponent<RewardUI::DiamondFlightManager>();
    bw::SceneObject* carrier = GetScene()->FindWithTag(GlobalDiamondsTag);
    _diamondMainText = carrier ? carrier->GetComponent<RewardUI::DynamicChangeableNumber>() : nullptr;
}

void VipReward::GetReward() {
    // The offer may be granted in the frame the popup appears, before its start step.
    if (!_properties) TakeCollaborators();
    StartRoutine(RewardSequence());
}

bw::Routine VipReward::RewardSequence() {
    const std::shared_ptr<RewardUI::DiamondFlight> flight =
        _diamondFlight->CreateDiamondFlight(MaxParticlesOnScreen, Node());
    flight->ScatterDiamonds(ScatterSpeed, ScatterGap, ScatterMinRadius, ScatterMaxRadius, FlightZ);
    co_await bw::Wait::Seconds(ScatterSeconds);

    RewardUI::DynamicChangeableNumber& counter = *_diamondMainText;
    flight->RunDiamondsFromPoint(counter.ThisTransform().Position(), RunSpeed, RunGap, true, FlightZ);
    counter.SetDeltaNumber(CountStartTime, CountProcessingTime, reward, false);
    // Credited once the scatter wait ends, 0.5 s after the grant.
    GameState::DiamondBalance::Credit(reward);
    co_await bw::Wait::Seconds(ScatterSeconds);
    // The waits add up to 0.5 + 0.5 + 1.0 = 2.0 s before hiding.
    co_await bw::Wait::Seconds(CloseAfterRunSeconds);

    HidePopUp* popup = GetComponent<HidePopUp>();
    // Thrown after the credit, so the reward stays paid.
    if (!popup) throw bw::MissingReferenceError("The reward popup " + Owner().Name() + " has no HidePopUp");
    popup->Hide();
}

void VipReward::Operations(bw::OperationVisitor& v) {
    v("GetReward", [this] { GetReward(); });
}

}  // namespace Packages::Scripts::Runtime::Offers
