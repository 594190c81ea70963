// The whole game in one process (GameLaunch.h): the flow's notes, the stored keys and the
// screens on show as a player taps through the start screen, the store, the daily bonus, the
// VIP offer and the screens after a win.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/flow/Game.h"
#include "app/flow/GameContext.h"
#include "app/flow/GameFlow.h"
#include "app/flow/steps/NoAdsGiftStep.h"
#include "gameplay/GameLoop.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameFlow;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using State = GameFlow::State;

using flowtest::Amount;
using flowtest::GameLaunch;
using flowtest::Level;

// Builds the setup of one launch. A level or amount that is left out is not set at all, while the
// day always is. The level counts the levels already won, so With(2) puts the player before the
// third.
GameLaunch::Setup With(std::optional<int> level, std::optional<int> amount = {},
                       std::string day = "2026-12-23T10:00") {
    GameLaunch::Setup setup;
    if (level) setup.Level(*level);
    if (amount) setup.Amount(*amount);
    setup.Day(std::move(day));
    return setup;
}

// Sets the date alone, for tests that launch several times on one folder and move the calendar on.
GameLaunch::Setup OnDay(std::string day) {
    return With({}, {}, std::move(day));
}

// Counts the products the player owns, so that tests can compare before and after a purchase. It
// needs a scene that has its products container, as the pointer is used unchecked.
int OwnedProducts(bw::Scene& scene) {
    auto* catalogue = scene.FindObjectOf<Packages::Scripts::Runtime::Store::ProductsContainer>();
    int owned = 0;
    for (const auto& product : catalogue->Products())
        owned += catalogue->IsProductAvailable(product->GroupId(), product->Id()) ? 1 : 0;
    return owned;
}

TEST(GameFlowTest, AFirstLaunchGoesThroughConsentToTheStartScreenWithSoundAndHapticsOn) {
    bwtest::TempFolder folder;
    // An empty setup on an empty folder: no stored consent, level or balance.
    GameLaunch launch(folder, {});
    launch.ToStartScreen();
    EXPECT_TRUE(launch.HasNote("consent accepted"));
    EXPECT_FALSE(launch.HasNote("daily bonus day 1")) << "the first day only counts";
    ScreenPropertiesImpl properties;
    EXPECT_TRUE(properties.IsSound());
    EXPECT_TRUE(properties.IsHaptic());
    EXPECT_TRUE(launch.Showing("StartScreen/ButtonStartGame"));
}

TEST(GameFlowTest, StartScreenTilesOpenOneWindowAtATimeAndTheRaceWaitsForItToClose) {
    bwtest::TempFolder folder;
    // The wardrobe's tile shows from the third level on.
    GameLaunch launch(folder, With(2));
    launch.ToStartScreen();
    struct Tile {
        const char* button;
        const char* note;
        const char* screen;
    };
    const Tile tiles[] = {
        {"ButtonShop", "store", "ShopScreen"},
        {"ButtonStorage", "storage", "ShopScreenStorage"},
        {"ButtonNativeShop", "native shop", "NativeShopScreen"},
        {"ButtonDailyMissions", "daily missions", "DailyMissions"},
    };
    for (const Tile& tile : tiles) {
        SCOPED_TRACE(tile.button);
        ASSERT_TRUE(launch.TapWhenReachable(std::string("StartScreen/") + tile.button));
        // Waits for the flow's note, which tells that the tap was taken, and then gives the window
        // a second before looking for it.
        ASSERT_TRUE(launch.ReachNote(tile.note, 2.0));
        launch.Run(1.0);
        EXPECT_TRUE(launch.Showing(tile.screen));
        if (std::string(tile.note) == "storage") {
            // The wardrobe shows the player's own blob, drawn on the UI layer.
            const auto meshes = launch.Scene().Find(tile.screen)->GetComponentsInChildren<bw::SkinnedMesh>();
            ASSERT_FALSE(meshes.empty()) << "the wardrobe shows no character";
            EXPECT_EQ(meshes.front()->Owner().Layer(), bw::Layers::UI);
        }
        // Another tile and the play button do nothing while the window is open, even when a
        // click reaches them.
        launch.Press("StartScreen/ButtonSettings");
        // Press goes to the button directly, without asking whether a finger could reach it, so
        // the refusal has to come from the flow and not from the window lying on top.
        launch.Press("StartScreen/ButtonStartGame");
        launch.Run(0.5);
        EXPECT_EQ(launch.Flow()->CurrentState(), State::Start);
        EXPECT_FALSE(launch.Showing("Settings/ScreenPresetSettings"));
        ASSERT_TRUE(launch.TapWhenReachable(std::string(tile.screen) + "/ButtonClose"));
        // The next tile can be tapped once this window has gone, so the loop waits for that.
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing(tile.screen); }, 3.0));
    }
    // The same button that did nothing above now starts the race, which shows that the open window
    // was what held it back.
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonStartGame"));
    EXPECT_TRUE(launch.ReachState(State::Race, 2.0));
}

