#pragma once
// The daily bonus screen as a game scene holds it, rebuilt on every load of the scene "Game"
// (each load is one launch of the game), with a real settings store in a temporary folder and
// a clock the test sets. Under the canvas: the scene's diamond counter, the bonus screen
// "DailyBonus" with its background, its hidden "DailyScreen" (the panel with the controller,
// the row of five tiles, the reward view and the collect button) and the hidden chest box
// screen of the last day.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusDataWrapper.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/RewardTextView.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenLayer.h"
#include "tests/package/daily_bonus/support/PayoutParts.h"

namespace bonustest {

namespace Bonus = Packages::Scripts::Runtime::DailyBonus;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;

// The objects of the current load.
struct BonusScene {
    bw::SceneObject* canvas = nullptr;
    Bonus::DailyBonusScreen* screen = nullptr;
    bw::Image* background = nullptr;
    bw::SceneObject* dailyScreen = nullptr;
    Bonus::DailyBonusController* controller = nullptr;
    bw::AnimationController* panelAnimator = nullptr;
    std::vector<Bonus::CompletedDaysSkin*> tiles;
    bw::SceneObject* currentDayPanel = nullptr;
    Bonus::RewardTextView* reward = nullptr;
    bw::Button* collect = nullptr;
    bw::SceneObject* chestBox = nullptr;
    std::unique_ptr<bwtest::payout::DiamondCounter> counter;
};

class BonusSceneTest : public ::testing::Test {
  protected:
    static constexpr int TileCount = 5;

    void SetUp() override {
        clock.Set(bw::DateTime::FromParts(2026, 12, 23, 10, 0));
        engine.Scenes().Register("Game", [this](bw::Scene& scene) { Build(scene); });
        // The composition root's part, once the scene's creation steps have run.
        loaded = engine.Scenes().OnSceneLoaded.Subscribe([this](bw::Scene&) { s.counter->Build(); });
    }
    void TearDown() override {
        engine.Scenes().OnSceneLoaded.Unsubscribe(loaded);
        engine.Scenes().Unload();
    }

    // One launch of the game on the clock's day: the scene is built and its first frame runs.
    void Launch() {
        engine.Scenes().LoadNow("Game");
        engine.RunFrames(1);
    }
    void LaunchOn(int year, int month, int day, int hour = 10, int minute = 0) {
        clock.Set(bw::DateTime::FromParts(year, month, day, hour, minute));
        Launch();
    }

    // Runs frames until `seconds` after `start` (game time).
    void RunUntil(double start, double seconds) {
        while (bw::Time::Now() < start + seconds - 1e-9)
            engine.Frame(bw::Engine::DefaultStep);
    }

    std::string StoredJson() const {
        return Store().GetString(Bonus::DailyBonusDataWrapper::DataKeyName, "<none>");
    }
    std::string Stored(std::string_view key) const { return Store().GetString(key, "<none>"); }
    bw::SettingsStore& Store() const {
        return const_cast<bwtest::package::PackageTestEnvironment&>(env).Store();
    }

