// How a race ends and what it leaves stored: a level skip bought while the race is won under
// its advert, the replay button of the final screen, the VIP race and the colour cycle, the
// fart effect each character keeps, touches on the launch screens, and the HUD's restart, which
// asks first, tapped in the frame the finish is taken.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/flow/GameContext.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "gameplay/GameLoop.h"
#include "gameplay/SwipeControl.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace flowtest {
namespace {

using app::GameFlow;
using State = GameFlow::State;

TEST(RaceEndsTest, ALevelSkipWhoseAdvertEndsAfterTheRaceWasWonSkipsNothing) {
    bwtest::TempFolder folder;
    // Simulated adverts stay on screen for a while, which leaves time to take the finish while one
    // is showing. The level is stored as 0 so that the final count is easy to read.
    GameLaunch launch(folder,
                      GameLaunch::Setup{}.Returning().Level(0).Amount(0).Ads(app::AdvertMode::Simulated));
    launch.ToStartScreen();
    // The game screen offers the skip when an advert is ready as the race starts.
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Context().ads->IsReady(); }, 5.0));
    ASSERT_TRUE(launch.Tap("StartScreen/ButtonStartGame"));
    ASSERT_TRUE(launch.ReachState(State::Race, 2.0));
    ASSERT_TRUE(launch.TapWhenReachable("GameScreen/ButtonLevelSkip"));
    ASSERT_TRUE(launch.Context().ads->IsShowing()) << "the skip's advert plays";
    // The player takes the finish while the advert is still on.
    launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
    // The advert has to end by itself here, since its end is the moment at which the skip would be
    // granted.
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.Context().ads->IsShowing(); }, 7.0));
    launch.Run(0.5);
    // The win alone moves the level from 0 to 1; a skip granted on top of it would move it once
    // more.
    EXPECT_EQ(Level(), 1) << "one race, one level";
    ASSERT_TRUE(
        launch.TapEitherWhenReachable({"FinalScreen/ButtonNoThanks", "FinalScreen/ButtonNextLevel"}, 8.0))
        << "the won race's final screen";
    EXPECT_TRUE(launch.ReachNote("reward collected: " + std::to_string(GameFlow::RewardForLevel(1)), 3.0));
    // One reward on a balance that began at 0, so the skip must not have paid or cost anything
    // either.
    EXPECT_EQ(Amount(), GameFlow::RewardForLevel(1));
}

// The first course raced by the autopilot from the start screen, `button` tapped before frame
// `tapAt` (counted from the start screen; none when negative). Returns the frame in which the
// race was won, or the frame of the tap.
int RaceWithATapAt(GameLaunch& launch, const std::string& button, int tapAt) {
    launch.ToStartScreen();
    app::Autopilot pilot(launch.Scene(), bw::InputQueue::Main());
    // The limit is 90 * 60 = 5400 frames, so a race that never ends fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 90 * 60; ++frame) {
        if (frame == tapAt) {
            // A successful tap steps a frame of its own, in which the press is delivered, and the
            // loop's own frame follows. The tap thus lands in the very step that would have been
            // frame `tapAt`, and the autopilot sits that turn out.
            EXPECT_TRUE(launch.Tap(button)) << "at frame " << frame;
        } else {
            pilot.Update();
        }
        launch.Engine().Frame(bw::Engine::DefaultStep);
        // After a tap the function returns whether or not the race was won, so callers have to
        // look at the notes to learn which it was.
        if (launch.HasNote("race won") || frame == tapAt) return frame;
    }
    ADD_FAILURE() << "the race did not end";
    return -1;
}

// The frame in which the autopilot takes the finish of the first course; the same launch
// again plays the same race, so a tap just before or in that frame meets the finish in one
// frame.
int FinishFrame() {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
    // Frames count from 0, so -1 matches none of them and the autopilot races undisturbed to the
    // finish.
    const int finish = RaceWithATapAt(launch, "", -1);
    EXPECT_TRUE(launch.HasNote("race won"));
    return finish;
}

