// The windows over the start screen and the day's bonus: a store purchase refused without the
// diamonds for it and made with them, a daily mission's prize claimed, and the daily bonus
// collected on the next calendar day.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

// Drives the game through timed tap scripts and checks its report, stored values and screenshots.
// A plain run first finds when the start screen or the bonus appears; taps are then timed from
// that moment and the game is run again with them, so the tests rely on both runs keeping the same
// timing. BuyRandom gathers such runs into a Purchase, and the store test compares a poor one with
// a rich one, reading products through OwnedProducts and the price through NumberShown.
// OwnedProducts counts the store keys that end in "Bought" and hold the integer 1.
int OwnedProducts(const FlowReport& report) {
    int owned = 0;
    const std::string bought = "Bought";
    for (const auto& [key, value] : report.Store().items()) {
        // The length test must come first: for a key shorter than the suffix the unsigned
        // subtraction would wrap round and compare would throw. A key that is just "Bought" names
        // no product and is not counted.
        if (key.size() > bought.size() &&
            key.compare(key.size() - bought.size(), bought.size(), bought) == 0 &&
            value.is_number_integer() && value.get<int>() == 1)
            ++owned;
    }
    return owned;
}

// The first number in the texts under `pathPart` (a price on a button), -1 when none.
long long NumberShown(const FlowReport& report, const std::string& pathPart) {
    for (const auto& [path, text] : report.Texts(pathPart)) {
        // Starts empty for every text, so digits of two texts never join. Within one text the
        // first run of digits ends the search: "Buy 250 x2" gives 250, but "1,250" would give 1.
        std::string digits;
        for (char c : text) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits += c;
            } else if (!digits.empty()) {
                break;
            }
        }
        if (!digits.empty()) return std::stoll(digits);
    }
    return -1;
}

// The state on both sides of the unlock tap. `before` is the report of the `open` screenshot, so
// the test reads it only when that shot was taken.
struct Purchase {
    FlowReport before;
    FlowReport after;
    Screenshot open;
    Screenshot bought;
};

// Opens the store from the start screen with `amount` diamonds and taps the random unlock.
Purchase BuyRandom(const std::string& name, long long amount) {
    Purchase purchase;
    GameRun game(name);
    game.ConsentGiven();
    game.Set("Amount", std::to_string(amount));
    const FlowReport launch = game.Headless(6.0);
    EXPECT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    // EXPECT above does not stop the function, and ASSERT cannot be used in one that returns a
    // value. This return keeps the empty optional from being dereferenced below; the caller then
    // gets a Purchase with default reports.
    if (!launch.ShownAt("StartScreen")) return purchase;
    const double open = *launch.ShownAt("StartScreen") + 0.5;
    // With the start screen at 1.0 s the store is tapped at 1.5 s and the unlock at 3.0 s; the run
    // ends at 5.5 s.
    const double unlock = open + 1.5;
    Script script;
    script.Tap(open, "StartScreen/ButtonShop").Tap(unlock, "ShopScreen/ButtonUnlockRandom");
    game.Play(script);
    purchase.after = game.Headless(unlock + 2.5);
    // Taken 0.1 s before the unlock tap of the same script, so it holds the open store with
    // nothing bought yet.
    purchase.open = game.Shoot("open", unlock - 0.1);
    purchase.before = purchase.open.report;
    purchase.bought = game.Shoot("after-unlock", unlock + 2.5);
    return purchase;
}

TEST(StartWindowsTest, TheStoreRefusesARandomUnlockWithoutTheDiamondsAndSellsItWithThem) {
    const Purchase poor = BuyRandom("store-refused", 10);
    SCOPED_TRACE(poor.after.Summary());
    ASSERT_TRUE(poor.after.MarkAt("store"));
    EXPECT_EQ(poor.after.Int("Amount"), 10) << "no diamonds taken";
    EXPECT_TRUE(poor.after.Showing("ShopScreen"));

    const Purchase rich = BuyRandom("store-bought", 5000);
    SCOPED_TRACE(rich.after.Summary());
    ASSERT_TRUE(rich.after.MarkAt("store"));
    // The refused run serves as the baseline: both games are set up alike but for the diamonds, so
    // its count is what a player owns without buying.
    EXPECT_EQ(OwnedProducts(poor.after), OwnedProducts(rich.after) - 1)
        << "one product more bought with diamonds";
    if (rich.open.taken) {
        const long long price = NumberShown(rich.before, "ShopScreen/ButtonUnlockRandom");
        // This also stops on the -1 that NumberShown gives for a button without a number, which
        // would make the next line expect 5001 diamonds.
        ASSERT_GT(price, 10) << "the price on the button is more than the poor player had";
        EXPECT_EQ(rich.after.Int("Amount"), 5000 - price) << "the price paid";
        EXPECT_EQ(OwnedProducts(rich.before), OwnedProducts(poor.after)) << "nothing bought before the tap";
    } else {
        // Without the screenshot the price is unknown, so any drop will do. A missing amount falls
        // back to 5000 and fails the check.
        EXPECT_LT(rich.after.Int("Amount").value_or(5000), 5000);
    }
    for (const Screenshot* shot : {&poor.open, &poor.bought, &rich.open, &rich.bought})
        GameRun::ExpectDrawn(*shot);
    if (rich.open.taken && rich.bought.taken) {
        EXPECT_TRUE(rich.open.report.Showing("ShopScreen"));
        EXPECT_GT(rich.bought.picture.Difference(rich.open.picture), 0.005) << "the unlocked product shows";
    }
}

