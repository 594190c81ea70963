/*
 * Shows a prompt that asks for a rating and closes itself once answered. Due reads the win count
 * and the stored click flag; OnOpen shows the screen, and both buttons end the visit through
 * Close. The rate button also starts the store page and stores the flag that keeps Due false from
 * then on.
 */
#include "app/flow/steps/RateUsStep.h"

#include <memory>

#include "package/core/PendingMono.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/Store.h"
#include "package/screens/StoreFactory.h"
#include "platform/core/Behaviour.h"
#include "platform/system/AppIdentifier.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace RateUs = Packages::Scripts::Runtime::Screens::RateUs;

RateUsStep::RateUsStep(FlowServices& services, std::function<int()> levelsWon)
    : FlowStep("rate us"),
      _services(services),
      _levelsWon(std::move(levelsWon)),
      _screen(services.screens.rateUs.root, services.screens.rateUs.preset) {
    OnClick(services.screens.rateUs.buttonRate.Get(), [this] {
        if (!IsOpen()) return;
        // The store page opens through the system's URL handler (http and https only).
        auto store =
            std::shared_ptr<RateUs::Store>(RateUs::StoreFactory::CreateStore(bw::AppIdentifier::Get()));
        if (auto* pending = _services.screens.pending.Get()) {
            // The store is passed as a parameter, so the coroutine keeps its own reference; a
            // capture would be lost with the temporary lambda.
            pending->StartRoutine(
                [](std::shared_ptr<RateUs::Store> s) -> bw::Routine { co_await s->OpenAppPage(); }(store));
        }
        ScreenPropertiesImpl().SetIsRateUsClicked(true);
        _services.Note("rated");
        Close();
    });
    OnClick(services.screens.rateUs.buttonLater.Get(), [this] { Close(); });
}

bool RateUsStep::Due() const {
    // Without a win counter the count is 0, so the prompt is not due.
    const int won = _levelsWon ? _levelsWon() : 0;
    return _screen.Exists() && !ScreenPropertiesImpl().IsRateUsClicked() && (won == 3 || won == 10);
}

void RateUsStep::OnOpen() {
    // The preset object is built switched off: showing the screen switches it on and plays it.
    _screen.Show();
    _services.Note("rate us");
}

void RateUsStep::Close() {
    // A second click after closing must not finish the visit twice.
    if (!IsOpen()) return;
    _screen.Hide();
    Finish();
}

}  // namespace app
