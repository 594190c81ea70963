// The settings window: sound and haptics switched off by taps stay off when the program ends
// and is started again, in the stored keys and on the switches.

#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

constexpr const char* Sound = "Settings/PanelSettingsWindow/ToggleSound";
constexpr const char* Haptic = "Settings/PanelSettingsWindow/ToggleHaptic";

TEST(SettingsTest, SoundAndHapticsSwitchedOffStayOffInTheNextLaunch) {
    GameRun game("settings");
    game.ConsentGiven();
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();
    EXPECT_EQ(launch.Int("IsSound"), 1) << "a new player hears the game";
    EXPECT_EQ(launch.Int("IsHaptic"), 1);

    const double open = *launch.ShownAt("StartScreen") + 0.5;
    Script script;
    script.Tap(open, "StartScreen/ButtonSettings")
        .Tap(open + 1.0, Sound)
        .Tap(open + 2.0, Haptic)
        .Tap(open + 3.0, "Settings/PanelSettingsWindow/ButtonClose");
    game.Play(script);
    const FlowReport first = game.Headless(open + 4.0);
    SCOPED_TRACE(first.Summary());
    EXPECT_TRUE(first.MarkAt("settings"));
    EXPECT_TRUE(first.MarkAt("sound off"));
    EXPECT_TRUE(first.MarkAt("haptics off"));
    ASSERT_TRUE(first.HiddenAt("Settings")) << "the window closed";
    EXPECT_EQ(first.Int("IsSound"), 0);
    EXPECT_EQ(first.Int("IsHaptic"), 0);
    EXPECT_EQ(game.StoreGet("IsSound"), "0") << "stored when the program ended";
    EXPECT_EQ(game.StoreGet("IsHaptic"), "0");
    const Screenshot on = game.Shoot("switches-on", open + 0.9);
    const Screenshot off = game.Shoot("switches-off", open + 2.9);

    // The program again from where it ended: the window opens with both switches off.
    game.KeepLastState();
    Script again;
    again.Tap(open, "StartScreen/ButtonSettings");
    game.Play(again);
    const FlowReport second = game.Headless(open + 1.5);
    SCOPED_TRACE(second.Summary());
    EXPECT_TRUE(second.Showing("Settings"));
    EXPECT_EQ(second.Int("IsSound"), 0);
    EXPECT_EQ(second.Int("IsHaptic"), 0);
    EXPECT_EQ(second.Int("IsFirstLaunch"), 0) << "a later launch";
    EXPECT_EQ(second.Switch("ToggleSound"), false);
    EXPECT_EQ(second.Switch("ToggleHaptic"), false);
    EXPECT_FALSE(second.Text("ImageSound/Waves")) << "a silent loudspeaker shows no sound waves";
    EXPECT_FALSE(second.MarkAt("sound on"));
    const Screenshot reopened = game.Shoot("reopened", open + 1.5);

    for (const Screenshot* shot : {&on, &off, &reopened})
        GameRun::ExpectDrawn(*shot);
    if (on.taken && off.taken && reopened.taken) {
        EXPECT_TRUE(on.report.Showing("Settings"));
        EXPECT_EQ(on.report.Switch("ToggleSound"), true);
        EXPECT_EQ(on.report.Switch("ToggleHaptic"), true);
        EXPECT_EQ(off.report.Switch("ToggleSound"), false);
        EXPECT_EQ(off.report.Switch("ToggleHaptic"), false);
        EXPECT_EQ(reopened.report.Switch("ToggleSound"), false);
        // The switches' handles and colours: off differs from on, and the next launch draws
        // them as they were left.
        EXPECT_GT(off.picture.Difference(on.picture), 0.005);
        EXPECT_LT(reopened.picture.Difference(off.picture), off.picture.Difference(on.picture));
    }
}

}  // namespace
}  // namespace e2e