// The script grows in three stages, and each longer run plays it again from the launch: the first
// finds the fail screen, the second the return to the start screen, the third makes the claim.
TEST(StartWindowsTest, ADailyMissionDoneIsClaimedFromTheMissionsWindowForItsDiamonds) {
    GameRun game("missions");
    game.ConsentGiven();
    // The second course: a player who does not steer drowns, and the fail screen leads back
    // to the start screen. Three races started (two restarts, each answered yes) complete the
    // first day's "Start races x3", worth 100 diamonds.
    game.Set("Level", "1");
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;
    Script script;
    script.Tap(play, "StartScreen/ButtonStartGame")
        .Tap(play + 1.0, "GameScreen/ButtonRestart")
        .Tap(play + 1.5, "PauseScreen/PanelPauseWindow/ButtonContinueYes")
        .Tap(play + 2.5, "GameScreen/ButtonRestart")
        .Tap(play + 3.0, "PauseScreen/PanelPauseWindow/ButtonContinueYes");
    game.Play(script);
    // The last restart is confirmed at play + 3.0, which leaves the third race 22 seconds to reach
    // the fail screen.
    const FlowReport raced = game.Headless(play + 25.0);
    ASSERT_EQ(raced.MarkCount("race started"), 3) << raced.Summary();
    ASSERT_TRUE(raced.ShownAt("FailScreen")) << raced.Summary();
    const double back = *raced.ShownAt("FailScreen") + 1.0;
    script.Tap(back, "FailScreen/TapToContinueButton");
    game.Play(script);
    const FlowReport start = game.Headless(back + 3.0);
    // Index 1 is the second showing, after the fail screen; index 0 is the one at launch.
    ASSERT_TRUE(start.ShownAt("StartScreen", 1)) << start.Summary();
    const double missions = *start.ShownAt("StartScreen", 1) + 0.5;
    const double claim = missions + 2.0;
    script.Tap(missions, "StartScreen/ButtonDailyMissions")
        .Tap(claim, "DailyMissions/PanelTask3/ProgressPart/ClaimButton");
    game.Play(script);
    const FlowReport claimed = game.Headless(claim + 2.0);
    SCOPED_TRACE(claimed.Summary());
    EXPECT_TRUE(claimed.MarkAt("daily missions"));
    EXPECT_TRUE(claimed.Showing("DailyMissions"));
    EXPECT_EQ(claimed.Int("Amount").value_or(0), 100) << "the task's 100 diamonds";
    EXPECT_EQ(claimed.Text("PanelTask3/ProgressPart/Passed/Text"), "Done");

    const Screenshot done = game.Shoot("task-done", claim - 0.1);
    GameRun::ExpectDrawn(done);
    if (done.taken) {
        EXPECT_TRUE(done.report.Showing("DailyMissions")) << done.report.Summary();
        EXPECT_TRUE(done.report.Text("PanelTask3/ProgressPart/ClaimButton/Text")) << "the claim button waits";
        // A report without an amount passes as 0 here, while the same fallback fails the check for
        // 100 above.
        EXPECT_EQ(done.report.Int("Amount").value_or(0), 0);
    }
    const Screenshot paid = game.Shoot("claimed", claim + 2.0);
    GameRun::ExpectDrawn(paid);
}

TEST(StartWindowsTest, TheDailyBonusShowsOnTheNextDayAndPaysItsCrystals) {
    GameRun game("daily-bonus");
    game.ConsentGiven();
    // The date is set by hand so that the step to the next day does not depend on the day the test
    // is run.
    game.Clock("2026-12-23T10:00");
    const FlowReport firstDay = game.Headless(6.0);
    SCOPED_TRACE(firstDay.Summary());
    ASSERT_TRUE(firstDay.ShownAt("StartScreen"));
    EXPECT_FALSE(firstDay.MarkAt("daily bonus day", 0, true)) << "the first day only counts";

    // Carries the first day's stored state into the later runs; without it the next launch would
    // count as another first day.
    game.KeepLastState();
    game.Clock("2026-12-24T10:00");
    const FlowReport nextDay = game.Headless(6.0);
    SCOPED_TRACE(nextDay.Summary());
    ASSERT_TRUE(nextDay.MarkAt("daily bonus day", 0, true)) << "the next day's bonus";
    EXPECT_FALSE(nextDay.Showing("StartScreen")) << "the bonus comes before the start screen";
    const double collect = *nextDay.MarkAt("daily bonus day", 0, true) + 1.5;
    Script script;
    script.Tap(collect, "DailyBonus/DailyBonusWindow/Panel/ButtonCollect");
    game.Play(script);
    // The state was kept after the first day and not after the run that found the bonus, so this
    // run meets the same uncollected bonus again.
    const FlowReport collected = game.Headless(collect + 4.0);
    SCOPED_TRACE(collected.Summary());
    EXPECT_TRUE(collected.MarkAt("daily bonus collected: 20"));
    EXPECT_EQ(collected.Int("Amount").value_or(0), 20);
    EXPECT_TRUE(collected.Showing("StartScreen")) << "the start screen after the bonus";

    const Screenshot window = game.Shoot("window", collect - 0.1);
    GameRun::ExpectDrawn(window);
    if (window.taken) {
        EXPECT_TRUE(window.report.Text("DailyBonus/DailyBonusWindow/Panel/ButtonCollect/Text"));
    }
    const Screenshot after = game.Shoot("collected", collect + 4.0);
    GameRun::ExpectDrawn(after);
}

}  // namespace
}  // namespace e2e