TEST(RaceEndsTest, TheHudRestartAsksFirstAndAYesAsTheFinishIsTakenEitherWinsOrLeavesTheLevel) {
    const int finish = FinishFrame();
    // Tries three frames around the finish. With a finish in frame 1000 the taps come before
    // frames 998, 999 and 1000, which covers both orders of tap and win.
    for (int restartAt = finish - 2; restartAt <= finish; ++restartAt) {
        SCOPED_TRACE("restart before frame " + std::to_string(restartAt) + ", finish in " +
                     std::to_string(finish));
        bwtest::TempFolder folder;
        // The setup has to match the one in FinishFrame, seed included; otherwise the finish would
        // fall in another frame and the tap would miss it.
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
        RaceWithATapAt(launch, "GameScreen/ButtonRestart", restartAt);
        launch.Run(1.0);
        // The tap came in time to hold the race. When the win came first there is no question to
        // answer, and the checks below apply directly.
        if (launch.NoteCount("race won") == 0) {
            ASSERT_EQ(launch.FlowState(), State::Paused) << "the race holds while the restart is asked";
            EXPECT_TRUE(launch.Reachable("PauseScreen/PanelPauseWindow/ButtonContinueYes"));
            EXPECT_FALSE(launch.HasNote("race again")) << "nothing restarts before the answer";
            ASSERT_TRUE(launch.Tap("PauseScreen/PanelPauseWindow/ButtonContinueYes"));
            launch.Run(3.0);
        }
        // Counted again, because the answer and the 3 seconds after it may have changed the
        // outcome since the first look.
        const int wins = launch.NoteCount("race won");
        // No level is stored by the setup, so the level is expected to read 0 without a win and 1
        // after one.
        EXPECT_EQ(Level(), wins) << "the level moves on with a won race only";
        if (wins == 0) {
            EXPECT_TRUE(launch.HasNote("race again"));
            // Both states are accepted, as the restart may be back in the race or at the start
            // screen after 3 seconds.
            EXPECT_TRUE(launch.FlowState() == State::Race || launch.FlowState() == State::Start)
                << "the restart raced the same level again";
        } else {
            EXPECT_FALSE(launch.HasNote("race again")) << "a won race is not restarted";
            EXPECT_EQ(launch.FlowState(), State::Won);
        }
    }
}

TEST(RaceEndsTest, NoToTheHudRestartGoesBackToTheRaceAndKeepsIt) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(0));
    launch.ToStartScreen();
    ASSERT_TRUE(launch.Tap("StartScreen/ButtonStartGame"));
    ASSERT_TRUE(launch.ReachState(State::Race, 2.0));
    ASSERT_TRUE(launch.TapWhenReachable("GameScreen/ButtonRestart"));
    launch.Run(0.5);
    ASSERT_EQ(launch.FlowState(), State::Paused);
    // The question and the pause share one window, and the plain continue button is what tells
    // them apart: absent here, present in the last check of this test.
    EXPECT_FALSE(launch.Reachable("PauseScreen/PanelPauseWindow/ButtonContinue"))
        << "the question, not the pause";
    ASSERT_TRUE(launch.TapWhenReachable("PauseScreen/PanelPauseWindow/ButtonContinueNo"));
    launch.Run(0.5);
    EXPECT_EQ(launch.FlowState(), State::Race) << "straight back into the race";
    EXPECT_FALSE(launch.Showing("PauseScreen/PanelPauseWindow"));
    EXPECT_FALSE(launch.HasNote("race again"));
    // A hidden restart would have started a second race, so the count is compared and not just the
    // presence of the note.
    EXPECT_EQ(launch.NoteCount("race started"), 1) << "the same race goes on";
    // The pause screen's own Restart, answered No, goes back to the pause window.
    ASSERT_TRUE(launch.TapWhenReachable("GameScreen/ButtonPause"));
    // The same No button now has another way back. Asked from the HUD it leads to the race, asked
    // from the pause window it leads to that window.
    ASSERT_TRUE(launch.TapWhenReachable("PauseScreen/PanelPauseWindow/ButtonRestart"));
    ASSERT_TRUE(launch.TapWhenReachable("PauseScreen/PanelPauseWindow/ButtonContinueNo"));
    launch.Run(0.5);
    EXPECT_EQ(launch.FlowState(), State::Paused);
    EXPECT_TRUE(launch.Reachable("PauseScreen/PanelPauseWindow/ButtonContinue"));
}

