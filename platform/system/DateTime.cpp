/*
 * Converts between calendar fields and a single count of ticks. FromParts turns a date into a day
 * number and adds the time of day; the getters go back by dividing the count, with Civil doing the
 * work for year, month and day. The day conversions count from 1970 while the ticks count from
 * year 1, so EpochDay is added on the way in and subtracted on the way out.
 */
#include "platform/system/DateTime.h"

#include <cmath>
#include <cstdio>

namespace bw {
namespace {

// Days from 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, which puts the leap day last: January and February belong to the
    // year before. 1970-01-01 becomes day 306 of year 1969 and comes out as 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 0001-01-01 is this many days before 1970-01-01.
constexpr std::int64_t EpochDay = 719162;

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Normalise the month so that out-of-range values carry into the year.
    std::int64_t y = year;
    std::int64_t m = month - 1;
    // Integer division rounds towards zero, so negative months need the shift by 11: month 0 gives
    // m = -1, which is December one year back.
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12;
    // The day is added after the conversion, so February 30 of 2026 runs on to March 2.
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m + 1), 1) + EpochDay + (day - 1);
    const std::int64_t seconds =
        static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond +
                    static_cast<std::int64_t>(millisecond) * 10'000);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if (fields == 7) return false;
    if (fields == 3 || fields == 5 || fields == 6) {
        // sscanf also stops after three fields at trailing text, so the length is checked;
        // 2026-2-3 fails here too.
        if (fields == 3 && text.size() != 10) return false;
        // FromParts would carry minute 75 into the next hour, so ranges are checked first.
        if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
            return false;
        }
        out = FromParts(y, mo, d, h, mi, s);
        return out.Day() == d;  // rejects 2026-02-30
    }
    return false;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(DayNumber() - EpochDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>((_ticks % TicksPerDay) / TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>((_ticks % TicksPerHour) / TicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>((_ticks % TicksPerMinute) / TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>((_ticks % TicksPerSecond) / 10'000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((DayNumber() + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick; cutting off would lose one whenever the product lands just below
    // a whole number.
    return DateTime(_ticks + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracts as integers first: present-day tick counts are too large for a double to hold
    // exactly.
    return static_cast<double>(_ticks - other._ticks) / TicksPerSecond;
}

std::string DateTime::ToIso() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buffer;
}

}  // namespace bw
