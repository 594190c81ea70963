/*
 * Opens and closes the daily missions screen around one stored callback. Whether it is open is
 * read from the screen's root object, not from a flag here; the showing rules stay in the display
 * component, which DueAfterWin asks and LevelPassed moves on.
 */
#include "app/flow/MissionsWindow.h"

#include "app/flow/GameContext.h"
#include "package/daily_missions/MissionScreenDisplayMono.h"

namespace app {

MissionsWindow::MissionsWindow(FlowServices& services)
    : _services(services),
      _screen(services.screens.dailyMissions.root, services.screens.dailyMissions.preset) {
    OnClick(services.screens.dailyMissions.buttonClose.Get(), [this] { Close(); });
}

bool MissionsWindow::Available() const {
    return _screen.Exists() && static_cast<bool>(_services.screens.dailyMissions.container);
}

void MissionsWindow::Open(std::function<void()> onClose) {
    if (!Available() || IsOpen()) {
        // The callback still runs when nothing opens, so a caller that waits for it goes on.
        if (onClose) onClose();
        return;
    }
    _onClose = std::move(onClose);
    _screen.Show();
    _services.Note("daily missions");
    if (_services.context.autoplay) _services.After(1.5f, [this] { Close(); });
}

bool MissionsWindow::DueAfterWin() const {
    auto* display = _services.screens.dailyMissions.display.Get();
    return Available() && display && display->IsShowScreen();
}

void MissionsWindow::LevelPassed() const {
    if (auto* display = _services.screens.dailyMissions.display.Get()) display->NextLevelShowing();
}

void MissionsWindow::Close() {
    // A timer that fires after the player has closed the screen finds it hidden and does nothing.
    if (!IsOpen()) return;
    _screen.Hide();
    if (auto done = std::move(_onClose)) done();
}

}  // namespace app