TEST(RaceEndsTest, APauseTappedAsTheFinishIsTakenEitherWinsOrHoldsTheRaceToWinLater) {
    const int finish = FinishFrame();
    for (int pauseAt = finish - 2; pauseAt <= finish; ++pauseAt) {
        SCOPED_TRACE("pause before frame " + std::to_string(pauseAt) + ", finish in " +
                     std::to_string(finish));
        bwtest::TempFolder folder;
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
        // The same three frames as for the restart, now with the pause button, whose hold can be
        // lifted without losing the race.
        RaceWithATapAt(launch, "GameScreen/ButtonPause", pauseAt);
        launch.Run(1.0);
        EXPECT_EQ(Level(), launch.NoteCount("race won")) << "the level moves on with a won race only";
        if (launch.HasNote("race won")) {
            EXPECT_EQ(launch.FlowState(), State::Won) << "the win ends the pause";
            EXPECT_FALSE(launch.Showing("PauseScreen/PanelPauseWindow"));
        } else {
            // The tap came first, so the race is held just short of the finish.
            ASSERT_EQ(launch.FlowState(), State::Paused);
            ASSERT_TRUE(launch.Tap("PauseScreen/PanelPauseWindow/ButtonContinue"));
            // The autopilot ended with RaceWithATapAt and nothing steers any more; the race is
            // near enough to the finish to be won within 5 seconds without it.
            EXPECT_TRUE(launch.ReachNote("race won", 5.0)) << "the held race is won on";
            EXPECT_EQ(Level(), 1);
        }
        // Checked on both paths, since a win taken under a pause must lead to the same final
        // screen as any other.
        EXPECT_TRUE(
            launch.TapEitherWhenReachable({"FinalScreen/ButtonNoThanks", "FinalScreen/ButtonNextLevel"}, 8.0))
            << "the won race's final screen";
    }
}

TEST(RaceEndsTest, ReplayOnTheFinalScreenKeepsTheRewardAndTheLevel) {
    // Runs once with the plain reward and once with the multiplied one, as the two are paid along
    // different paths before the replay.
    for (const bool multiplied : {false, true}) {
        SCOPED_TRACE(multiplied ? "after the x3 advert" : "plain reward");
        bwtest::TempFolder folder;
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(0).Amount(0));
        launch.ToStartScreen();
        launch.StartAndWin();
        // The race starts at stored level 0 and the win makes it 1, which is the level the reward
        // is worked out for.
        int reward = GameFlow::RewardForLevel(1);
        if (multiplied) {
            ASSERT_TRUE(launch.TapWhenReachable("FinalScreen/ButtonGetX", 5.0));
            ASSERT_TRUE(launch.ReachNote("reward multiplied", 2.0));
            // The multiplied reward replaces the plain one: the total expected is reward times
            // multiplier, not that plus the plain reward.
            reward *= GameFlow::RewardMultiplier;
        }
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("FinalScreen/ButtonRestart"); }, 5.0));
        const bw::SceneObject* caption = launch.Scene().Find("FinalScreen/TextReplay");
        // A missing caption leaves this null, and the check below then stops at its first term
        // without touching the caption.
        const bw::Text* said = caption ? caption->GetComponent<bw::Text>() : nullptr;
        EXPECT_TRUE(said && caption->ActiveInHierarchy() && !said->text.empty())
            << "the replay button says what it does";
        ASSERT_TRUE(launch.Tap("FinalScreen/ButtonRestart"));
        ASSERT_TRUE(launch.ReachState(State::Race, 5.0)) << "straight into the race again";
        // Read when the new race is already running, so a reward dropped or paid again by the
        // replay would show here.
        EXPECT_EQ(Amount(), reward) << "the reward was paid before the replay";
        EXPECT_EQ(Level(), 1) << "a won level stays won";
    }
}

TEST(RaceEndsTest, TheVipRaceLeavesTheColourCycleWhereItWas) {
    bwtest::TempFolder folder;
    // The scheme starts at 2 and not at 0, so both a reset and a step onward would be noticed.
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(4).Int("CurrentScheme", 2));
    ASSERT_TRUE(launch.ReachNote("vip offer", 5.0));
    ASSERT_TRUE(launch.TapWhenReachable("Buttons/ButtonClaim", 3.0));
    ASSERT_TRUE(launch.ReachState(State::Race, 5.0));
    // Makes sure that it is the VIP race that was started; an ordinary race would prove nothing
    // about the colour cycle.
    ASSERT_TRUE(launch.Context().memory.vipRaceNow);
    EXPECT_EQ(StoredInt("CurrentScheme"), 2);
}