TEST(GameFlowTest, TheStoreRefusesARandomProductWithoutEnoughDiamondsAndSellsOneWithThem) {
    bwtest::TempFolder folder;
    {
        // The launch is confined to this block, so it is over before the second one opens the same
        // folder.
        GameLaunch launch(folder, With({}, 0));
        launch.ToStartScreen();
        const int owned = OwnedProducts(launch.Scene());
        ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonShop"));
        launch.Run(1.5);
        EXPECT_FALSE(launch.Reachable("ShopScreen/ButtonUnlockRandom")) << "no offer the player cannot pay";
        // Pressed although it is out of reach, to show that the purchase itself is refused:
        // balance and product count must both stay as they were.
        launch.Press("ShopScreen/ButtonUnlockRandom");
        launch.Run(3.0);
        EXPECT_EQ(Amount(), 0);
        EXPECT_EQ(OwnedProducts(launch.Scene()), owned);
    }
    GameLaunch launch(folder, With({}, 100000));
    // Consent was given in the first launch and is kept in the folder, so this one waits for the
    // start screen without going through it.
    ASSERT_TRUE(launch.ReachState(State::Start));
    launch.Run(1.0);
    // Counted again because this launch has a scene of its own.
    const int owned = OwnedProducts(launch.Scene());
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonShop"));
    launch.Run(1.5);
    ASSERT_TRUE(launch.TapWhenReachable("ShopScreen/ButtonUnlockRandom"));
    // Leaves time for the purchase to play out, and for the counter on screen to arrive at the new
    // balance.
    launch.Run(4.0);
    EXPECT_LT(Amount(), 100000);
    EXPECT_EQ(OwnedProducts(launch.Scene()), owned + 1);
    // The counter on screen ends on the stored balance.
    bw::SceneObject* counter = launch.Scene().Find("PanelDiamondNumber/TextDiamondsNumber");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<bw::Text>()->text, std::to_string(Amount()));
}

TEST(GameFlowTest, TheDailyBonusPaysTodaysCrystalsOnTheNextDaysAndTheChestOnTheFifth) {
    bwtest::TempFolder folder;
    {
        // The first day pays nothing and just starts the count, so the paid days begin on the
        // 24th.
        GameLaunch first(folder, OnDay("2026-12-23T10:00"));
        first.ToStartScreen();
    }
    const int crystals[] = {20, 40, 60, 80};
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(day + 1);
        // Index 0 is the 24th, "daily bonus day 1" and 20 crystals; index 3 is the 27th, day 4 and
        // 80 crystals.
        GameLaunch launch(folder, OnDay("2026-12-" + std::to_string(24 + day) + "T10:00"));
        // Read after the launch and before the tap, so the difference below is what the collect
        // button paid.
        const int before = Amount();
        ASSERT_TRUE(launch.ReachNote("daily bonus day " + std::to_string(day + 1)));
        launch.Run(1.0);
        ASSERT_TRUE(launch.TapWhenReachable("ButtonCollect"));
        ASSERT_TRUE(launch.ReachState(State::Start, 10.0)) << "the bonus window did not go";
        EXPECT_EQ(Amount(), before + crystals[day]);
    }
    {
        // A second launch on the same day: no bonus.
        GameLaunch again(folder, OnDay("2026-12-27T18:00"));
        ASSERT_TRUE(again.ReachState(State::Start, 10.0));
        EXPECT_FALSE(again.HasNote("daily bonus day 4"));
    }
    GameLaunch fifth(folder, OnDay("2026-12-28T10:00"));
    ASSERT_TRUE(fifth.ReachNote("daily bonus day 5"));
    // The chest may pay a product or diamonds, so both starting values are taken, and a rise in
    // either one is enough below.
    const int before = Amount();
    const int owned = OwnedProducts(fifth.Scene());
    fifth.Run(1.0);
    ASSERT_TRUE(fifth.TapWhenReachable("ButtonCollect"));
    ASSERT_TRUE(fifth.ReachNote("daily bonus chest", 3.0));
    fifth.Run(1.0);
    ASSERT_TRUE(fifth.TapWhenReachable("DailyBonusChestBox/OpenForFree/ButtonOpenForFree"));
    fifth.Run(0.5);
    EXPECT_TRUE(OwnedProducts(fifth.Scene()) == owned + 1 || Amount() > before)
        << "the chest paid neither a product nor diamonds";
    ASSERT_TRUE(fifth.TapWhenReachable("DailyBonusChestBox/ButtonNext"));
    EXPECT_TRUE(fifth.ReachState(State::Start, 5.0));
}

