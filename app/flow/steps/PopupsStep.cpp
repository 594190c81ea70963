/*
 * Opens the one popup the resolver picks and ends when that popup's own step ends.
 */
#include "app/flow/steps/PopupsStep.h"

#include "package/screens/Popup.h"
#include "package/screens/PopupResolverImpl.h"

namespace app {

namespace Popups = Packages::Scripts::Runtime::Screens::Popups;

// The resolver is built from the member, as the parameter has been moved from by then; this needs
// _popups declared before _resolver.
PopupsStep::PopupsStep(std::vector<FlowStep*> steps, std::vector<std::shared_ptr<Popups::Popup>> popups)
    : FlowStep("popups"),
      _steps(std::move(steps)),
      _popups(std::move(popups)),
      _resolver(std::make_unique<Popups::PopupResolverImpl>(_popups)) {}

PopupsStep::~PopupsStep() = default;

bool PopupsStep::Due() const {
    for (const auto& popup : _popups) {
        if (popup->ShouldShow()) return true;
    }
    return false;
}

void PopupsStep::OnOpen() {
    const std::shared_ptr<Popups::Popup> chosen = _resolver->Next();
    // The chosen popup's index finds its step, so both lists must keep the same order and length.
    // If nothing was chosen or the step refuses to open, the visit ends below.
    for (std::size_t i = 0; chosen && i < _popups.size(); ++i) {
        if (_popups[i] == chosen && _steps[i]->Open([this] { Finish(); })) return;
    }
    Finish();
}

}  // namespace app
