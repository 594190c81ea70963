// A pointer script touches the game as a finger does: a touch lands on the topmost element
// under it, and a backdrop keeps it from what lies beneath. A touch on the launch screens or
// on an open window never reaches the race.

#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

TEST(ScriptedTouchTest, TouchesOnTheConsentScreenDoNotStartTheRace) {
    GameRun game("scripted-touch");
    Script script;
    script.Down(0.5).Up(0.6);
    script.Down(2.0).Drag(2.1, 60).Up(2.3);
    game.Play(script);
    const FlowReport run = game.Headless(4.0);
    SCOPED_TRACE(run.Summary());
    ASSERT_TRUE(run.ShownAt("GDPR")) << "the consent screen is up at 2 s";
    EXPECT_FALSE(run.MarkAt("race started"));
    EXPECT_TRUE(run.Showing("GDPR")) << "still waiting for the player's answer";
    EXPECT_FALSE(run.MarkAt("consent accepted"));
}

TEST(ScriptedTouchTest, ATouchOnAnOpenWindowStaysOnTheWindow) {
    GameRun game("scripted-touch-window");
    game.ConsentGiven();
    const FlowReport launch = game.Headless(4.0);
    const double start = launch.ShownAt("StartScreen").value_or(1.0) + 1.0;
    Script script;
    script.Tap(start, "StartScreen/ButtonSettings");
    script.Down(start + 1.0).Drag(start + 1.1, 80).Up(start + 1.3);
    game.Play(script);
    const FlowReport run = game.Headless(start + 2.5);
    SCOPED_TRACE(run.Summary());
    EXPECT_TRUE(run.Showing("Settings"));
    EXPECT_FALSE(run.MarkAt("race started"));
}

}  // namespace
}  // namespace e2e
