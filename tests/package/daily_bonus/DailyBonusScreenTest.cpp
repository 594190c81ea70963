// The bonus screen over many launches of the game: the waiting period, one collection a day,
// the tiles and rewards of a sequence, its restart after the last tile, the chest day, the
// minute test mode, the crystal payout and damaged stored days.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/package/daily_bonus/BonusSceneFixture.h"

namespace bonustest {
namespace {

using Screen = Bonus::DailyBonusScreen;

// With a wait of two days, 23 December counts 1 and 24 December counts 2. The bonus appears on the
// first new day after that, the 25th, without raising the counter to 3.
TEST_F(BonusSceneTest, WaitingPeriodCountsEachLaunchDayOnceAndShowsTheFirstTileOnTheThirdDay) {
    daysForWaiting = 2;
    LaunchOn(2026, 12, 23);
    EXPECT_FALSE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 1);
    EXPECT_EQ(Stored(Screen::LastLaunchDataPrefs), "12/23/2026");

    LaunchOn(2026, 12, 23, 21);
    EXPECT_FALSE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 1)
        << "a second launch that day counts nothing";

    LaunchOn(2026, 12, 24);
    EXPECT_FALSE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 2);
    // Nothing is recorded as collected during the wait, so the sequence starts with tile 1 however
    // many days were waited.
    EXPECT_EQ(StoredJson(), "<none>");

    LaunchOn(2026, 12, 25);
    EXPECT_TRUE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(CurrentTiles(), std::vector<int>{1});
    EXPECT_TRUE(CompletedTiles().empty());
    EXPECT_EQ(s.reward->RewardCrystalsCount().text, "+20");
    EXPECT_TRUE(s.reward->defaultRewardPanel->ActiveSelf());
    EXPECT_TRUE(s.panelAnimator->GetTrigger(Bonus::DailyBonusController::ShowDailyBonusTrigger));
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["12/25/2026"]})");
    EXPECT_EQ(Stored(Screen::LastGiftDayPrefs), "12/25/2026");
    EXPECT_EQ(Stored(Screen::LastLaunchDataPrefs), "12/24/2026") << "no longer updated once the wait is over";
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 2);
    EXPECT_EQ(s.screen->completedDaysViewList, std::vector<std::string>{"12/25/2026"});
}

// The status query is not a plain read: on a new day during the wait it raises the stored counter.
// 1 March counts 1 at launch, the query counts 2 on the 2nd and 3 on the 3rd, and on the 4th it
// answers true. Asking twice on one day counts once.
TEST_F(BonusSceneTest, BonusStatusAsksTheCollectedDaysAndCountsTheWaitingDay) {
    daysForWaiting = 3;
    LaunchOn(2026, 3, 1);
    // Only the clock moves here; there is no new launch, so the counting can come from the query
    // alone.
    clock.Set(bw::DateTime::FromParts(2026, 3, 2, 9));
    EXPECT_FALSE(s.screen->GetDailyBonusStatus());
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 2) << "the status check counts a new day";
    EXPECT_FALSE(s.screen->GetDailyBonusStatus());
    EXPECT_EQ(Store().GetInt(Screen::DaysForWaitingPrefs, -1), 2);

    clock.Set(bw::DateTime::FromParts(2026, 3, 3, 9));
    EXPECT_FALSE(s.screen->GetDailyBonusStatus());
    clock.Set(bw::DateTime::FromParts(2026, 3, 4, 9));
    EXPECT_TRUE(s.screen->GetDailyBonusStatus()) << "three days counted, a fourth comes";

    LaunchOn(2026, 3, 4, 10);
    ASSERT_TRUE(s.dailyScreen->ActiveSelf());
    EXPECT_FALSE(s.screen->GetDailyBonusStatus()) << "collected today";
    // Only about fourteen hours have passed since the collection at ten o'clock. The calendar date
    // decides, not a span of 24 hours.
    clock.Set(bw::DateTime::FromParts(2026, 3, 5, 0, 1));
    EXPECT_TRUE(s.screen->GetDailyBonusStatus()) << "past midnight";
}

TEST_F(BonusSceneTest, SecondStartOnTheSameDayHidesTheScreenAndRecordsNothing) {
    LaunchOn(2026, 12, 23, 8);
    ASSERT_TRUE(s.dailyScreen->ActiveSelf());
    const std::string stored = StoredJson();

    // With the screen authored active, it has to hide itself. Were it authored hidden, the check
    // below would pass even if the screen did nothing.
    dailyScreenStartsActive = true;
    LaunchOn(2026, 12, 23, 23);
    EXPECT_FALSE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(StoredJson(), stored);
    EXPECT_EQ(s.screen->completedDaysViewList.size(), 1u);
    EXPECT_TRUE(CurrentTiles().empty());
    EXPECT_FALSE(s.panelAnimator->GetTrigger(Bonus::DailyBonusController::ShowDailyBonusTrigger));
}

