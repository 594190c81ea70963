/*
 * Leads a launch from the loading bar to the consent question and then to the caller's callback.
 * Run parks that callback in _done and waits for the bar's load event; AfterLoading then calls it
 * or goes through ShowConsent first, whose own callback waits in _consentDone until Play is
 * clicked. Running() covers the waits begun by Run, not a consent screen opened on its own.
 */
#include "app/flow/LaunchSequence.h"

#include "app/flow/GameContext.h"
#include "app/flow/PresetScreen.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/FakeLoading.h"
#include "package/screens/GDPRScreenImpl.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

LaunchSequence::LaunchSequence(FlowServices& services) : _services(services) {
    if (auto* holder = services.screens.consent.holder.Get()) {
        _consent = std::make_unique<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenImpl>(*holder);
        OnClick(_consent->ButtonPlay(), [this] {
            ScreenPropertiesImpl().SetIsSignGDPR(true);
            HideScreen(_services.screens.consent.root, *_consent);
            _services.Note("consent accepted");
            if (auto done = std::move(_consentDone)) done();
        });
    }
}

LaunchSequence::~LaunchSequence() = default;

void LaunchSequence::Run(bool firstLoadOfLaunch, std::function<void()> done) {
    _done = std::move(done);
    auto* loading = _services.screens.loading.loading.Get();
    // A later load skips the bar but not the consent check, so a player who has not accepted is
    // still asked.
    if (!firstLoadOfLaunch || !loading) {
        AfterLoading();
        return;
    }
    _running = true;
    PresetScreen screen(_services.screens.loading.root, _services.screens.loading.preset);
    // The listener keeps its own copy of the screen, as the local one is gone when the event
    // comes, and is mutable because Hide is not const.
    loading->loadEvent.AddListener([this, screen]() mutable {
        screen.Hide();
        AfterLoading();
    });
    // The loading bar fills when its screen is switched on; its layout brings in the logo,
    // the bar and the caption.
    screen.Show();
    _services.Note("loading");
}

void LaunchSequence::AfterLoading() {
    if (!ScreenPropertiesImpl().IsSignGDPR() && _consent) {
        _running = true;
        ShowConsent([this] {
            // Cleared first, so that the callback already sees Running() as false.
            _running = false;
            if (auto done = std::move(_done)) done();
        });
        return;
    }
    _running = false;
    if (auto done = std::move(_done)) done();
}

void LaunchSequence::ShowConsent(std::function<void()> done) {
    if (!_consent) {
        if (done) done();
        return;
    }
    _consentDone = std::move(done);
    ShowScreen(_services.screens.consent.root, *_consent);
    _services.Note("consent screen");
    if (_services.context.autoplay) {
        _services.After(1.0f, [this] {
            if (bw::Button* play = _consent->ButtonPlay()) play->Press();
        });
    }
}

}  // namespace app
