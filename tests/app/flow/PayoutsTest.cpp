// Diamonds and prizes are paid once, when they are given, and the counter on screen ends on
// the stored balance: a diamond prize of the missions, the daily bonus tapped twice, an offer
// of the native shop bought with diamonds, and the chest box kept until its prize is taken.

#include <gtest/gtest.h>

#include <string>

#include "app/flow/GameFlow.h"
#include "app/flow/MissionProgress.h"
#include "app/harness/Reach.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace flowtest {
namespace {

using app::GameFlow;
using State = GameFlow::State;

std::string CounterText(GameLaunch& launch) {
    bw::SceneObject* counter = launch.Scene().Find("PanelDiamondNumber/TextDiamondsNumber");
    return counter ? counter->GetComponent<bw::Text>()->text : std::string("(no counter)");
}

TEST(PayoutsTest, AClaimedDiamondPrizeOfTheMissionsIsPaidOnceNotOnEveryStart) {
    bwtest::TempFolder folder;
    {
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(10));
        launch.ToStartScreen();
        // The day's third task: start three races; its prize is 100 diamonds.
        app::MissionProgress::Report(app::MissionProgress::RacesStarted, 3);
        ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonDailyMissions"));
        ASSERT_TRUE(launch.TapWhenReachable("PanelTask3/ProgressPart/ClaimButton", 3.0))
            << "the finished task can be claimed";
        launch.Run(2.0);
        EXPECT_EQ(Amount(), 110) << "the prize is paid when it is claimed";
        ASSERT_TRUE(launch.TapWhenReachable("DailyMissions/ButtonClose"));
        launch.Run(1.0);
        EXPECT_EQ(CounterText(launch), "110");
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        GameLaunch launch(folder, GameLaunch::Setup{});
        ASSERT_TRUE(launch.ReachState(State::Start, 10.0));
        launch.Run(2.0);
        EXPECT_EQ(Amount(), 110) << "starting the game pays nothing";
        EXPECT_EQ(CounterText(launch), "110");
    }
}

TEST(PayoutsTest, TwoQuickTapsOnCollectPayTheDailyBonusOnce) {
    bwtest::TempFolder folder;
    {
        GameLaunch first(folder, GameLaunch::Setup{}.Day("2026-12-23T10:00"));
        first.ToStartScreen();
    }
    GameLaunch launch(folder, GameLaunch::Setup{}.Day("2026-12-24T10:00"));
    ASSERT_TRUE(launch.ReachNote("daily bonus day 1"));
    const int before = Amount();
    ASSERT_TRUE(launch.TapWhenReachable("ButtonCollect", 3.0));
    launch.Run(0.3);
    launch.Tap("ButtonCollect");
    ASSERT_TRUE(launch.ReachState(State::Start, 10.0));
    launch.Run(3.0);
    EXPECT_EQ(Amount(), before + 20);
    EXPECT_EQ(CounterText(launch), std::to_string(Amount())) << "the counter ends on the stored balance";
}

TEST(PayoutsTest, AnOfferBoughtWithDiamondsCannotBeTriedForAnAdvertAfterwards) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(100000));
    launch.ToStartScreen();
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonNativeShop"));
    ASSERT_TRUE(launch.TapWhenReachable("SlotBlades/ButtonBuy", 3.0));
    launch.Run(1.0);
    const int step = StoredInt("BladesCostStep");
    EXPECT_FALSE(launch.Reachable("SlotBlades/ButtonUnlock")) << "the bought offer has nothing left to try";
    // Whatever is still on the slot: tapping it and the popup's get button unlocks nothing.
    launch.Tap("SlotBlades/ButtonUnlock");
    launch.Run(1.0);
    launch.Tap("ButtonGet");
    launch.Run(1.0);
    EXPECT_EQ(StoredInt("BladesCostStep"), step);
}

TEST(PayoutsTest, TwoQuickTapsOnTheUnlockPopupUnlockOneProductAndLogNoError) {
    // Found by the monkey (seed 11): "Get it" tapped twice 0.2 s apart with adverts ready at
    // once ran a second reward on a popup that had nothing left to unlock.
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(0));
    launch.ToStartScreen();
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonNativeShop"));
    ASSERT_TRUE(launch.TapWhenReachable("SlotPremium/ButtonUnlock", 3.0));
    const int step = StoredInt("SkinsPremiumCostStep");
    bw::LogCapture log;
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("ButtonGet"); }, 3.0));
    const bw::Vec2 get = *app::Reach::PointOn(launch.Scene(), *launch.Scene().Find("ButtonGet"));
    launch.TapAt(get);
    launch.Run(0.2);
    launch.TapAt(get);
    launch.Run(2.0);
    EXPECT_EQ(StoredInt("SkinsPremiumCostStep"), step + 1) << "one product unlocked";
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, bw::LogLevel::Error) << line.text;
}

TEST(PayoutsTest, TheChestBoxStaysFullUntilItsPrizeIsTaken) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(0).Amount(0).Int("ChestBoxProgress", 80));
    launch.ToStartScreen();
    launch.StartAndWin();
    ASSERT_TRUE(launch.TapWhenReachable("FinalScreen/ButtonNoThanks", 6.0));
    ASSERT_TRUE(launch.ReachNote("chest box", 5.0));
    launch.Run(0.5);
    EXPECT_EQ(StoredInt("ChestBoxProgress"), 100) << "closing the game here keeps the box";
    ASSERT_TRUE(launch.TapWhenReachable("ChestBoxScreen/ButtonFreeOpen", 3.0));
    ASSERT_TRUE(launch.TapWhenReachable("ChestBoxScreen/ButtonPickUp", 5.0));
    launch.Run(0.5);
    EXPECT_EQ(StoredInt("ChestBoxProgress"), 0) << "the prize taken empties the box";
}

}  // namespace
}  // namespace flowtest
