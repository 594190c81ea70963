// The whole game in one process: the real game scene (race and every screen) stepped frame by
// frame at the fixed step, with a settings store in a temporary folder, instant adverts and a
// chosen calendar day. Buttons are pressed the way a finger presses them (a click sent to the
// button's object), and the flow's notes, the stored keys and the screens on show are checked.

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
#include "app/flow/NoAdsGift.h"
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
#include "tests/support/TempFolder.h"

namespace {

using app::GameFlow;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using State = GameFlow::State;

// One launch of the game on the data folder of a test.
class Launch {
  public:
    struct Setup {
        std::string day = "2026-12-23T10:00";
        std::optional<int> level;  // stored before the launch
        std::optional<int> amount;
    };

    Launch(const bwtest::TempFolder& folder, const Setup& setup) {
        app::ProgramOptions options;
        options.dataDir = folder.Path().string();
        options.headless = true;
        options.clock = setup.day;
        _services = std::make_unique<app::GameServices>(options);
        // Made after the services, so that it runs in their platform context.
        _engine = std::make_unique<bw::Engine>();
        ScreenPropertiesImpl properties;
        if (setup.level) properties.SetLevel(*setup.level);
        if (setup.amount) properties.SetAmount(*setup.amount);
        app::GameOptions game;
        game.ads = app::AdvertMode::Instant;
        _game = std::make_unique<app::Game>(*_engine, game);
        _game->Load();
    }
    ~Launch() { _game.reset(); }

    void Run(double seconds) { _engine->RunFor(seconds); }
    // Steps until `done` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20.0) {
        for (double t = 0; t < seconds; t += bw::Engine::DefaultStep) {
            if (done()) return true;
            _engine->Frame(bw::Engine::DefaultStep);
        }
        return done();
    }
    bool ReachState(State state, double seconds = 20.0) {
        return RunUntil([&] { return Flow() && Flow()->CurrentState() == state; }, seconds);
    }
    bool ReachNote(const std::string& note, double seconds = 20.0) {
        return RunUntil([&] { return HasNote(note); }, seconds);
    }

    GameFlow* Flow() const { return _game->Flow(); }
    bw::Scene& Scene() const { return *_engine->ActiveScene(); }
    app::GameContext& Context() { return _game->Context(); }

    bool HasNote(const std::string& note) const {
        const auto& marks = _game->Context().recorder.Marks();
        return std::any_of(marks.begin(), marks.end(), [&](const auto& m) { return m.what == note; });
    }
    bool Showing(const std::string& path) const {
        bw::SceneObject* object = Scene().Find(path);
        return object && object->ActiveInHierarchy();
    }
    // A click on the named button, as a tap on it delivers it.
    void Press(const std::string& path) {
        bw::SceneObject* object = Scene().Find(path);
        ASSERT_NE(object, nullptr) << path << " is not on screen";
        ASSERT_NE(object->GetComponent<bw::Button>(), nullptr) << path << " is not a button";
        bw::PointerEventData tap;
        tap.pointerPress = *object;
        bw::EventSystem::Send(bw::PointerEventKind::PointerDown, *object, tap);
        bw::EventSystem::Send(bw::PointerEventKind::PointerUp, *object, tap);
        bw::EventSystem::Send(bw::PointerEventKind::PointerClick, *object, tap);
    }

    // Through loading and consent to the start screen of a first launch.
    void ToStartScreen() {
        ASSERT_TRUE(RunUntil([&] { return Showing("GDPR/ButtonPlay") || Showing("ButtonPlay"); }))
            << "the consent screen did not show";
        Press("ButtonPlay");
        ASSERT_TRUE(ReachState(State::Start));
        // The start screen's buttons slide in.
        Run(1.0);
    }

  private:
    std::unique_ptr<app::GameServices> _services;
    std::unique_ptr<bw::Engine> _engine;
    std::unique_ptr<app::Game> _game;
};

Launch::Setup With(std::optional<int> level, std::optional<int> amount = {},
                   std::string day = "2026-12-23T10:00") {
    Launch::Setup setup;
    setup.level = level;
    setup.amount = amount;
    setup.day = std::move(day);
    return setup;
}

Launch::Setup OnDay(std::string day) {
    return With({}, {}, std::move(day));
}

int Amount() {
    return ScreenPropertiesImpl().Amount();
}
int Level() {
    return ScreenPropertiesImpl().Level();
}

