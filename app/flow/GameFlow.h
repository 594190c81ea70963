#pragma once
// The game's flow through one load of the game scene: the start screen, the race with its
// game screen, pause and the two ends (final screen after a win, fail screen after drowning),
// the rewards and bonus screens after a win, and the reload into the next race.
//
//     launch ─▶ start ─▶ race ─┬─▶ won ─▶ extras ─▶ (reload) next race
//                ▲     ▲  │    └─▶ lost ─▶ (reload) same race
//                │     └ paused
// README.md shows the whole flow as a diagram.

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/screens/ScreenSet.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime {
namespace Screens::StartScreen {
class StartScreenImpl;
}
namespace Screens::GameScreen {
class GameScreenImpl;
}
namespace Screens::PauseScreen {
class PauseScreenImpl;
}
namespace Screens::FailScreen {
class FailScreenImpl;
}
namespace Screens::FinalScreen {
class FinalScreenImpl;
}
namespace Screens::ScreenUtils {
class ScreenAds;
}
namespace Sound {
class AudioPlayer;
}
namespace RewardUI {
class DynamicChangeableNumberImpl;
class DiamondFlightManagerImpl;
}  // namespace RewardUI
namespace Store {
class ProductsContainer;
}
}  // namespace Packages::Scripts::Runtime

namespace app {

struct GameContext;
struct FlowServices;
class LaunchSequence;
class SettingsWindow;
class ChestBoxVisit;
class ChestRoomVisit;
class RateUsPopup;
class ShopWindows;
class MissionsWindow;
class DailyBonusVisit;
class VipOffer;
class NoAdsGift;

class GameFlow : public bw::Behaviour {
    BW_COMPONENT(GameFlow)
  public:
    enum class State { Launch, Start, Race, Paused, Won, Lost, Extras, Leaving };

    GameFlow();
    GameFlow(const GameFlow& other);
    ~GameFlow() override;

    // Given by the scene builder before the creation steps run.
    void Setup(GameContext& context, ScreenSet screens);

    State CurrentState() const { return _state; }
    // The diamond reward of the race just won (before any multiplier).
    int Reward() const { return _reward; }

    // What the flow's buttons do, also callable by name (e.g. from the developer overlay).
    void StartRace();
    void Pause();
    void Resume();
    // Esc or the back key: pause during the race, continue when paused.
    void TogglePause();
    void RestartRace();
    void NextRace();

    void OnStart() override;
    void OnFrame() override;
    void Operations(bw::OperationVisitor& ops) override;

    // Race rewards: 50 diamonds and 10 more for every level won so far.
    // Capped at MostReward, so that no level, however high, overflows the balance.
    static constexpr int MostReward = 1000000;
    static int RewardForLevel(int level) {
        return static_cast<int>(
            std::clamp(50 + 10 * static_cast<long long>(level), 0LL, static_cast<long long>(MostReward)));
    }
    static constexpr int RewardMultiplier = 3;
    static constexpr int ChestBoxStep = 20;

  private:
    struct Screens;
    void BuildServices();
    void WireStartScreen();
    void WireGameScreen();
    void WirePauseScreen();
    void WireFailScreen();
    void WireFinalScreen();
    void EnterStart();
    void ShowGameScreen();
    void OnRaceWon();
    void OnRaceLost();
    void ShowFinal();
    void CollectReward();
    void BeginExtras();
    void RunNextExtra();
    void LeaveTo(bool nextLevel);
    void SetWorldPaused(bool paused);
    void UpdateLevelText();
    void After(float seconds, std::function<void()> action);
    void Note(const std::string& what);
    void OpenSettings();
    // Whether a window over the start screen (settings, shops, missions, offers) is open.
    bool StartWindowOpen() const;
    // Runs `open` from a start-screen tile when no other window is open.
    void FromStartScreen(const std::function<void()>& open);
    void OfferVipLevel();
    // Whether the VIP level can be offered before `level`: its turn, not raced already in this
    // load, and a bonus course to race.
    bool VipLevelOffered(int level) const;
    void ClaimVipLevel();
    // A rumble when the player has haptics on and the device has one.
    void Rumble(float strength, int milliseconds);

    GameContext* _context = nullptr;
    ScreenSet _screens;
    std::unique_ptr<FlowServices> _services;
    std::unique_ptr<Screens> _screensImpl;
    std::unique_ptr<LaunchSequence> _launch;
    std::unique_ptr<SettingsWindow> _settings;
    std::unique_ptr<ChestBoxVisit> _chestBox;
    std::unique_ptr<ChestRoomVisit> _chestRoom;
    std::shared_ptr<RateUsPopup> _rateUs;
    std::unique_ptr<ShopWindows> _shops;
    std::unique_ptr<MissionsWindow> _missions;
    std::unique_ptr<DailyBonusVisit> _dailyBonus;
    std::unique_ptr<VipOffer> _vip;
    std::unique_ptr<NoAdsGift> _noAds;
    State _state = State::Launch;
    int _reward = 0;
    bool _rewardPaid = false;
    bool _multiplied = false;
    std::deque<std::function<void()>> _extras;
};

}  // namespace app
