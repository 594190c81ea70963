/*
 * Hands out the final screen's scene elements from the reference holder and passes the reward
 * operations on to two views made in the constructor, one for the reward label and one for the
 * multiply button's caption. The element getters ask the holder on each call and cache nothing.
 * SetReward and SetMultiplier belong before AddMultiplierReward, which works on the values they
 * left. ApplyReward pays whatever the reward is by then: 50 with a multiplier of 3 pays 150.
 */
#include "package/screens/FinalScreenImpl.h"

#include <stdexcept>

#include "package/chest_box/ChestBoxProgressPanelImpl.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolder.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

namespace {

// A missing object and an object without a button both give nullptr, so callers have one case to
// test.
bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

FinalScreenReferenceHolder& Checked(const bw::Ref<FinalScreenReferenceHolder>& holder) {
    if (!holder)
        throw std::invalid_argument(
            "The final screen's reference holder must be a component of a scene object");
    return *holder;
}

}  // namespace

FinalScreenImpl::FinalScreenImpl(FinalScreenReferenceHolder& referenceHolder,
                                 Runtime::ScreenUtils::Pending& pending,
                                 std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                                 std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                                 std::shared_ptr<ScreenUtils::ScreenAds> screenAds,
                                 std::shared_ptr<ScreenUtils::ScreenAnalytics> screenAnalytics)
    : BaseScreenImpl(referenceHolder.ScreenPresetFinalMain(), std::move(screenAds)),
      _referenceHolder(referenceHolder) {
    FinalScreenReferenceHolder& holder = Checked(_referenceHolder);
    // Has to come before the click listener is added: this constructor rejects a null analytics
    // sink, which the listener calls without a test. The sink is passed as a copy because the
    // listener still needs it.
    _finishViewReward = std::make_unique<FinishRewardViewImpl>(
        pending, holder.DiamondResult(), std::move(diamondFlightManager), std::move(dynamicChangeableNumber),
        screenAnalytics);
    // From the holder, not through the virtual ButtonGetX: a class derived from this one is not
    // built yet.
    bw::Button* const getX = ButtonOf(holder.ButtonGetX());
    // Throws when getX is nullptr, so the subscription below can use the button untested.
    _finalGetXButton = std::make_unique<FinalGetXButtonViewImpl>(getX);

    bw::SceneObject* panel = holder.PanelChestBoxProgress();
    auto* panelHolder =
        panel ? panel->GetComponent<ChestBox::ChestBoxProgressPanelReferenceHolder>() : nullptr;
    if (!panelHolder)
        throw std::invalid_argument(
            "The final screen's PanelChestBoxProgress has no ChestBoxProgressPanelReferenceHolder");
    // Building the panel shows the stored percent on it; the screen never animates it, so the
    // panel need not outlive the constructor.
    const ChestBox::ChestBoxProgressPanelImpl shownProgress(
        *panelHolder, pending, GameState::ScreenPropertiesImpl().ChestBoxProgress());

    // Subscribing comes last. If a step above throws, the destructor does not run, and a listener
    // added earlier would stay on the button with nothing to remove it.
    _clickedButton = getX;
    _clickListener = _clickedButton->onClick.AddListener(
        [analytics = std::move(screenAnalytics)] { analytics->GetMoreCrystalsClicked(); });
}

FinalScreenImpl::~FinalScreenImpl() {
    // The button may be gone before the screen is; there is then nothing to unsubscribe from.
    if (bw::Button* button = _clickedButton.Get()) button->onClick.RemoveListener(_clickListener);
}

bw::SceneObject* FinalScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* FinalScreenImpl::DiamondResult() const {
    return _referenceHolder->DiamondResult();
}
bw::SceneObject* FinalScreenImpl::LevelCompleted() const {
    return _referenceHolder->LevelCompleted();
}
bw::Button* FinalScreenImpl::ButtonNoThanks() const {
    return ButtonOf(_referenceHolder->ButtonNoThanks());
}
bw::Button* FinalScreenImpl::ButtonGetX() const {
    return ButtonOf(_referenceHolder->ButtonGetX());
}
bw::Button* FinalScreenImpl::ButtonNextLevel() const {
    return ButtonOf(_referenceHolder->ButtonNextLevel());
}
bw::Button* FinalScreenImpl::ButtonRestart() const {
    return ButtonOf(_referenceHolder->ButtonRestart());
}
bw::SceneObject* FinalScreenImpl::PanelChestBoxProgress() const {
    return _referenceHolder->PanelChestBoxProgress();
}
bw::SceneObject* FinalScreenImpl::ScreenPresetFinalMain() const {
    return _referenceHolder->ScreenPresetFinalMain();
}
bw::SceneObject* FinalScreenImpl::ScreenPresetFinalRewardedShown() const {
    return _referenceHolder->ScreenPresetFinalRewardedShown();
}
bw::SceneObject* FinalScreenImpl::ScreenPresetFinalNextClicked() const {
    return _referenceHolder->ScreenPresetFinalNextClicked();
}

void FinalScreenImpl::SetReward(int reward) {
    _finishViewReward->SetReward(reward);
}

void FinalScreenImpl::SetMultiplier(int multiplier) {
    _finalGetXButton->SetMultiplier(multiplier);
    // The caption only displays the number, while the reward view multiplies by it. Updating one
    // alone would make the button promise a different reward from the one given.
    _finishViewReward->SetGetXMultiplier(multiplier);
}

void FinalScreenImpl::AddMultiplierReward() {
    // The stored reward changes during this call and the label catches up later, so ApplyReward
    // need not wait for the count to end.
    _finishViewReward->AddGetXReward();
}

void FinalScreenImpl::ApplyReward() {
    _finishViewReward->ApplyReward();
}

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
