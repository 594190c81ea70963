#pragma once
// The running missions cycle as the game and the missions screen reach it: progress
// reports, saving, and the move to the next day.

#include "package/daily_missions/MissionsForDayContainer.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class IMissionsContainer {
  public:
    virtual ~IMissionsContainer() = default;

    virtual DailyMissions::MissionsForDayContainer& MissionsForDayContainer() = 0;
    virtual void SetMissionsForDayContainer(DailyMissions::MissionsForDayContainer container) = 0;
    // Writes the cycle to the save file now.
    virtual void SaveMissionData() = 0;
    // Moves to the next day of the cycle, whatever the date.
    virtual void NextDay() = 0;
    // Moves to the next day when the calendar day has changed since the current one began.
    virtual void CheckNextDay() = 0;
    // Adds `value` to every unfinished task of kind `id` of the current day, then saves.
    virtual void SetValue(int id, int value) = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