TEST(RaceEndsTest, OneChangeOfFartEffectMovesEveryCharactersOwnChoiceOnce) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
    launch.ToStartScreen();
    // Calls the change directly on the running game's control, so exactly one change happens and
    // no screen takes part in it.
    Runtime::SwipeControl::Init->ChangeParticle();
    std::map<std::string, int> choices;
    for (const auto& entry : bw::SettingsStore::Active().All()) {
        // Searching backwards from position 0 matches only at the start of the key. The prefix has
        // to be spelled just as the stored keys are, and std::get throws if a value is not an int.
        if (entry.key.rfind("ParticleNumer", 0) == 0) choices[entry.key] = std::get<int>(entry.value);
    }
    // Also keeps the loop below from passing on an empty map, when no key carries the prefix.
    EXPECT_EQ(choices.size(), 6u) << "the player and five bots keep a choice each";
    for (const auto& [key, value] : choices)
        EXPECT_EQ(value, 1) << key;
}

TEST(RaceEndsTest, TouchesOnTheLaunchScreensDoNotStartTheRace) {
    bwtest::TempFolder folder;
    // An empty setup on a new folder is a first launch, so consent is asked after loading and the
    // button of that window marks its arrival.
    GameLaunch launch(folder, GameLaunch::Setup{});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing("LoadingScreen"); }, 2.0));
    // The first touch falls in the middle of the screen while the loading screen still covers the
    // course.
    launch.TapAt(bw::Screen::Size() * 0.5f);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("ButtonPlay"); }, 10.0));
    // Beside the consent window: on its backdrop, over the course.
    const bw::Vec2 size = bw::Screen::Size();
    // Two opposite corners and the middle of one side, each 10 in from the edge, so that the
    // touches fall outside the window and do not answer it.
    for (const bw::Vec2 point :
         {bw::Vec2{10, 10}, bw::Vec2{10, size.y * 0.5f}, bw::Vec2{size.x - 10, size.y - 10}})
        launch.TapAt(point);
    // A race started by one of the touches gets a second to show itself before the checks.
    launch.Run(1.0);
    EXPECT_FALSE(launch.HasNote("race started"));
    EXPECT_NE(launch.FlowState(), State::Race);
    EXPECT_TRUE(launch.Reachable("ButtonPlay")) << "consent is still asked";
}

TEST(RaceEndsTest, TouchesDuringTheLoadingOfAReturningPlayerDoNotStartTheRace) {
    bwtest::TempFolder folder;
    // Consent is already given here, so loading leads straight to the start screen and no window
    // stands between a stray touch and the race.
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing("LoadingScreen"); }, 2.0));
    // A finger on the screen all through the loading, tapping here and there.
    const bw::Vec2 size = bw::Screen::Size();
    const bw::Vec2 points[] = {
        size * 0.5f, {10, 10}, {size.x * 0.5f, size.y - 20}, {size.x - 10, size.y * 0.5f}};
    int taps = 0;
    // Each round takes one frame for the tap and 0.05 seconds more. The limit of 200 taps ends the
    // loop after some ten seconds if the loading screen never goes away.
    while (launch.Showing("LoadingScreen") && taps < 200) {
        launch.TapAt(points[taps % 4]);
        launch.Run(0.05);
        ++taps;
    }
    // More than four taps means that each of the four points was touched at least once and the
    // first one twice.
    ASSERT_GT(taps, 4) << "touches landed while it loaded";
    ASSERT_TRUE(launch.ReachState(State::Start, 5.0));
    launch.Run(1.0);
    EXPECT_FALSE(launch.HasNote("race started")) << "the start screen waits for its own touch";
    EXPECT_EQ(launch.FlowState(), State::Start);
    // A proper tap still starts the race, so the earlier touches were ignored without input being
    // left switched off.
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonStartGame"));
    EXPECT_TRUE(launch.ReachState(State::Race, 2.0));
}

}  // namespace
}  // namespace flowtest