// Gaps of 7 and 16 days neither skip a tile nor reset the sequence: the tile follows from the
// number of recorded days, not from the time between them.
TEST_F(BonusSceneTest, MissedDaysContinueTheSequenceWithTheNextTile) {
    LaunchOn(2026, 12, 23);
    LaunchOn(2026, 12, 30);
    EXPECT_EQ(CompletedTiles(), std::vector<int>{1});
    EXPECT_EQ(CurrentTiles(), std::vector<int>{2});
    EXPECT_EQ(s.reward->RewardCrystalsCount().text, "+40");

    LaunchOn(2027, 1, 15);
    EXPECT_EQ(CompletedTiles(), (std::vector<int>{1, 2}));
    EXPECT_EQ(CurrentTiles(), std::vector<int>{3});
    EXPECT_EQ(s.reward->RewardCrystalsCount().text, "+60");
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["12/23/2026","12/30/2026","01/15/2027"]})");
}

// The record grows by one date on each launch. On day 6 it already holds five dates, one for each
// tile, so it is emptied and then holds only 05/06, which makes tile 1 current again.
TEST_F(BonusSceneTest, FiveTilesThenTheSixthCollectionStartsAgainAtTileOne) {
    struct Day {
        int day;
        std::vector<int> completed;
        int current;
        const char* crystals;  // nullptr: the chest day
    };
    const std::vector<Day> days = {
        {1, {}, 1, "+20"},
        {2, {1}, 2, "+40"},
        {3, {1, 2}, 3, "+60"},
        {4, {1, 2, 3}, 4, "+80"},
        {5, {1, 2, 3, 4}, 5, nullptr},
        {6, {}, 1, "+20"},
    };
    for (const Day& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        LaunchOn(2026, 5, d.day);
        EXPECT_TRUE(s.dailyScreen->ActiveSelf());
        EXPECT_EQ(CompletedTiles(), d.completed);
        EXPECT_EQ(CurrentTiles(), std::vector<int>{d.current});
        // The controller counts from zero while the tiles are numbered from one, so tile 5, the
        // chest day, is number 4.
        EXPECT_EQ(s.controller->NumberCurrentDay(), d.current - 1);
        // A null text marks the chest day, where no crystal amount is compared and the final panel
        // takes the place of the default one.
        if (d.crystals) {
            EXPECT_TRUE(s.reward->defaultRewardPanel->ActiveSelf());
            EXPECT_FALSE(s.reward->finalRewardPanel->ActiveSelf());
            EXPECT_TRUE(s.currentDayPanel->ActiveSelf());
            EXPECT_EQ(s.reward->RewardCrystalsCount().text, d.crystals);
        } else {
            EXPECT_TRUE(s.reward->finalRewardPanel->ActiveSelf());
            EXPECT_FALSE(s.reward->defaultRewardPanel->ActiveSelf());
            EXPECT_FALSE(s.currentDayPanel->ActiveSelf());
        }
    }
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["05/06/2026"]})");
    EXPECT_EQ(s.screen->completedDaysViewList, std::vector<std::string>{"05/06/2026"});
    EXPECT_EQ(Stored(Screen::LastGiftDayPrefs), "05/05/2026") << "the restarting day is no gift day";
}

TEST_F(BonusSceneTest, CollectOnTheChestDayOpensTheChestBoxInsteadOfPaying) {
    // The balance is stored before the first launch, so the counter is built with 100 and any
    // payment would change it.
    Store().SetInt("Amount", 100);
    for (int day = 1; day <= 5; ++day)
        LaunchOn(2026, 5, day);
    ASSERT_EQ(s.controller->NumberCurrentDay(), 4);
    const double start = bw::Time::Now();
    s.collect->Press();
    EXPECT_TRUE(s.chestBox->ActiveSelf());
    EXPECT_FALSE(s.dailyScreen->ActiveSelf());
    EXPECT_EQ(bwtest::payout::DiamondsBelow(*s.canvas), 0) << "no diamonds fly";
    // Runs past the time a crystal day needs, where the count ends about 1.4 s and the panel hides
    // about 2 s after the click, so a late payout would show up here.
    RunUntil(start, 2.5);
    EXPECT_EQ(s.counter->text->text, "100");
    EXPECT_EQ(Store().GetInt("Amount"), 100);
}

