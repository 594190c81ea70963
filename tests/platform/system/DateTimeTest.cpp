// Calendar arithmetic of DateTime.

#include <gtest/gtest.h>

#include "platform/system/DateTime.h"

namespace {

// Checks DateTime from three sides: splitting a moment into parts and ticks, adding time across
// calendar borders, and parsing text. FromParts carries a month or minute that is out of range
// into the next larger unit, whereas Parse refuses such input.
TEST(DateTimeTest, PartsTicksAndWeekdays) {
    const bw::DateTime t = bw::DateTime::FromParts(2026, 12, 23, 10, 5, 3, 250);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 23);
    EXPECT_EQ(t.Hour(), 10);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 3);
    EXPECT_EQ(t.Millisecond(), 250);
    // Weekdays count from Sunday as 0.
    EXPECT_EQ(t.DayOfWeek(), 3) << "23 December 2026 is a Wednesday";
    // .NET's ticks of 2000-01-01 00:00:00.
    EXPECT_EQ(bw::DateTime::FromParts(2000, 1, 1).Ticks(), 630822816000000000LL);
    // Tick 0 is the first moment of year 1.
    EXPECT_EQ(bw::DateTime::FromParts(1, 1, 1).Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticCarriesAcrossMonthsYearsAndLeapDays) {
    // 2028 is a leap year, so one second later is 29 February and a day after that is March.
    const bw::DateTime leap = bw::DateTime::FromParts(2028, 2, 28, 23, 59, 59);
    const bw::DateTime next = leap.AddSeconds(1);
    EXPECT_EQ(next.Month(), 2);
    EXPECT_EQ(next.Day(), 29);
    EXPECT_EQ(next.AddDays(1).Month(), 3);
    // Month 13 of 2026 is January 2027.
    EXPECT_EQ(bw::DateTime::FromParts(2026, 13, 1).Year(), 2027);
    EXPECT_EQ(bw::DateTime::FromParts(2026, 12, 31).AddDays(1).Year(), 2027);
    // Minutes out of range carry too, also past what 32 bits hold as seconds.
    const int minutes = 40'000'000;
    // 40,000,000 minutes are 2,400,000,000 seconds, above the 32-bit limit of 2,147,483,647.
    EXPECT_EQ(bw::DateTime::FromParts(2000, 1, 1, 0, minutes).Ticks(),
              bw::DateTime::FromParts(2000, 1, 1).Ticks() + minutes * bw::DateTime::TicksPerMinute);
    EXPECT_DOUBLE_EQ(next.SecondsSince(leap), 1.0);
    EXPECT_EQ(next.Date().Hour(), 0);
}

TEST(DateTimeTest, ParseAcceptsDatesAndTimesAndRejectsTheRest) {
    bw::DateTime t;
    ASSERT_TRUE(bw::DateTime::Parse("2026-12-24T10:00", t));
    EXPECT_EQ(t.Day(), 24);
    EXPECT_EQ(t.Hour(), 10);
    ASSERT_TRUE(bw::DateTime::Parse("2026-12-24", t));
    ASSERT_TRUE(bw::DateTime::Parse("2026-12-24T10:00:30", t));
    EXPECT_EQ(t.Second(), 30);
    // One case each for day, month, plain words, hour and a trailing zone letter.
    for (const char* bad :
         {"2026-02-30", "2026-13-01", "yesterday", "2026-12-24T25:00", "2026-12-24T10:00:00Z"}) {
        EXPECT_FALSE(bw::DateTime::Parse(bad, t)) << bad;
    }
}

}  // namespace
