// The final screen's reward: three times the reward after the multiplier's advert is watched
// to its end, only the reward itself when the advert is closed before its countdown is over.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

// Not zero, so that a payment must be added to the balance and not replace it: with a reward of 60
// the tests expect 1180 for the tripled one and 1060 for the plain one.
constexpr long long Balance = 1000;

// A level won by a player who does not steer (the first course can be won so), up to the
// final screen; `finalAt` is when it came up.
struct WonRace {
    GameRun game;
    Script script;
    double finalAt = 0;
};

// Returns nothing because the ASSERT macros need a void function; the results go back through
// `won`. A failed ASSERT leaves this function alone, so a caller has to check HasFatalFailure()
// before it uses `finalAt`.
void WinTheFirstCourse(WonRace& won) {
    won.game.ConsentGiven();
    won.game.Set("Amount", std::to_string(Balance));
    const FlowReport launch = won.game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;
    won.script.Tap(play, "StartScreen/ButtonStartGame").SteerFirstCourse(play);
    won.game.Play(won.script);
    // The run ends 21.5 s after the tap on Play, and both the race and the coming of the final
    // screen have to fit into that time.
    const FlowReport race = won.game.Headless(*launch.ShownAt("StartScreen") + 22.0);
    ASSERT_TRUE(race.ShownAt("FinalScreen")) << race.Summary();
    won.finalAt = *race.ShownAt("FinalScreen");
}

// The reward the final screen shows ("+60").
long long ShownReward(const FlowReport& report) {
    const std::optional<std::string> text = report.Text("FinalScreen/DiamondResult/TextDiamondsNumber");
    // "+60" gives 60. A missing text, a lone "+" or a text without the sign gives -1, which no
    // expected reward equals.
    return text && text->size() > 1 && (*text)[0] == '+' ? std::stoll(text->substr(1)) : -1;
}

// Two runs are needed: the first finds when the reward is multiplied, and the tap on the next
// button is timed from that mark. The balance is checked on both sides of that tap, which shows
// that the tap pays and not the advert.
TEST(FinalRewardTest, AnAdvertWatchedToItsEndPaysThreeTimesTheReward) {
    WonRace won{GameRun("reward-watched"), {}, 0};
    WinTheFirstCourse(won);
    if (HasFatalFailure()) return;
    GameRun& game = won.game;
    const double getX = won.finalAt + 1.0;
    won.script.Tap(getX, "FinalScreen/ButtonGetX");
    game.Play(won.script);
    // Leaves two seconds beyond the five of the countdown for the advert to end and the mark to
    // come.
    const FlowReport watched = game.Headless(getX + 7.0);
    SCOPED_TRACE(watched.Summary());
    ASSERT_EQ(watched.Adverts().size(), 1u);
    const nlohmann::json& advert = watched.Adverts()[0];
    EXPECT_EQ(advert.value("placement", ""), "final-multiplier");
    // The fallbacks here are the wrong answers on purpose: a report that lacks "rewarded" or
    // "closedEarly" fails the check instead of passing by default.
    EXPECT_TRUE(advert.value("rewarded", false));
    EXPECT_FALSE(advert.value("closedEarly", true));
    // The small allowance is for rounding in the difference of two recorded times.
    EXPECT_GE(advert.value("endedAt", 0.0) - advert.value("shownAt", 0.0), 5.0 - 1e-3)
        << "the whole countdown";
    ASSERT_TRUE(watched.MarkAt("reward multiplied"));
    EXPECT_EQ(watched.Int("Amount"), Balance) << "nothing paid before the player goes on";

    const double next = *watched.MarkAt("reward multiplied") + 1.0;
    won.script.Tap(next, "FinalScreen/ButtonNextLevel");
    game.Play(won.script);
    const FlowReport paid = game.Headless(next + 1.0);
    SCOPED_TRACE(paid.Summary());
    // For level 1 this is 50 + 10 = 60, so the balance must reach 1000 + 180 = 1180.
    const long long reward = 50 + 10 * paid.Int("Level").value_or(-1);
    EXPECT_EQ(paid.Int("Level"), 1);
    EXPECT_EQ(paid.Int("Amount"), Balance + 3 * reward);
    EXPECT_TRUE(paid.MarkAt("reward collected: " + std::to_string(3 * reward)));

    // The screens: the final screen with its offer, the advert counting down, the tripled
    // reward with the next button.
    const Screenshot offer = game.Shoot("final", getX - 0.1);
    GameRun::ExpectDrawn(offer);
    if (offer.taken) {
        EXPECT_TRUE(offer.report.Showing("FinalScreen"));
        EXPECT_EQ(ShownReward(offer.report), reward);
        EXPECT_EQ(offer.report.Text("ButtonGetX/Text"), "Get x3");
    }
    const Screenshot showing = game.Shoot("advert", getX + 2.0);
    GameRun::ExpectDrawn(showing);
    if (showing.taken) {
        EXPECT_EQ(showing.report.Text("AdvertOverlay/Backdrop/Countdown/Text"), "3")
            << "two seconds of five gone";
    }
    // 0.8 s after the reward was multiplied and 0.2 s before the tap that leaves the screen.
    const Screenshot tripled = game.Shoot("tripled", next - 0.2);
    GameRun::ExpectDrawn(tripled);
    if (tripled.taken) {
        EXPECT_EQ(ShownReward(tripled.report), 3 * reward);
        EXPECT_EQ(tripled.report.Text("ButtonNextLevel/Text"), "Next");
        EXPECT_FALSE(tripled.report.Text("AdvertOverlay/Backdrop/Countdown/Text")) << "the advert has gone";
        EXPECT_GT(tripled.picture.Difference(offer.picture), 0.01);
    }
}

