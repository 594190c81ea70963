#pragma once
// The logic behind the day clock of the daily missions.

#include <cstdint>

#include "package/daily_missions/TimeSpan.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimerDailyMissionsPresenter {
  public:
    virtual ~TimerDailyMissionsPresenter() = default;

    virtual bool CheckNewDay(std::int64_t binaryDateTime) = 0;
    virtual TimeSpan GetTimeLeft() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
