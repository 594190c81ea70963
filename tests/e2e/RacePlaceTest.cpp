// The first race has a stake: without steering the bend leads over the sea and the race is
// lost; a good line through it beats every bot, and the final screen says "1st" beside three
// lit stars. In the window: the start, with every bot ahead of or beside the player, the bend
// (mitred, no colours fighting) and the final screen.

#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

TEST(RacePlaceTest, TheFirstCourseIsLostWithoutSteeringAndWonFirstOnAGoodLine) {
    GameRun game("race-place");
    game.ConsentGiven();
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    const double play = *launch.ShownAt("StartScreen") + 0.5;

    Script straight;
    straight.Tap(play, "StartScreen/ButtonStartGame");
    game.Play(straight);
    const FlowReport lost = game.Headless(play + 25.0);
    EXPECT_TRUE(lost.MarkAt("race lost")) << lost.Summary();
    EXPECT_FALSE(lost.MarkAt("race won")) << lost.Summary();

    Script good = straight;
    good.SteerFirstCourse(play);
    game.Play(good);
    const FlowReport won = game.Headless(play + 24.0);
    SCOPED_TRACE(won.Summary());
    ASSERT_TRUE(won.MarkAt("race won"));
    ASSERT_TRUE(won.Showing("FinalScreen"));
    EXPECT_EQ(won.Text("FinalScreen/LevelCompleted/Place/Text"), "1st");
    const nlohmann::json report = game.RaceReport();
    double playerTime = -1;
    for (const nlohmann::json& c : report.at("characters")) {
        if (c.value("isPlayer", false)) playerTime = c.value("finishTime", -1.0);
    }
    ASSERT_GT(playerTime, 0);
    for (const nlohmann::json& c : report.at("characters")) {
        if (c.value("isPlayer", false) || !c.contains("finishTime")) continue;
        EXPECT_GT(c.at("finishTime").get<double>(), playerTime) << c.value("name", "") << " was first";
    }

    const Screenshot start = game.Shoot("start", play + 0.4);
    GameRun::ExpectDrawn(start);
    const Screenshot bend = game.Shoot("bend", play + 9.0);
    GameRun::ExpectDrawn(bend);
    const Screenshot final = game.Shoot("final", *won.ShownAt("FinalScreen") + 1.5);
    GameRun::ExpectDrawn(final);
    if (final.taken) {
        EXPECT_EQ(final.report.Text("LevelCompleted/Place/Text"), "1st");
    }
}

}  // namespace
}  // namespace e2e