int OwnedProducts(bw::Scene& scene) {
    auto* catalogue = scene.FindObjectOf<Packages::Scripts::Runtime::Store::ProductsContainer>();
    int owned = 0;
    for (const auto& product : catalogue->Products())
        owned += catalogue->IsProductAvailable(product->GroupId(), product->Id()) ? 1 : 0;
    return owned;
}

TEST(GameFlowTest, AFirstLaunchGoesThroughConsentToTheStartScreenWithSoundAndHapticsOn) {
    bwtest::TempFolder folder;
    Launch launch(folder, {});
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
    Launch launch(folder, With(2));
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
        launch.Press(std::string("StartScreen/") + tile.button);
        ASSERT_TRUE(launch.ReachNote(tile.note, 2.0));
        launch.Run(1.0);
        EXPECT_TRUE(launch.Showing(tile.screen));
        if (std::string(tile.note) == "storage") {
            // The wardrobe shows the player's own blob, drawn on the UI layer.
            const auto meshes = launch.Scene().Find(tile.screen)->GetComponentsInChildren<bw::SkinnedMesh>();
            ASSERT_FALSE(meshes.empty()) << "the wardrobe shows no character";
            EXPECT_EQ(meshes.front()->Owner().Layer(), bw::Layers::UI);
        }
        // Another tile and the play button do nothing while the window is open.
        launch.Press("StartScreen/ButtonSettings");
        launch.Press("StartScreen/ButtonStartGame");
        launch.Run(0.5);
        EXPECT_EQ(launch.Flow()->CurrentState(), State::Start);
        EXPECT_FALSE(launch.Showing("Settings/ScreenPresetSettings"));
        launch.Press(std::string(tile.screen) + "/ButtonClose");
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing(tile.screen); }, 3.0));
    }
    launch.Press("StartScreen/ButtonStartGame");
    EXPECT_TRUE(launch.ReachState(State::Race, 2.0));
}

TEST(GameFlowTest, TheStoreRefusesARandomProductWithoutEnoughDiamondsAndSellsOneWithThem) {
    bwtest::TempFolder folder;
    {
        Launch launch(folder, With({}, 0));
        launch.ToStartScreen();
        const int owned = OwnedProducts(launch.Scene());
        launch.Press("StartScreen/ButtonShop");
        launch.Run(1.5);
        launch.Press("ShopScreen/ButtonUnlockRandom");
        launch.Run(3.0);
        EXPECT_EQ(Amount(), 0);
        EXPECT_EQ(OwnedProducts(launch.Scene()), owned);
    }
    Launch launch(folder, With({}, 100000));
    ASSERT_TRUE(launch.ReachState(State::Start));
    launch.Run(1.0);
    const int owned = OwnedProducts(launch.Scene());
    launch.Press("StartScreen/ButtonShop");
    launch.Run(1.5);
    launch.Press("ShopScreen/ButtonUnlockRandom");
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
        Launch first(folder, OnDay("2026-12-23T10:00"));
        first.ToStartScreen();
    }
    const int crystals[] = {20, 40, 60, 80};
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(day + 1);
        Launch launch(folder, OnDay("2026-12-" + std::to_string(24 + day) + "T10:00"));
        const int before = Amount();
        ASSERT_TRUE(launch.ReachNote("daily bonus day " + std::to_string(day + 1)));
        launch.Run(1.0);
        launch.Press("ButtonCollect");
        ASSERT_TRUE(launch.ReachState(State::Start, 10.0)) << "the bonus window did not go";
        EXPECT_EQ(Amount(), before + crystals[day]);
    }
    {
        // A second launch on the same day: no bonus.
        Launch again(folder, OnDay("2026-12-27T18:00"));
        ASSERT_TRUE(again.ReachState(State::Start, 10.0));
        EXPECT_FALSE(again.HasNote("daily bonus day 4"));
    }
    Launch fifth(folder, OnDay("2026-12-28T10:00"));
    ASSERT_TRUE(fifth.ReachNote("daily bonus day 5"));
    const int before = Amount();
    const int owned = OwnedProducts(fifth.Scene());
    fifth.Run(1.0);
    fifth.Press("ButtonCollect");
    ASSERT_TRUE(fifth.ReachNote("daily bonus chest", 3.0));
    fifth.Run(1.0);
    fifth.Press("DailyBonusChestBox/OpenForFree/ButtonOpenForFree");
    fifth.Run(0.5);
    EXPECT_TRUE(OwnedProducts(fifth.Scene()) == owned + 1 || Amount() > before)
        << "the chest paid neither a product nor diamonds";
    fifth.Press("DailyBonusChestBox/ButtonNext");
    EXPECT_TRUE(fifth.ReachState(State::Start, 5.0));
}

