// The bonus chest: a win that fills the chest-box progress to 100 brings the chest box after
// the final screen; it opens for free, its prize is given, and the progress starts again.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

// Products owned ("...Bought" stored as 1).
int ProductsOwned(const FlowReport& report) {
    int owned = 0;
    // The size check asks for at least one character before the ending, so a key that is just
    // "Bought" is not counted. It also runs first to keep the subtraction that follows from
    // wrapping below zero.
    for (const auto& [key, value] : report.Store().items()) {
        const std::string bought = "Bought";
        if (key.size() > bought.size() &&
            key.compare(key.size() - bought.size(), bought.size(), bought) == 0 &&
            value.is_number_integer() && value.get<int>() == 1)
            ++owned;
    }
    return owned;
}

// The test goes forward in stages: the times in one report fix the next tap, which is added to the
// same script, and a longer run then shows what that tap led to. All times count on one clock, so
// the earlier taps have to stay in the script unchanged.
TEST(ChestBoxTest, AWinThatFillsTheProgressOpensTheChestBoxForFreeAndGivesItsPrize) {
    GameRun game("chest-box");
    game.ConsentGiven();
    // From 80 the win has to add at least 20 for the box to come.
    game.Set("ChestBoxProgress", "80");
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    // Counted before the race so that the prize can be told from products already owned at launch.
    const int ownedBefore = ProductsOwned(launch);

    Script script;
    const double noThanks = game.WinAndTakeTheReward(launch, script);
    const FlowReport box = game.Headless(noThanks + 4.0);
    SCOPED_TRACE(box.Summary());
    ASSERT_TRUE(box.ShownAt("ChestBoxScreen")) << "the full chest box comes after the final screen";
    EXPECT_GE(*box.ShownAt("ChestBoxScreen"), *box.HiddenAt("FinalScreen"));
    EXPECT_TRUE(box.MarkAt("chest box"));
    EXPECT_EQ(box.Int("ChestBoxProgress"), 100) << "the box stays full until its prize is taken";
    const long long paid = box.Int("Amount").value_or(0);
    // Level 1 gives 50 + 10 * 1 = 60. With neither key stored the sides would be 0 and 40, so
    // missing values cannot pass as equal.
    EXPECT_EQ(paid, 50 + 10 * box.Int("Level").value_or(-1)) << "the race's reward";

    const double open = *box.ShownAt("ChestBoxScreen") + 1.5;
    script.Tap(open, "ChestBoxScreen/ButtonFreeOpen");
    game.Play(script);
    const FlowReport opened = game.Headless(open + 4.0);
    ASSERT_TRUE(opened.Text("ChestBoxScreen/ButtonPickUp/Text")) << "the prize waits to be collected\n"
                                                                 << opened.Summary();
    // The same moment at which the last run ended, so the button just found there is the one this
    // tap meets.
    const double pickUp = open + 4.0;
    script.Tap(pickUp, "ChestBoxScreen/ButtonPickUp");
    game.Play(script);
    const FlowReport after = game.Headless(pickUp + 3.0);
    SCOPED_TRACE(after.Summary());
    ASSERT_TRUE(after.HiddenAt("ChestBoxScreen"));
    EXPECT_TRUE(after.MarkAt("next race"));
    EXPECT_TRUE(after.Showing("StartScreen")) << "the next race's start screen";
    // The prize: a product now owned or diamonds on top of the race's reward.
    EXPECT_TRUE(ProductsOwned(after) == ownedBefore + 1 || after.Int("Amount").value_or(0) > paid)
        << "products owned " << ownedBefore << " -> " << ProductsOwned(after) << ", diamonds " << paid
        << " -> " << after.Int("Amount").value_or(0);
    EXPECT_EQ(after.Int("ChestBoxProgress"), 0) << "the prize taken, the progress starts again";

    // Pictures are taken 0.1 s before a tap, while the screen that the tap will change is still
    // up.
    const Screenshot full = game.Shoot("final-full", noThanks - 0.1);
    GameRun::ExpectDrawn(full);
    if (full.taken) {
        EXPECT_EQ(full.report.Text("PanelChestBoxProgress/Bar/TextProgress"), "100%");
    }
    const Screenshot closed = game.Shoot("closed", open - 0.1);
    GameRun::ExpectDrawn(closed);
    if (closed.taken) {
        EXPECT_TRUE(closed.report.Showing("ChestBoxScreen")) << closed.report.Summary();
        EXPECT_EQ(closed.report.Text("ChestBoxScreen/ButtonFreeOpen/Text"), "Open");
    }
    const Screenshot prize = game.Shoot("prize", pickUp - 0.1);
    GameRun::ExpectDrawn(prize);
    if (prize.taken) {
        EXPECT_EQ(prize.report.Text("ChestBoxScreen/ButtonPickUp/Text"), "Collect");
        EXPECT_GT(prize.picture.Difference(closed.picture), 0.02) << "the chest has opened";
    }
}

}  // namespace
}  // namespace e2e
