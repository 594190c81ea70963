#pragma once
// A day of the missions cycle as the container and the screen use it: its tasks, its
// first-show flags and when it started.

#include <cstdint>
#include <vector>

#include "package/daily_missions/Mission.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class IMissionsForDay {
  public:
    virtual ~IMissionsForDay() = default;

    virtual std::vector<Mission>& MissionsList() = 0;
    virtual const std::vector<Mission>& MissionsList() const = 0;
    virtual bool FirstShowing() const = 0;
    virtual void SetFirstShowing(bool value) = 0;
    // The moment the day entry started, in the form TimerDailyMissions reads.
    virtual std::int64_t DateStart() const = 0;
    virtual bool FirstCheckShow() const = 0;
    virtual void SetFirstCheckShow(bool value) = 0;
    // Adds `value` to every unfinished task of that kind.
    virtual void SetValueMission(int currencyId, int value) = 0;
    virtual void SetFirstShow() = 0;
    virtual void SetDate(std::int64_t dateStart) = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