TEST(GameFlowTest, TheVipLevelOfferedBeforeTheFifthLevelRacesTheBonusCourseOrSkipsTheLevel) {
    bwtest::TempFolder folder;
    {
        Launch launch(folder, With(4));
        launch.ToStartScreen();
        ASSERT_TRUE(launch.ReachNote("vip offer", 1.0));
        launch.Run(1.0);
        launch.Press("Buttons/ButtonNoThanks");
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Context().memory.races == 0 && Level() == 5; }, 3.0));
        ASSERT_TRUE(launch.ReachState(State::Start, 5.0));
        EXPECT_FALSE(launch.Context().memory.vipRaceNow);
    }
    Launch launch(folder, With(9));
    ASSERT_TRUE(launch.ReachNote("vip offer", 5.0));
    launch.Run(1.0);
    launch.Press("Buttons/ButtonClaim");
    ASSERT_TRUE(launch.ReachNote("vip level claimed", 5.0));
    ASSERT_TRUE(launch.ReachState(State::Race, 5.0)) << "the VIP level starts at once";
    EXPECT_TRUE(launch.Context().memory.vipRaceNow);
    EXPECT_EQ(Level(), 9);
    // The won VIP level pays three times the diamonds.
    launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
    ASSERT_TRUE(launch.ReachState(State::Won, 1.0));
    EXPECT_EQ(launch.Flow()->Reward(), 3 * GameFlow::RewardForLevel(10));
}

TEST(GameFlowTest, TheVipTileGivesTheNoAdsPresentOnce) {
    bwtest::TempFolder folder;
    Launch launch(folder, With({}, 10));
    launch.ToStartScreen();
    launch.Press("StartScreen/ButtonVipShop");
    ASSERT_TRUE(launch.ReachNote("no-ads gift", 1.0));
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing("NoAdsOffer/NoAdsPopup"); }, 8.0));
    EXPECT_EQ(Amount(), 510);
    EXPECT_TRUE(app::NoAdsGift::Granted());
    launch.Run(1.0);
    launch.Press("StartScreen/ButtonVipShop");
    launch.Run(4.0);
    EXPECT_EQ(Amount(), 510);
}

TEST(GameFlowTest, AWinLeadsThroughItsBonusScreensInTurnToTheNextLevel) {
    struct Case {
        int level;  // before the win
        std::vector<std::string> extras;
    };
    const Case cases[] = {
        {0, {}},
        {2, {"chest room"}},
        {3, {"native shop"}},
        {7, {"reward cases"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        bwtest::TempFolder folder;
        Launch launch(folder, With(c.level, 0));
        launch.ToStartScreen();
        launch.Press("StartScreen/ButtonStartGame");
        ASSERT_TRUE(launch.ReachState(State::Race, 2.0));
        launch.Scene().FindObjectOf<GameLoop>()->PlayerFinish();
        ASSERT_TRUE(launch.ReachState(State::Won, 1.0));
        EXPECT_EQ(Level(), c.level + 1);
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing("ButtonNoThanks"); }, 6.0));
        launch.Press("ButtonNoThanks");
        ASSERT_TRUE(
            launch.ReachNote("reward collected: " + std::to_string(GameFlow::RewardForLevel(c.level + 1))));
        EXPECT_EQ(Amount(), GameFlow::RewardForLevel(c.level + 1));
        for (const std::string& extra : c.extras) {
            EXPECT_TRUE(launch.ReachNote(extra, 5.0)) << extra;
        }
    }
}

TEST(GameFlowTest, RewardsGrowWithTheLevelUpToTheirCap) {
    EXPECT_EQ(GameFlow::RewardForLevel(0), 50);
    EXPECT_EQ(GameFlow::RewardForLevel(7), 120);
    EXPECT_EQ(GameFlow::RewardForLevel(std::numeric_limits<int>::max()), GameFlow::MostReward);
    EXPECT_EQ(GameFlow::RewardForLevel(std::numeric_limits<int>::min()), 0);
}

}  // namespace