    // 1-based numbers of the tiles showing the collected overlay, and of the tile showing
    // today's background.
    std::vector<int> CompletedTiles() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < s.tiles.size(); ++i) {
            if (s.tiles[i]->completedPanel->ActiveSelf()) shown.push_back(static_cast<int>(i) + 1);
        }
        return shown;
    }
    std::vector<int> CurrentTiles() const {
        std::vector<int> current;
        for (std::size_t i = 0; i < s.tiles.size(); ++i) {
            if (s.tiles[i]->GetComponent<bw::Image>()->sprite == currentDay)
                current.push_back(static_cast<int>(i) + 1);
        }
        return current;
    }

    bwtest::package::PackageTestEnvironment env;
    bw::FixedClock& clock = env.Platform().Clock();
    bw::Engine engine;
    bw::Subscription loaded = 0;
    BonusScene s;

    // Editor values of the next load.
    bool checkTimeEveryDay = true;
    int daysForWaiting = 0;
    bool dailyScreenStartsActive = false;
    std::vector<int> crystals{20, 40, 60, 80};

    std::shared_ptr<bw::Sprite> defaultDay = std::make_shared<bw::Sprite>("DefaultDay", nullptr);
    std::shared_ptr<bw::Sprite> currentDay = std::make_shared<bw::Sprite>("CurrentDay", nullptr);

  private:
    void Build(bw::Scene& scene) {
        s = BonusScene{};
        using bwtest::payout::Rect;
        bw::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.SetLayer(bwtest::package::ScreenLayer);
        canvas.AddComponent<bw::UiRect>();
        canvas.AddComponent<bw::Canvas>();
        s.canvas = &canvas;
        bw::SceneObject& audio = scene.CreateObject("AudioController");
        s.counter = std::make_unique<bwtest::payout::DiamondCounter>(canvas, audio);
        bw::SceneObject& diamonds = scene.CreateObject("Diamonds");
        bwtest::payout::FlightParts parts(diamonds);
        auto& carrier = diamonds.AddComponent<RewardUI::DiamondFlightManagerMono>();
        carrier.SetDiamondFlightManager(parts.Build(audio));

        bw::SceneObject& root = Rect(canvas, "DailyBonus", {0, 0}, {1080, 1920}).Owner();
        s.background = &Rect(root, "Background", {0, 0}, {1080, 1920}).Owner().AddComponent<bw::Image>();
        bw::SceneObject& daily = Rect(root, "DailyScreen").Owner();
        daily.SetActive(dailyScreenStartsActive);
        s.dailyScreen = &daily;
        bw::SceneObject& panel = Rect(daily, "Panel", {0, 0}, {900, 1200}).Owner();
        s.panelAnimator = &panel.AddComponent<bw::AnimationController>();
        s.panelAnimator->SetController(bw::AnimatorBuilder("DailyBonusPanel")
                                           .Trigger("ShowDailyBonusTrigger")
                                           .Trigger("HideDailyBonusTrigger")
                                           .State("Idle")
                                           .Build());
        bw::SceneObject& row = Rect(panel, "Days", {0, 300}, {900, 200}).Owner();
        auto& days = row.AddComponent<Bonus::DaysInfoView>();
        for (int i = 0; i < TileCount; ++i) {
            bw::SceneObject& tileObject =
                Rect(row, "Day" + std::to_string(i + 1), {-360.0f + 180.0f * static_cast<float>(i), 0})
                    .Owner();
            tileObject.AddComponent<bw::Image>().sprite = defaultDay;
            auto& tile = tileObject.AddComponent<Bonus::CompletedDaysSkin>();
            bw::SceneObject& overlay = Rect(tileObject, "Completed").Owner();
            overlay.SetActive(false);
            tile.completedPanel = &overlay;
            tile.defaultDayBackground = defaultDay;
            tile.currentDayBackground = currentDay;
            tile.diamondFlightManager = &carrier;
            days.daysSprites.emplace_back(tileObject);
            s.tiles.push_back(&tile);
        }
        s.currentDayPanel = &Rect(panel, "CurrentDay", {0, 0}).Owner();
        bw::SceneObject& rewardObject = Rect(panel, "Reward", {0, -200}).Owner();
        s.reward = &rewardObject.AddComponent<Bonus::RewardTextView>();
        s.reward->rewardCrystalsCount = &Rect(rewardObject, "Count").Owner().AddComponent<bw::Text>();
        s.reward->defaultRewardPanel = &Rect(rewardObject, "DefaultReward").Owner();
        s.reward->finalRewardPanel = &Rect(rewardObject, "FinalReward").Owner();
        s.reward->defaultRewardPanel->SetActive(false);
        s.reward->finalRewardPanel->SetActive(false);
        bw::UiRect& collectRect = Rect(panel, "Collect", {0, -450}, {300, 120});
        collectRect.Owner().AddComponent<bw::Image>();
        s.collect = &collectRect.Owner().AddComponent<bw::Button>();
        s.collect->onClick.AddCall(panel, "GiveOutBonus");

        s.chestBox = &Rect(canvas, "DailyChestBox").Owner();
        s.chestBox->SetActive(false);

        s.controller = &panel.AddComponent<Bonus::DailyBonusController>();
        s.controller->crystalsAmount = crystals;
        s.controller->dailyScreen = &daily;
        s.controller->dailyChestBoxScreen = s.chestBox;
        s.controller->currentDayPanel = s.currentDayPanel;

        // The screen finds the panel and the row in its tree.
        s.screen = &root.AddComponent<Bonus::DailyBonusScreen>();
        s.screen->checkTimeEveryDay = checkTimeEveryDay;
        s.screen->daysForWaiting = daysForWaiting;
        s.screen->backgroundPanel = s.background;
    }
};

}  // namespace bonustest
