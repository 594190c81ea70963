/*
 * Shows the consent screen and ends the visit when its play button is pressed. The screen object
 * and its listener are made once, in the constructor, and serve every visit; without a holder
 * there is no screen, Due stays false and an opening finishes at once.
 */
#include "app/flow/steps/ConsentStep.h"

#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/GDPRScreenImpl.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

ConsentStep::ConsentStep(FlowServices& services) : FlowStep("consent"), _services(services) {
    auto* holder = services.screens.consent.holder.Get();
    if (!holder) return;
    _screen = std::make_unique<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenImpl>(*holder);
    OnClick(_screen->ButtonPlay(), [this] {
        if (!IsOpen()) return;
        // Stored before Finish, so anything that follows the end of the visit already finds Due
        // false.
        ScreenPropertiesImpl().SetIsSignGDPR(true);
        HideScreen(_services.screens.consent.root, *_screen);
        _services.Note("consent accepted");
        Finish();
    });
}

ConsentStep::~ConsentStep() = default;

// Governs only whether the step is due; OnOpen itself does not look at the stored consent.
bool ConsentStep::Due() const {
    return _screen && !ScreenPropertiesImpl().IsSignGDPR();
}

void ConsentStep::OnOpen() {
    if (!_screen) {
        Finish();
        return;
    }
    ShowScreen(_services.screens.consent.root, *_screen);
    _services.Note("consent screen");
}

}  // namespace app