TEST_F(BonusSceneTest, CrystalDayPaysWithFlyingDiamondsAndHidesTwoSecondsLater) {
    Store().SetInt("Amount", 100);
    // The first launch records tile 1, and the second makes tile 2 current, which is worth 40
    // crystals.
    LaunchOn(2026, 5, 1);
    LaunchOn(2026, 5, 2);
    ASSERT_EQ(s.reward->RewardCrystalsCount().text, "+40");
    ASSERT_EQ(s.counter->text->text, "100");
    const double start = bw::Time::Now();
    s.collect->Press();
    EXPECT_EQ(bwtest::payout::DiamondsBelow(*s.canvas), Bonus::CompletedDaysSkin::FlightDiamonds);

    // The count starts 0.5 s after the run (1.0 s after the click): three ticks of 40 / 3
    // every 0.1 s, then the exact total 0.4 s after the count began.
    const std::vector<std::pair<double, std::string>> shown = {{0.95, "100"}, {1.05, "113"}, {1.15, "126"},
                                                               {1.25, "139"}, {1.35, "139"}, {1.45, "140"}};
    // The samples lie 0.05 s to either side of the expected changes, so a small difference in
    // frame timing does not alter the result.
    for (const auto& [at, text] : shown) {
        RunUntil(start, at);
        EXPECT_EQ(s.counter->text->text, text) << at << " s after the click";
    }
    RunUntil(start, 1.95);
    EXPECT_FALSE(s.panelAnimator->GetTrigger(Bonus::DailyBonusController::HideDailyBonusTrigger));
    RunUntil(start, 2.05);
    EXPECT_TRUE(s.panelAnimator->GetTrigger(Bonus::DailyBonusController::HideDailyBonusTrigger));
    RunUntil(start, 3.0);
    EXPECT_EQ(bwtest::payout::DiamondsBelow(*s.canvas), 0) << "every diamond arrived";
    EXPECT_EQ(Store().GetInt("Amount"), 100) << "the bonus only animates the crystals";
}

// In this mode the bare minute is stored, without a leading zero, and is looked for as part of the
// stored minutes. Minute 5 occurs inside "45" and so counts as collected, while 7 does not occur
// there and becomes the second tile.
TEST_F(BonusSceneTest, MinuteModeCountsEveryMinuteAsADayAndFindsAMinuteInsideAnEarlierOne) {
    checkTimeEveryDay = false;
    LaunchOn(2026, 5, 1, 10, 45);
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["45"]})");
    EXPECT_EQ(CurrentTiles(), std::vector<int>{1});

    LaunchOn(2026, 5, 1, 11, 5);
    EXPECT_FALSE(s.dailyScreen->ActiveSelf()) << "\"5\" is found in \"45\"";
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["45"]})");

    LaunchOn(2026, 5, 1, 11, 7);
    EXPECT_EQ(CurrentTiles(), std::vector<int>{2});
    EXPECT_EQ(StoredJson(), R"({"CompletedDaysData":["45","7"]})");
}

TEST_F(BonusSceneTest, DamagedStoredDaysCountAsNoneAreLoggedAndAreWrittenAnew) {
    // In order: text that is no JSON, an object cut off before its end, an array instead of an
    // object, a string instead of the list, a number among the dates, and null. One bad entry
    // discards the whole list, so the valid date beside the number is lost too and tile 1 is
    // shown.
    const std::vector<std::string> damaged = {
        "not json",
        R"({"CompletedDaysData":["05/01/2026")",
        R"(["05/01/2026"])",
        R"({"CompletedDaysData":"05/01/2026"})",
        R"({"CompletedDaysData":["05/01/2026",2]})",
        "null",
    };
    int day = 1;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Overwrites the record that the previous pass wrote, so each text is read on its own.
        Store().SetString(Bonus::DailyBonusDataWrapper::DataKeyName, text);
        // Created anew in each pass and before the launch, so a message from an earlier text
        // cannot satisfy the check.
        bw::LogCapture log;
        LaunchOn(2026, 6, day);
        EXPECT_TRUE(log.Contains("Daily bonus days could not be read", bw::LogLevel::Error));
        EXPECT_EQ(CurrentTiles(), std::vector<int>{1});
        char expected[64];
        // Dates are stored with two-digit days, so day 1 is expected as 06/01/2026. The day also
        // moves on in each pass, which keeps every launch on a date of its own.
        std::snprintf(expected, sizeof expected, R"({"CompletedDaysData":["06/%02d/2026"]})", day);
        EXPECT_EQ(StoredJson(), expected);
        ++day;
    }
}

// An empty text and an object without the list both mean that nothing was collected yet. The
// result is tile 1, as with damaged text, but no error is logged.
TEST_F(BonusSceneTest, EmptyStoredTextOrAnObjectWithoutDaysIsNoDamage) {
    for (const std::string text : {"", "{}"}) {
        SCOPED_TRACE(text);
        Store().SetString(Bonus::DailyBonusDataWrapper::DataKeyName, text);
        bw::LogCapture log;
        // Each text gets its own day, so the second launch is not mistaken for a repeat of the
        // first.
        LaunchOn(2026, 7, text.empty() ? 1 : 2);
        EXPECT_FALSE(log.Contains("Daily bonus days could not be read"));
        EXPECT_EQ(CurrentTiles(), std::vector<int>{1});
    }
}

}  // namespace
}  // namespace bonustest
