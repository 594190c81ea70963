// The VIP level offered before every fifth level: claimed with an advert, the bonus course is
// raced and its win pays three times; turned down, the level is skipped.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

// Starts the game at the level where the VIP offer appears and answers it with a tap, once to
// claim and once to decline. A first run without taps finds the time of the offer, and the answer
// is timed 1.5 s after it in a new run. The claiming test then adds a tap on the final screen and
// replays the longer script to check the payment. Both tests read the outcome from the level, the
// diamonds, the adverts and the marks in the report.
constexpr const char* Buttons = "VipLevelScreen/VipWindow/Buttons/";

TEST(VipOfferTest, TheOfferClaimedWithAnAdvertRacesTheBonusCourseForThreeTimesTheReward) {
    GameRun game("vip-claimed");
    game.ConsentGiven();
    // Levels are stored counting from zero, so 4 is the fifth; a win or a refusal moves it to 5.
    game.Set("Level", "4");
    const FlowReport offer = game.Headless(6.0);
    SCOPED_TRACE(offer.Summary());
    ASSERT_TRUE(offer.MarkAt("vip offer")) << "offered before the fifth level";
    EXPECT_TRUE(offer.Showing("VipLevelScreen"));
    EXPECT_TRUE(offer.Showing("StartScreen"));

    const double claim = *offer.MarkAt("vip offer") + 1.5;
    Script script;
    script.Tap(claim, std::string(Buttons) + "ButtonClaim");
    game.Play(script);
    // The advert, then the bonus course straight away; a player who does not steer wins it.
    const FlowReport raced = game.Headless(claim + 32.0);
    SCOPED_TRACE(raced.Summary());
    ASSERT_EQ(raced.Adverts().size(), 1u);
    EXPECT_EQ(raced.Adverts()[0].value("placement", ""), "vip-level");
    ASSERT_TRUE(raced.MarkAt("vip level claimed"));
    ASSERT_TRUE(raced.MarkAt("race started"));
    EXPECT_GT(*raced.MarkAt("race started"), *raced.MarkAt("vip level claimed"));
    EXPECT_FALSE(raced.ShownAt("StartScreen", 1)) << "straight into the race";
    ASSERT_TRUE(raced.ShownAt("FinalScreen")) << "the bonus course won";
    EXPECT_EQ(raced.Int("Level"), 5);

    const double collect = *raced.ShownAt("FinalScreen") + 2.0;
    // Added to the script that already holds the claim tap, so the next run goes through the
    // advert and the race again before collecting.
    script.Tap(collect, "FinalScreen/ButtonNoThanks");
    game.Play(script);
    const FlowReport paid = game.Headless(collect + 1.0);
    // 50 + 10 * 5 is 100, and three times that is 300. The player starts with no diamonds set, so
    // the whole amount must equal the reward.
    const long long reward = 3LL * (50 + 10 * 5);
    EXPECT_EQ(paid.Int("Amount").value_or(0), reward) << paid.Summary();
    EXPECT_TRUE(paid.MarkAt("reward collected: " + std::to_string(reward)));

    const Screenshot window = game.Shoot("offer", claim - 0.1);
    GameRun::ExpectDrawn(window);
    if (window.taken) {
        EXPECT_TRUE(window.report.Showing("VipLevelScreen"));
        EXPECT_EQ(window.report.Text("ButtonClaim/Text"), "Play VIP");
    }
    const Screenshot race = game.Shoot("bonus-race", *raced.MarkAt("race started") + 5.0);
    GameRun::ExpectDrawn(race);
    if (race.taken) {
        EXPECT_TRUE(race.report.Showing("GameScreen"));
    }
}

TEST(VipOfferTest, TheOfferTurnedDownSkipsTheLevel) {
    GameRun game("vip-declined");
    game.ConsentGiven();
    game.Set("Level", "4");
    const FlowReport offer = game.Headless(6.0);
    ASSERT_TRUE(offer.MarkAt("vip offer")) << offer.Summary();
    const double decline = *offer.MarkAt("vip offer") + 1.5;
    Script script;
    script.Tap(decline, std::string(Buttons) + "ButtonNoThanks");
    game.Play(script);
    const FlowReport skipped = game.Headless(decline + 2.0);
    SCOPED_TRACE(skipped.Summary());
    EXPECT_EQ(skipped.Int("Level"), 5);
    EXPECT_TRUE(skipped.Adverts().empty());
    EXPECT_FALSE(skipped.Showing("VipLevelScreen"));
    ASSERT_TRUE(skipped.ShownAt("StartScreen", 1)) << "the next level's start screen";
    EXPECT_TRUE(skipped.Showing("StartScreen"));
    // The one mark is the offer that was declined; a second would mean it came back with the new
    // start screen.
    EXPECT_EQ(skipped.MarkCount("vip offer"), 1) << "not offered again for the skipped level";
    EXPECT_EQ(skipped.Int("Amount").value_or(0), 0);
}

}  // namespace
}  // namespace e2e
