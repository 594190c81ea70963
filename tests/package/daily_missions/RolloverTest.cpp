// Days and progress: a start on another day of the month moves the cycle exactly one day on
// (wrapping), the same day of a later month does not, progress reports count up to the
// target, the clock counts down to 23:59:59, and its poll in the day's last second moves the
// cycle on once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "package/daily_missions/LocalDateBinary.h"
#include "package/daily_missions/TimerDisplay.h"
#include "tests/package/daily_missions/MissionsCompare.h"
#include "tests/package/daily_missions/MissionsScene.h"

namespace missionstest {
namespace {

TEST(RolloverTest, AStartOnAnotherDayOfTheMonthMovesExactlyOneDayOn) {
    struct Case {
        const char* what = nullptr;
        int day = 0;  // current day of the cycle when the game stops
        bw::DateTime restart;
        int expected = 0;
    };
    const Case cases[] = {
        {"later the same day", 0, bw::DateTime::FromParts(2024, 3, 5, 23, 0, 0), 0},
        {"the next day", 0, bw::DateTime::FromParts(2024, 3, 6, 0, 0, 0), 1},
        {"a week later", 1, bw::DateTime::FromParts(2024, 3, 12, 9, 0, 0), 2},
        {"the last day wraps", 2, bw::DateTime::FromParts(2024, 3, 6, 9, 0, 0), 0},
        {"the same day of a later month", 1, bw::DateTime::FromParts(2024, 4, 5, 9, 0, 0), 1},
        {"the same day of a later year", 1, bw::DateTime::FromParts(2025, 3, 5, 9, 0, 0), 1},
        {"an earlier day of a later month", 0, bw::DateTime::FromParts(2024, 4, 4, 9, 0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsScene s;
        s.Load();
        s.Cycle().numberMissionsDay = c.day;
        DM::MissionsForDay& stopped = s.Today();
        stopped.SetDate(DM::LocalDateBinary::ToBinary(MissionsScene::Start()));
        stopped.missionsList[0].currentValue = 4;
        stopped.missionsList[1].isComplete = true;
        stopped.missionsList[1].isTaken = true;
        stopped.umberAwardsReceived = 1;
        stopped.firstShowing = true;
        stopped.firstShow = true;
        s.container->SaveMissionData();
        const DM::MissionsForDayContainer before = s.Cycle();

        s.clock.Set(c.restart);
        s.Load();
        EXPECT_EQ(s.Cycle().numberMissionsDay, c.expected);
        if (c.expected == c.day) {
            ExpectSameCycle(s.Cycle(), before);
            continue;
        }
        // The day left behind is cleared except for whether it was shown; the new one starts now.
        const DM::MissionsForDay& left = s.Cycle().missionsForDay[static_cast<std::size_t>(c.day)];
        EXPECT_EQ(left.missionsList[0].currentValue, 0);
        EXPECT_FALSE(left.missionsList[1].isComplete || left.missionsList[1].isTaken);
        EXPECT_EQ(left.umberAwardsReceived, 0);
        EXPECT_FALSE(left.firstShow);
        EXPECT_TRUE(left.firstShowing);
        EXPECT_EQ(DM::LocalDateBinary::FromBinary(s.Today().dateStart), c.restart.AddSeconds(1));

        // The move is saved with the next save point (here: the app going to the background).
        EXPECT_EQ(s.ReadSave().numberMissionsDay, c.day);
        s.engine.SetAppPaused(true);
        ExpectSameCycle(s.ReadSave(), s.Cycle());
    }
}

TEST(RolloverTest, ProgressCountsUpToTheTargetAndIsSaved) {
    MissionsScene s;
    s.Load();
    // Day A: kind 0 has task 0 (target 5) and task 2 (target 2); kind 1 has task 1 (target 3).
    DM::MissionsForDay& day = s.Today();
    s.container->SetValue(0, 3);
    EXPECT_EQ(day.missionsList[0].currentValue, 3);
    EXPECT_FALSE(day.missionsList[0].isComplete);
    EXPECT_EQ(day.missionsList[2].currentValue, 2) << "capped at its target";
    EXPECT_TRUE(day.missionsList[2].isComplete);
    EXPECT_EQ(day.missionsList[1].currentValue, 0) << "another kind";

    s.container->SetValue(0, 4);
    EXPECT_EQ(day.missionsList[0].currentValue, 5);
    EXPECT_TRUE(day.missionsList[0].isComplete);
    s.container->SetValue(0, 1);
    EXPECT_EQ(day.missionsList[0].currentValue, 5) << "a complete task ignores further reports";
    // Progress reaches the disk within a second, or at once when the app is paused.
    s.engine.SetAppPaused(true);
    ExpectSameCycle(s.ReadSave(), s.Cycle());

    // A kind no task counts changes nothing and is still saved.
    const DM::MissionsForDayContainer before = s.Cycle();
    std::filesystem::remove(s.SaveFile());
    DM::MissionsContainerMono::MissionsForDayContainerInstance()->SetValue(9, 1);
    ExpectSameCycle(s.Cycle(), before);
    s.engine.SetAppPaused(true);
    ASSERT_TRUE(std::filesystem::exists(s.SaveFile()));
    ExpectSameCycle(s.ReadSave(), before);

    // Reports never wrap the count.
    s.container->SetValue(1, 2'000'000'000);
    s.container->SetValue(1, 2'000'000'000);
    EXPECT_EQ(day.missionsList[1].currentValue, 3);
    EXPECT_TRUE(day.missionsList[1].isComplete);
}

TEST(RolloverTest, TheDayCounterStopsOneShortAndTheLastClaimCompletesTheDay) {
    DM::MissionsForDay day;
    day.missionsList.resize(3);
    const int counts[] = {1, 2, 2};
    const bool complete[] = {false, false, true};
    for (int claim = 0; claim < 3; ++claim) {
        day.SetValue(1);
        EXPECT_EQ(day.umberAwardsReceived, counts[claim]) << "claim " << claim + 1;
        EXPECT_EQ(day.isComplete, complete[claim]) << "claim " << claim + 1;
    }
    EXPECT_EQ(day.CurrentValue(), 2);
    EXPECT_EQ(day.FinishValue(), 3);
}

TEST(RolloverTest, TheClockShowsTheTimeLeftUntil235959) {
    struct Case {
        bw::DateTime now;
        const char* text = nullptr;
    };
    const Case cases[] = {
        {bw::DateTime::FromParts(2024, 3, 5, 18, 56, 50), "05:03:09"},
        {bw::DateTime::FromParts(2024, 3, 5, 0, 0, 0), "23:59:59"},
        {bw::DateTime::FromParts(2024, 3, 5, 13, 49, 49), "10:10:10"},
        {bw::DateTime::FromParts(2024, 3, 5, 23, 59, 59), "00:00:00"},
    };
    MissionsScene s;
    s.withScreen = true;
    s.Load();
    for (const Case& c : cases) {
        s.clock.Set(c.now);
        s.Frame();
        EXPECT_EQ(s.clockText->text, c.text) << c.now.ToIso();
    }
    EXPECT_EQ(DM::TimerDisplay::ChangeDisplayNumber(9), "09");
    EXPECT_EQ(DM::TimerDisplay::ChangeDisplayNumber(10), "10");
    EXPECT_EQ(DM::TimerDisplay::ChangeDisplayNumber(0), "00");
}

TEST(RolloverTest, ThePollInTheDaysLastSecondMovesTheCycleOnOnce) {
    // Whichever comes first in the scene, the cycle moves on before the screen shows it.
    for (const bool screenFirst : {false, true}) {
        SCOPED_TRACE(screenFirst ? "screen first" : "missions first");
        MissionsScene s;
        s.withScreen = true;
        s.screenFirst = screenFirst;
        s.Load();
        s.container->SetValue(0, 3);
        ASSERT_EQ(s.prizePanel->RewardShown()->Id(), 21);
        int newDays = 0;
        s.timer->NewDay().Subscribe([&] { ++newDays; });

        s.clock.Set(bw::DateTime::FromParts(2024, 3, 5, 23, 59, 59));
        s.Frame(3);
        EXPECT_EQ(newDays, 0) << "23:59:59 itself is not past the end";

        s.clock.Set(bw::DateTime::FromParts(2024, 3, 5, 23, 59, 59, 400));
        s.Frame();
        EXPECT_EQ(newDays, 1);
        EXPECT_EQ(s.Cycle().numberMissionsDay, 1);
        EXPECT_EQ(s.Cycle().missionsForDay[0].missionsList[0].currentValue, 0);
        EXPECT_LT(s.timer->TimeLeft().Ticks(), 0);
        EXPECT_EQ(s.clockText->text, "00:00:00");
        // The screen shows the new day: its panels refreshed after the container moved on.
        EXPECT_EQ(s.prizePanel->RewardShown()->Id(), 22);
        EXPECT_EQ(s.taskPanels[0]->CurrentMissionShown(), &s.Today().missionsList[0]);

        s.clock.Set(bw::DateTime::FromParts(2024, 3, 5, 23, 59, 59, 900));
        s.Frame(5);
        EXPECT_EQ(newDays, 1) << "once per clock";
        EXPECT_EQ(s.Cycle().numberMissionsDay, 1);

        // The new day began a second later, so a start after midnight finds no further change.
        s.container->SaveMissionData();
        s.clock.Set(bw::DateTime::FromParts(2024, 3, 6, 8, 0, 0));
        s.Load();
        EXPECT_EQ(s.Cycle().numberMissionsDay, 1);
    }
}

}  // namespace
}  // namespace missionstest