TEST(GameFlowTest, TheVipLevelOfferedBeforeTheFifthLevelRacesTheBonusCourseOrSkipsTheLevel) {
    bwtest::TempFolder folder;
    {
        // Four levels are won, so the fifth comes next and the offer appears before it.
        GameLaunch launch(folder, With(4));
        launch.ThroughConsent();
        ASSERT_TRUE(launch.ReachNote("vip offer", 1.0));
        launch.Run(1.0);
        ASSERT_TRUE(launch.TapWhenReachable("Buttons/ButtonNoThanks"));
        // Declining moves the level from 4 to 5 while no race has been run, which means that the
        // level was skipped.
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Context().memory.races == 0 && Level() == 5; }, 3.0));
        ASSERT_TRUE(launch.ReachState(State::Start, 5.0));
        EXPECT_FALSE(launch.Context().memory.vipRaceNow);
    }
    // The same folder with the level set to 9, so the next offer comes before the tenth level and
    // consent is not asked for again.
    GameLaunch launch(folder, With(9));
    ASSERT_TRUE(launch.ReachNote("vip offer", 5.0));
    launch.Run(1.0);
    ASSERT_TRUE(launch.TapWhenReachable("Buttons/ButtonClaim"));
    ASSERT_TRUE(launch.ReachNote("vip level claimed", 5.0));
    ASSERT_TRUE(launch.ReachState(State::Race, 5.0)) << "the VIP level starts at once";
    EXPECT_TRUE(launch.Context().memory.vipRaceNow);
    // Claiming starts the race but does not count as a win; the level goes up when the race is
    // won.
    EXPECT_EQ(Level(), 9);
    // The won VIP level pays three times the diamonds.
    launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
    ASSERT_TRUE(launch.ReachState(State::Won, 1.0));
    // The reward is worked out from the level number after the win, 9 + 1 = 10, and then tripled.
    EXPECT_EQ(launch.Flow()->Reward(), 3 * GameFlow::RewardForLevel(10));
}

TEST(GameFlowTest, TheVipTileGivesTheNoAdsPresentOnce) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, With({}, 10));
    launch.ToStartScreen();
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonVipShop"));
    ASSERT_TRUE(launch.ReachNote("no-ads gift", 1.0));
    // The popup goes away by itself; no button is tapped here.
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing("NoAdsOffer/NoAdsPopup"); }, 8.0));
    // The 10 diamonds of the setup plus a present of 500.
    EXPECT_EQ(Amount(), 510);
    EXPECT_TRUE(app::NoAdsGiftStep::Granted());
    launch.Run(1.0);
    // The tile can still be tapped after the present was given, but the balance must stay at 510.
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonVipShop"));
    launch.Run(4.0);
    EXPECT_EQ(Amount(), 510);
}

TEST(GameFlowTest, AWinLeadsThroughItsBonusScreensInTurnToTheNextLevel) {
    struct Case {
        int level;  // before the win
        std::vector<std::string> extras;
    };
    // The extras belong to the level reached by the win: 3 opens the chest room, 4 the native shop
    // and 8 the reward cases. An empty list just skips the loop at the end; it does not check that
    // no bonus screen appears.
    const Case cases[] = {
        {0, {}},
        {2, {"chest room"}},
        {3, {"native shop"}},
        {7, {"reward cases"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case has its own folder, so no stored level or balance passes from one to the next.
        bwtest::TempFolder folder;
        GameLaunch launch(folder, With(c.level, 0));
        launch.ToStartScreen();
        ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonStartGame"));
        ASSERT_TRUE(launch.ReachState(State::Race, 2.0));
        // Ends the race at once as a win, without driving the course.
        launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
        ASSERT_TRUE(launch.ReachState(State::Won, 1.0));
        EXPECT_EQ(Level(), c.level + 1);
        // The button for taking the plain reward may come some time after the win screen, hence
        // the longer wait.
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing("ButtonNoThanks"); }, 6.0));
        ASSERT_TRUE(launch.TapWhenReachable("ButtonNoThanks"));
        ASSERT_TRUE(
            launch.ReachNote("reward collected: " + std::to_string(GameFlow::RewardForLevel(c.level + 1))));
        // The launch began with no diamonds, so the balance is exactly the reward for the level
        // just reached.
        EXPECT_EQ(Amount(), GameFlow::RewardForLevel(c.level + 1));
        // The notes are awaited in the order of the list, with up to five seconds for each.
        for (const std::string& extra : c.extras) {
            EXPECT_TRUE(launch.ReachNote(extra, 5.0)) << extra;
        }
    }
}