// All three taps can be set at once, since their times follow from `finalAt` and not from how the
// advert ends; one headless run after the won race is enough.
TEST(FinalRewardTest, AnAdvertClosedBeforeItsCountdownEndsPaysOnlyTheReward) {
    WonRace won{GameRun("reward-closed"), {}, 0};
    WinTheFirstCourse(won);
    if (HasFatalFailure()) return;
    GameRun& game = won.game;
    const double getX = won.finalAt + 1.0;
    // Two seconds into a countdown of five, so three are still to go.
    const double close = getX + 2.0;
    const double noThanks = close + 1.0;
    won.script.Tap(getX, "FinalScreen/ButtonGetX")
        .Tap(close, "AdvertOverlay/Backdrop/ButtonClose")
        .Tap(noThanks, "FinalScreen/ButtonNoThanks");
    game.Play(won.script);
    const FlowReport paid = game.Headless(noThanks + 1.0);
    SCOPED_TRACE(paid.Summary());
    ASSERT_EQ(paid.Adverts().size(), 1u);
    const nlohmann::json& advert = paid.Adverts()[0];
    EXPECT_TRUE(advert.value("closedEarly", false));
    EXPECT_FALSE(advert.value("rewarded", true));
    // The advert must end with the tap itself, within 0.02 s, and not at the end of its countdown.
    EXPECT_NEAR(advert.value("endedAt", 0.0), close, 0.02);
    EXPECT_FALSE(paid.MarkAt("reward multiplied"));
    const long long reward = 50 + 10 * paid.Int("Level").value_or(-1);
    EXPECT_EQ(paid.Int("Amount"), Balance + reward);
    EXPECT_TRUE(paid.MarkAt("reward collected: " + std::to_string(reward)));

    const Screenshot closed = game.Shoot("after-close", noThanks - 0.2);
    GameRun::ExpectDrawn(closed);
    if (closed.taken) {
        EXPECT_TRUE(closed.report.Showing("FinalScreen"));
        EXPECT_EQ(ShownReward(closed.report), reward) << "the reward as it was";
        EXPECT_FALSE(closed.report.Text("AdvertOverlay/Backdrop/Countdown/Text"));
        EXPECT_EQ(closed.report.Text("ButtonNoThanks/Text"), "No thanks");
    }
}

}  // namespace
}  // namespace e2e
