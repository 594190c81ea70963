#pragma once
// A local calendar date and time, counted like .NET's DateTime: 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar). The count is what save files store.

#include <cstdint>
#include <string>

namespace bw {

class DateTime {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}
    // Out-of-range parts are carried over (month 13 is January of the next year and so on).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; false when it is none of them.
    static bool Parse(const std::string& text, DateTime& out);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - (_ticks % TicksPerDay)); }
    // Days since 0001-01-01.
    std::int64_t DayNumber() const { return _ticks / TicksPerDay; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return DateTime(_ticks + days * TicksPerDay); }
    // Seconds from `other` to this (negative when this is earlier).
    double SecondsSince(const DateTime& other) const;

    // "2026-12-23T10:00:00".
    std::string ToIso() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

  private:
    void Civil(int& year, int& month, int& day) const;
    std::int64_t _ticks = 0;
};

}  // namespace bw
