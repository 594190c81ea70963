#pragma once
// Whether the missions screen should open by itself after a level, for the composition root.

#include "package/daily_missions/IMissionsContainer.h"
#include "package/daily_missions/MissionsForDay.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionScreenDisplay {
  public:
    virtual ~MissionScreenDisplay() = default;

    // Marks the day as shown when its first-show check asked for it.
    virtual void NextLevelShowing() = 0;
    // True from the display level on when a task reward waits to be claimed or the screen
    // has not been shown for the day yet; saves the cycle in every case.
    virtual bool IsShowScreen() = 0;
    // The first level at which the screen may open by itself.
    virtual int LevelNumberDisplayScreen() const = 0;
    virtual MissionsForDay& MissionForDay() = 0;
    virtual IMissionsContainer& MissionsContainer() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
