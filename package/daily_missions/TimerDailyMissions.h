#pragma once
// The day clock of the daily missions: whether a stored start lies on another day of the
// month, the start of a new day entry, the time left until the day ends and the notice that
// it has.

#include <cstdint>

#include "package/daily_missions/TimeSpan.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimerDailyMissions {
  public:
    virtual ~TimerDailyMissions() = default;

    // Raised once when the day ends while something polls TimeLeft (handlers are SimpleEvent).
    virtual bw::Event<>& NewDay() = 0;
    // 23:59:59 minus the local time of day.
    virtual TimeSpan TimeLeft() = 0;
    // True when the stored moment's day of the month differs from today's.
    virtual bool CheckNewDay(std::int64_t binaryDateTime) = 0;
    // The local date and time now plus one second, in the stored form.
    virtual std::int64_t GetLongStartTime() = 0;
    virtual void OnNewDay() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
