#pragma once
// A signed length of time in 100-nanosecond ticks, read in parts like .NET's TimeSpan: the
// parts of a negative span are negative or zero, each truncated toward zero.

#include <compare>
#include <cstdint>

namespace Packages::Scripts::Runtime::DailyMissions {

class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromParts(int hours, int minutes, int seconds) {
        return TimeSpan(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond);
    }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

  private:
    std::int64_t _ticks = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
