#pragma once
// The whole missions cycle as its users see it: the current day and the move to the next.

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsForDay;

class IMissionsForDayContainer {
  public:
    virtual ~IMissionsForDayContainer() = default;

    // MissionsForDayError when the cycle has no day at the current index.
    virtual MissionsForDay& CurrentMissionsForDay() = 0;
    virtual int NumberMissionsDay() const = 0;
    // Clears the current day and makes the next one current, wrapping after the last.
    virtual void NextMissionsDay() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
