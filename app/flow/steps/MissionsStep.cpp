/*
 * Gives WindowStep the parts of the daily missions window and sets when it may open. Due adds the
 * missions container to the base conditions, and DueAfterWin further asks the display whether it
 * wants to show. Without a display, DueAfterWin is false and LevelPassed does nothing.
 */
#include "app/flow/steps/MissionsStep.h"

#include "package/daily_missions/MissionScreenDisplayMono.h"

namespace app {

MissionsStep::MissionsStep(FlowServices& services)
    : WindowStep(services, "daily missions", [&services] {
          const ScreenSet::DailyMissions& s = services.screens.dailyMissions;
          return Parts{s.root, s.preset, s.buttonClose};
      }) {}

bool MissionsStep::Due() const {
    return WindowStep::Due() && static_cast<bool>(Services().screens.dailyMissions.container);
}

bool MissionsStep::DueAfterWin() const {
    auto* display = Services().screens.dailyMissions.display.Get();
    return Due() && display && display->IsShowScreen();
}

void MissionsStep::LevelPassed() const {
    if (auto* display = Services().screens.dailyMissions.display.Get()) display->NextLevelShowing();
}

}  // namespace app