// The first two values fit a rise of 10 per level: 50 + 7 * 10 = 120. The two extremes show that
// the sum neither overflows at the largest int nor goes below zero at the smallest.
TEST(GameFlowTest, RewardsGrowWithTheLevelUpToTheirCap) {
    EXPECT_EQ(GameFlow::RewardForLevel(0), 50);
    EXPECT_EQ(GameFlow::RewardForLevel(7), 120);
    EXPECT_EQ(GameFlow::RewardForLevel(std::numeric_limits<int>::max()), GameFlow::MostReward);
    EXPECT_EQ(GameFlow::RewardForLevel(std::numeric_limits<int>::min()), 0);
}

}  // namespace

namespace {

// The middle of `path` on the screen, whether or not it takes taps now.
bw::Vec2 MiddleOf(GameLaunch& launch, const std::string& path) {
    bw::SceneObject* object = launch.Scene().Find(path);
    // The failure does not stop the test: the caller goes on with the corner of the screen, and
    // the message names the path that was missing.
    if (!object || !object->GetComponent<bw::UiRect>()) {
        ADD_FAILURE() << path << " is not on the screen";
        return {0, 0};
    }
    return object->GetComponent<bw::UiRect>()->ScreenRect().Center();
}

TEST(GameFlowTest, ATapThatAPriceRefusesSaysSoAndAPaidTapSaysNothing) {
    struct Case {
        const char* tile;
        const char* button;
        const char* close;
    };
    const Case cases[] = {
        {"StartScreen/ButtonShop", "ShopScreen/ButtonUnlockRandom", "ShopScreen/ButtonClose"},
        {"StartScreen/ButtonNativeShop", "SlotBlades/ButtonBuy", "NativeShopScreen/ButtonClose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        {
            bwtest::TempFolder folder;
            // A player who has been here before but owns no diamonds, so both offers are on show
            // and cannot be paid.
            GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(0));
            launch.ToStartScreen();
            ASSERT_TRUE(launch.TapWhenReachable(c.tile));
            launch.Run(1.5);
            ASSERT_TRUE(launch.Showing(c.button));
            ASSERT_FALSE(launch.Reachable(c.button)) << "switched off: nothing to pay with";
            // TapWhenReachable would wait in vain for a button that is switched off, so the tap is
            // aimed at its place on the screen, as a finger would do it.
            launch.TapAt(MiddleOf(launch, c.button));
            // Kept short, so that the message is still up for the checks below.
            launch.Run(0.2);
            EXPECT_TRUE(launch.HasNote("told: Not enough diamonds"));
            EXPECT_TRUE(launch.Showing("ScreensCanvas/Toast/Panel")) << "the message is on screen";
            bw::SceneObject* text = launch.Scene().Find("ScreensCanvas/Toast/Panel/Text");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetComponent<bw::Text>()->text, "Not enough diamonds");
            // A player must be able to leave the window while the message shows.
            EXPECT_TRUE(launch.Reachable(c.close)) << "the message covers no button";
            launch.Run(3.0);
            EXPECT_FALSE(launch.Showing("ScreensCanvas/Toast/Panel")) << "and goes after a while";
            EXPECT_EQ(Amount(), 0);
        }
        // A new folder, so the refused attempt leaves nothing behind for the paid one.
        bwtest::TempFolder folder;
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(100000));
        launch.ToStartScreen();
        ASSERT_TRUE(launch.TapWhenReachable(c.tile));
        ASSERT_TRUE(launch.TapWhenReachable(c.button, 3.0));
        // Time for the purchase to finish; a wrongly shown refusal would also have left its note
        // by then.
        launch.Run(4.0);
        EXPECT_LT(Amount(), 100000) << "bought";
        EXPECT_FALSE(launch.HasNote("told: Not enough diamonds"));
    }
}

TEST(GameFlowTest, RestorePurchasesSaysItRestoredThem) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
    launch.ToStartScreen();
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonSettings"));
    ASSERT_TRUE(launch.TapWhenReachable("ButtonRestore", 3.0));
    launch.Run(0.2);
    // Two separate notes are expected: one for the restoring itself and one for the message shown
    // to the player.
    EXPECT_TRUE(launch.HasNote("purchases restored"));
    EXPECT_TRUE(launch.HasNote("told: Purchases restored"));
    EXPECT_TRUE(launch.Showing("ScreensCanvas/Toast/Panel"));
}

}  // namespace
