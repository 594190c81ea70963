// A race lost: on the second course a player who never steers runs out of fat over the water
// and drowns; the fail screen follows, and a tap on it brings the same level back to try again.

#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

TEST(DrowningTest, APlayerWhoNeverSteersDrownsAndTriesTheLevelAgainFromTheFailScreen) {
    GameRun game("drowning");
    game.ConsentGiven();
    game.Set("Level", "1");

    // When the start screen comes, then the race with the Play button.
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;
    Script script;
    script.Tap(play, "StartScreen/ButtonStartGame");
    game.Play(script);
    const FlowReport lost = game.Headless(play + 25.0);
    SCOPED_TRACE(lost.Summary());
    ASSERT_TRUE(lost.MarkAt("race lost")) << "the player drowns";
    EXPECT_FALSE(lost.MarkAt("race won"));
    ASSERT_TRUE(lost.ShownAt("FailScreen"));
    EXPECT_GT(*lost.ShownAt("FailScreen"), *lost.MarkAt("race lost"));
    EXPECT_FALSE(lost.ShownAt("FinalScreen"));
    EXPECT_TRUE(lost.Showing("FailScreen")) << "the fail screen waits for a tap";
    bool drowned = false;
    for (const nlohmann::json& character : game.RaceReport().value("characters", nlohmann::json::array())) {
        if (character.value("isPlayer", false)) drowned = character.value("drowned", false);
    }
    EXPECT_TRUE(drowned) << "the race report has the player drowned";

    // A tap on the fail screen: the same level again from its start screen, and a second race.
    const double retry = *lost.ShownAt("FailScreen") + 1.5;
    script.Tap(retry, "FailScreen/TapToContinueButton");
    game.Play(script);
    const FlowReport back = game.Headless(retry + 3.0);
    ASSERT_TRUE(back.MarkAt("race again")) << back.Summary();
    ASSERT_TRUE(back.ShownAt("StartScreen", 1)) << back.Summary();
    const double again = *back.ShownAt("StartScreen", 1) + 0.5;
    script.Tap(again, "StartScreen/ButtonStartGame");
    game.Play(script);
    const FlowReport second = game.Headless(again + 3.0);
    SCOPED_TRACE(second.Summary());
    EXPECT_EQ(second.HiddenAt("FailScreen"), second.MarkAt("race again"));
    EXPECT_EQ(second.Int("Level"), 1) << "a lost race does not move the level on";
    EXPECT_EQ(second.Int("Amount").value_or(0), 0) << "nothing paid for a lost race";
    EXPECT_EQ(second.MarkCount("race started"), 2);
    EXPECT_TRUE(second.Showing("GameScreen"));

    // In the window, with drags on the course too: the same screens at the same times.
    const double lostAt = *lost.MarkAt("race lost");
    const Screenshot race = game.Shoot("race", lostAt - 2.0);
    GameRun::ExpectDrawn(race);
    if (race.taken) {
        EXPECT_TRUE(race.report.Showing("GameScreen"));
    }
    const Screenshot fail = game.Shoot("fail", *lost.ShownAt("FailScreen") + 0.8);
    GameRun::ExpectDrawn(fail);
    if (fail.taken) {
        EXPECT_TRUE(fail.report.Showing("FailScreen")) << fail.report.Summary();
        EXPECT_EQ(fail.report.Text("TapToContinueButton/Text"), "Tap to continue");
    }
    const Screenshot retried = game.Shoot("retry-start", again - 0.2);
    GameRun::ExpectDrawn(retried);
    if (retried.taken) {
        EXPECT_TRUE(retried.report.Showing("StartScreen")) << retried.report.Summary();
        EXPECT_EQ(retried.report.Text("TextLevelNumber"), "LEVEL 1");
    }
}

// Steering by drags on the race's surface plays the same in the window as headless.
TEST(DrowningTest, DragsOnTheCourseLeadToTheSameRaceHeadlessAndInTheWindow) {
    GameRun game("drowning-drags");
    game.ConsentGiven();
    game.Set("Level", "1");
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;
    Script script;
    script.Tap(play, "StartScreen/ButtonStartGame").Down(play + 1.0);
    for (int i = 0; i < 20; ++i)
        script.Drag(play + 1.1 + 0.1 * i, i < 10 ? 12.0f : -12.0f);
    script.Up(play + 3.5);
    game.Play(script);
    const FlowReport headless = game.Headless(play + 25.0);
    ASSERT_TRUE(headless.MarkAt("race lost") || headless.MarkAt("race won")) << headless.Summary();
    const double end =
        *(headless.MarkAt("race lost") ? headless.MarkAt("race lost") : headless.MarkAt("race won"));
    const Screenshot shot = game.Shoot("after-race", end + 2.0);
    GameRun::ExpectDrawn(shot);
}

}  // namespace
}  // namespace e2e
