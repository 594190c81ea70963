#include "app/flow/steps/ChestBoxStep.h"

#include "package/chest_box/ChestBoxImpl.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/core/PendingMono.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/store/ProductsContainer.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace Screens = Packages::Scripts::Runtime::Screens;

namespace {
// The prize flies into place before the box goes.
constexpr float LeaveAfterPickUpSeconds = 1.6f;
}  // namespace

ChestBoxStep::ChestBoxStep(FlowServices& services) : FlowStep("chest box"), _services(services) {}

ChestBoxStep::~ChestBoxStep() = default;

bool ChestBoxStep::Due() const {
    const ScreenSet::ChestBox& set = _services.screens.chestBox;
    return ScreenPropertiesImpl().ChestBoxProgress() >= FullProgress && set.root && set.holder &&
           set.settings && _services.catalogue;
}

void ChestBoxStep::OnOpen() {
    ScreenSet::ChestBox& set = _services.screens.chestBox;
    auto* catalogue = _services.catalogue.Get();
    if (!catalogue || !set.ForVisit()) {
        Finish();
        return;
    }
    _pickedUp = false;
    set.root->SetActive(true);
    _screen = std::make_unique<Screens::ChestBox::ChestBoxImpl>(
        *set.holder, *catalogue, *set.settings, *_services.screens.pending, _services.audio,
        _services.flights, _services.counter, _services.Ads("chest-box"), _services.analytics);
    // The wins filled the box: this one opens for free (the advert opening stays for the
    // box's other layouts).
    _screen->ScreenPresetsChanger().SetActivePreset(_screen->ScreenPresetOpenForFree(), false, false);
    _screen->Show();
    _services.Note("chest box");
    OnClick(_screen->ButtonNoThanks(), [this] { Leave(); });
    OnClick(_screen->ButtonPickUp(), [this] {
        if (_pickedUp) return;
        _pickedUp = true;
        // The prize is taken (the screen's own listener paid it): the box starts filling again.
        ScreenPropertiesImpl().SetChestBoxProgress(0);
        _services.After(LeaveAfterPickUpSeconds, [this] { Leave(); });
    });
}

void ChestBoxStep::Leave() {
    if (!IsOpen() || !_screen) return;
    HideScreen(_services.screens.chestBox.root, *_screen);
    Finish();
}

}  // namespace app
