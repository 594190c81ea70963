/*
 * Asks the player for a rating after certain wins and then lets the flow go on. ShouldShow decides
 * from the win count and the stored click; Show wires the buttons, switches the popup on and
 * leaves it to Rate, Later or the autoplay timer to end it through Close, which runs the done
 * callback.
 */
#include "app/flow/RateUsPopup.h"

#include "app/flow/GameContext.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/core/ScreenStateReaderMono.h"
#include "package/screens/Store.h"
#include "package/screens/StoreFactory.h"
#include "platform/core/Behaviour.h"
#include "platform/system/AppIdentifier.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

RateUsPopup::RateUsPopup(FlowServices& services, int levelsWon, std::function<void()> done)
    : _services(services), _levelsWon(levelsWon), _done(std::move(done)) {}

bool RateUsPopup::ShouldShow() {
    // With no stored click and the popup present, win 3 gives true, win 4 false and win 10 true.
    return !ScreenPropertiesImpl().IsRateUsClicked() && (_levelsWon == 3 || _levelsWon == 10) &&
           _services.screens.rateUs.root;
}

void RateUsPopup::Show() {
    ScreenSet::RateUs& set = _services.screens.rateUs;
    // The handlers are added once per popup object; a second Show must not stack another set on
    // the buttons.
    if (!_wired) {
        _wired = true;
        OnClick(set.buttonRate.Get(), [this] {
            // The store page opens through the system's URL handler (http and https only).
            auto store = std::shared_ptr<Packages::Scripts::Runtime::Screens::RateUs::Store>(
                Packages::Scripts::Runtime::Screens::RateUs::StoreFactory::CreateStore(
                    bw::AppIdentifier::Get()));
            if (auto* pending = _services.screens.pending.Get()) {
                // The store goes in as a coroutine parameter, because the coroutine's frame keeps
                // its parameters, while a capture would die with the temporary lambda.
                pending->StartRoutine(
                    [](std::shared_ptr<Packages::Scripts::Runtime::Screens::RateUs::Store> s) -> bw::Routine {
                        co_await s->OpenAppPage();
                    }(store));
            }
            // Stored for Rate alone: after Later at win 3 the question can come again at win 10.
            ScreenPropertiesImpl().SetIsRateUsClicked(true);
            _services.Note("rated");
            Close();
        });
        OnClick(set.buttonLater.Get(), [this] { Close(); });
    }
    _showing = true;
    if (auto* root = set.root.Get()) root->SetActive(true);
    if (auto* preset = set.preset.Get()) {
        if (auto* reader =
                preset->GetComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono>()) {
            reader->Show();
        }
    }
    _services.Note("rate us");
    if (_services.context.autoplay) _services.After(1.0f, [this] { Close(); });
}

void RateUsPopup::Close() {
    if (!_showing) return;
    _showing = false;
    if (auto* root = _services.screens.rateUs.root.Get()) root->SetActive(false);
    if (auto done = std::move(_done)) done();
}

}  // namespace app
