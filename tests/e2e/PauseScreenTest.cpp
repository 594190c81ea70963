// The pause screen during a race: the race stands still behind it and goes on from where it
// was; restarting from it, after saying yes, runs the same level again at once.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

constexpr const char* Window = "PauseScreen/PanelPauseWindow/";

std::string Tapped(const char* button) {
    return std::string(Window) + button;
}

TEST(PauseScreenTest, APausedRaceStandsStillAndGoesOnOrRestartsFromThePauseScreen) {
    GameRun game("pause");
    game.ConsentGiven();
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;

    // Unpaused, the first course is won this long after the start.
    Script start;
    start.Tap(play, "StartScreen/ButtonStartGame");
    Script straight = start;
    straight.SteerFirstCourse(play);
    game.Play(straight);
    const FlowReport unpaused = game.Headless(play + 20.0);
    ASSERT_TRUE(unpaused.MarkAt("race won")) << unpaused.Summary();
    const double raceLength = *unpaused.MarkAt("race won") - play;

    // Paused for five seconds along the way: won five seconds later.
    const double pause = play + 3.0;
    const double resume = pause + 5.0;
    // The bend comes five seconds later too.
    Script paused = start;
    paused.Tap(pause, "GameScreen/ButtonPause")
        .Tap(resume, Tapped("ButtonContinue"))
        .SteerFirstCourse(play + 5.0);
    game.Play(paused);
    const FlowReport held = game.Headless(play + 26.0);
    SCOPED_TRACE(held.Summary());
    ASSERT_TRUE(held.MarkAt("paused"));
    ASSERT_TRUE(held.MarkAt("resumed"));
    EXPECT_EQ(held.ShownAt("PauseScreen"), held.MarkAt("paused"));
    EXPECT_EQ(held.HiddenAt("PauseScreen"), held.MarkAt("resumed"));
    ASSERT_TRUE(held.MarkAt("race won"));
    EXPECT_NEAR(*held.MarkAt("race won") - play, raceLength + 5.0, 0.1)
        << "the race stood still while paused";
    const Screenshot still = game.Shoot("paused", resume - 0.1);
    GameRun::ExpectDrawn(still);
    if (still.taken) {
        EXPECT_TRUE(still.report.Showing("PauseScreen"));
        EXPECT_EQ(still.report.Text("ButtonContinue/Text"), "Continue");
    }

    // Restart, yes: the same level again, straight into its race.
    Script restart = start;
    restart.Tap(pause, "GameScreen/ButtonPause")
        .Tap(pause + 1.0, Tapped("ButtonRestart"))
        .Tap(pause + 2.0, Tapped("ButtonContinueYes"));
    game.Play(restart);
    const FlowReport again = game.Headless(pause + 4.0);
    SCOPED_TRACE(again.Summary());
    EXPECT_TRUE(again.MarkAt("race again"));
    EXPECT_EQ(again.MarkCount("race started"), 2);
    EXPECT_FALSE(again.ShownAt("StartScreen", 1)) << "straight into the race";
    EXPECT_TRUE(again.Showing("GameScreen"));
    EXPECT_FALSE(again.Showing("PauseScreen"));
    EXPECT_EQ(again.Int("Level").value_or(0), 0);
    const Screenshot asking = game.Shoot("restart-asked", pause + 1.9);
    GameRun::ExpectDrawn(asking);
    if (asking.taken) {
        EXPECT_EQ(asking.report.Text("ButtonContinueYes/Text"), "Yes");
        EXPECT_GT(asking.picture.Difference(still.picture), 0.01) << "the question replaced the pause window";
    }
}

}  // namespace
}  // namespace e2e
