// How a race ends and what it leaves stored: a level skip bought while the race is won under
// its advert, the replay button of the final screen, the VIP race and the colour cycle, the
// fart effect each character keeps, and touches on the launch screens.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/flow/GameContext.h"
#include "app/flow/GameFlow.h"
#include "gameplay/GameLoop.h"
#include "gameplay/SwipeControl.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"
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
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(0).Amount(0).Ads(app::AdvertMode::Simulated));
    launch.ToStartScreen();
    // The game screen offers the skip when an advert is ready as the race starts.
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Context().ads->IsReady(); }, 5.0));
    ASSERT_TRUE(launch.Tap("StartScreen/ButtonStartGame"));
    ASSERT_TRUE(launch.ReachState(State::Race, 2.0));
    ASSERT_TRUE(launch.TapWhenReachable("GameScreen/ButtonLevelSkip"));
    ASSERT_TRUE(launch.Context().ads->IsShowing()) << "the skip's advert plays";
    // The player takes the finish while the advert is still on.
    launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.Context().ads->IsShowing(); }, 7.0));
    launch.Run(0.5);
    EXPECT_EQ(Level(), 1) << "one race, one level";
    ASSERT_TRUE(launch.TapEitherWhenReachable({"FinalScreen/ButtonNoThanks", "FinalScreen/ButtonNextLevel"}, 8.0))
        << "the won race's final screen";
    EXPECT_TRUE(launch.ReachNote("reward collected: " + std::to_string(GameFlow::RewardForLevel(1)), 3.0));
    EXPECT_EQ(Amount(), GameFlow::RewardForLevel(1));
}

TEST(RaceEndsTest, ReplayOnTheFinalScreenKeepsTheRewardAndTheLevel) {
    for (const bool multiplied : {false, true}) {
        SCOPED_TRACE(multiplied ? "after the x3 advert" : "plain reward");
        bwtest::TempFolder folder;
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(0).Amount(0));
        launch.ToStartScreen();
        launch.StartAndWin();
        int reward = GameFlow::RewardForLevel(1);
        if (multiplied) {
            ASSERT_TRUE(launch.TapWhenReachable("FinalScreen/ButtonGetX", 5.0));
            ASSERT_TRUE(launch.ReachNote("reward multiplied", 2.0));
            reward *= GameFlow::RewardMultiplier;
        }
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("FinalScreen/ButtonRestart"); }, 5.0));
        const bw::SceneObject* caption = launch.Scene().Find("FinalScreen/TextReplay");
        const bw::Text* said = caption ? caption->GetComponent<bw::Text>() : nullptr;
        EXPECT_TRUE(said && caption->ActiveInHierarchy() && !said->text.empty())
            << "the replay button says what it does";
        ASSERT_TRUE(launch.Tap("FinalScreen/ButtonRestart"));
        ASSERT_TRUE(launch.ReachState(State::Race, 5.0)) << "straight into the race again";
        EXPECT_EQ(Amount(), reward) << "the reward was paid before the replay";
        EXPECT_EQ(Level(), 1) << "a won level stays won";
    }
}

TEST(RaceEndsTest, TheVipRaceLeavesTheColourCycleWhereItWas) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(4).Int("CurrentScheme", 2));
    ASSERT_TRUE(launch.ReachNote("vip offer", 5.0));
    ASSERT_TRUE(launch.TapWhenReachable("Buttons/ButtonClaim", 3.0));
    ASSERT_TRUE(launch.ReachState(State::Race, 5.0));
    ASSERT_TRUE(launch.Context().memory.vipRaceNow);
    EXPECT_EQ(StoredInt("CurrentScheme"), 2);
}

TEST(RaceEndsTest, OneChangeOfFartEffectMovesEveryCharactersOwnChoiceOnce) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
    launch.ToStartScreen();
    Runtime::SwipeControl::Init->ChangeParticle();
    std::map<std::string, int> choices;
    for (const auto& entry : bw::SettingsStore::Active().All()) {
        if (entry.key.rfind("ParticleNumer", 0) == 0) choices[entry.key] = std::get<int>(entry.value);
    }
    EXPECT_EQ(choices.size(), 6u) << "the player and five bots keep a choice each";
    for (const auto& [key, value] : choices)
        EXPECT_EQ(value, 1) << key;
}

TEST(RaceEndsTest, TouchesOnTheLaunchScreensDoNotStartTheRace) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing("LoadingScreen"); }, 2.0));
    launch.TapAt(bw::Screen::Size() * 0.5f);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("ButtonPlay"); }, 10.0));
    // Beside the consent window: on its backdrop, over the course.
    const bw::Vec2 size = bw::Screen::Size();
    for (const bw::Vec2 point : {bw::Vec2{10, 10}, bw::Vec2{10, size.y * 0.5f}, bw::Vec2{size.x - 10, size.y - 10}})
        launch.TapAt(point);
    launch.Run(1.0);
    EXPECT_FALSE(launch.HasNote("race started"));
    EXPECT_NE(launch.FlowState(), State::Race);
    EXPECT_TRUE(launch.Reachable("ButtonPlay")) << "consent is still asked";
}

}  // namespace
}  // namespace flowtest
