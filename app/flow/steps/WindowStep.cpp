/*
 * Runs one visit to a window: prepare, fetch the parts, wire the close button, show, and finish on
 * close.
 */
#include "app/flow/steps/WindowStep.h"

namespace app {

WindowStep::WindowStep(FlowServices& services, std::string name, std::function<Parts()> parts)
    : FlowStep(std::move(name)), _services(services), _parts(std::move(parts)) {}

bool WindowStep::Due() const {
    return static_cast<bool>(_parts().root);
}

void WindowStep::OnOpen() {
    if (!Prepare()) {
        Finish();
        return;
    }
    // Fetched after Prepare, which may have changed them.
    const Parts parts = _parts();
    if (!parts.root) {
        Finish();
        return;
    }
    // A button seen last time keeps its single listener; a new one is wired.
    if (bw::Button* close = parts.close.Get(); close && _wired.Get() != close) {
        _wired = *close;
        close->onClick.AddListener([this] { Close(); });
    }
    _shown = PresetScreen(parts.root, parts.preset);
    _shown.Show();
    _services.Note(VisitNote());
}

void WindowStep::Close() {
    if (!IsOpen()) return;
    _shown.Hide();
    Finish();
}

}  // namespace app
