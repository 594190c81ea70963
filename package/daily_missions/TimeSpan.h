#pragma once
// A signed length of time in 100-nanosecond ticks, read in parts like .NET's TimeSpan: the
// parts of a negative span are negative or zero, each truncated toward zero.

#include <compare>
#include <cstdint>

#include "platform/system/DateTime.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromParts(int hours, int minutes, int seconds) {
        return TimeSpan(hours * bw::DateTime::TicksPerHour + minutes * bw::DateTime::TicksPerMinute +
                        seconds * bw::DateTime::TicksPerSecond);
    }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / bw::DateTime::TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / bw::DateTime::TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / bw::DateTime::TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / bw::DateTime::TicksPerSecond) % 60); }
    constexpr double TotalSeconds() const {
        return static_cast<double>(_ticks) / bw::DateTime::TicksPerSecond;
    }

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

  private:
    std::int64_t _ticks = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
