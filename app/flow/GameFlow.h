#pragma once
// The game's flow through one load of the game scene: the launch, the start screen, the race
// with its game screen, pause and the two ends (final screen after a win, fail screen after
// drowning), the screens after a win, and the reload into the next race.
//
//     launch ─▶ start ─▶ race ─┬─▶ won ─▶ extras ─▶ (reload) next race
//                ▲     ▲  │    └─▶ lost ─▶ (reload) same race
//                │     └ paused
//
// Every visit on the way is a step (FlowStep.h): the launch is the list loading, consent,
// daily bonus; the start screen's tiles open its windows; the screens after a win are the list
// chest box, chest room, native shop, missions, popups. One stage (StepStage.h) opens them, one
// at a time. README.md shows the whole flow as a diagram.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/flow/StepStage.h"
#include "app/screens/ScreenSet.h"
#include "platform/core/Behaviour.h"

namespace app {

struct GameContext;
struct FlowServices;
struct FlowScreens;
class FlowStep;
class LoadingStep;
class ConsentStep;
class DailyBonusStep;
class SettingsStep;
class WindowStep;
class StorageStep;
class NativeShopStep;
class MissionsStep;
class ChestRoomStep;
class ChestBoxStep;
class VipOfferStep;
class NoAdsGiftStep;
class RateUsStep;
class PopupsStep;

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
    // The diamond reward of the race just won (the multiplier included once it is earned).
    int Reward() const { return _reward; }
    // The step open now (a window, a screen of the launch or after a win); nullptr for none.
    const FlowStep* OpenStep() const { return _stage.Current(); }

    // What the flow's buttons do, also callable by name (e.g. from the developer overlay).
    void StartRace();
    void Pause();
    void Resume();
    // Esc or the back key: pause during the race, continue when paused.
    void TogglePause();
    void RestartRace();
    // The HUD's restart: the race pauses and asks first, as the pause screen's Restart does.
    void AskRestart();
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
    // Percent the chest box fills with every win.
    static constexpr int ChestBoxProgressStep = 20;

  private:
    void BuildServices();
    void BuildSteps();
    void WireStartScreen();
    void WireGameScreen();
    void WirePauseScreen();
    void WireFailScreen();
    void WireFinalScreen();
    // Buttons switched off for want of diamonds say so when tapped.
    void WireRefusedTaps();
    void EnterStart();
    // Opens a window over the start screen (refused while another is open).
    bool OpenWindow(FlowStep& step);
    void WindowClosed();
    void ShowGameScreen();
    void SkipLevel();
    void OnRaceWon();
    void OnRaceLost();
    void ShowFinal();
    // Stores the reward and flies it into the counter, once per won race.
    bool PayReward();
    void CollectReward();
    void ReplayLevel();
    void BeginExtras();
    void LeaveTo(bool nextLevel);
    void SetWorldPaused(bool paused);
    // The race's input surface takes touches on the start screen (with no window open) and
    // during the race, and nowhere else.
    void ArmRaceSurface();
    void UpdateLevelText();
    void After(float seconds, std::function<void()> action);
    void Note(const std::string& what);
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
    std::unique_ptr<FlowScreens> _screensImpl;
    StepStage _stage;

    std::unique_ptr<LoadingStep> _loading;
    std::unique_ptr<ConsentStep> _consent;
    std::unique_ptr<DailyBonusStep> _dailyBonus;
    std::unique_ptr<SettingsStep> _settings;
    std::unique_ptr<WindowStep> _store;
    std::unique_ptr<StorageStep> _storage;
    std::unique_ptr<NativeShopStep> _offers;
    std::unique_ptr<NativeShopStep> _nativeShopAfterWin;
    std::unique_ptr<MissionsStep> _missions;
    std::unique_ptr<ChestRoomStep> _chestRoomForAdvert;
    std::unique_ptr<ChestRoomStep> _chestRoomAfterWin;
    std::unique_ptr<ChestBoxStep> _chestBox;
    std::unique_ptr<VipOfferStep> _vip;
    std::unique_ptr<NoAdsGiftStep> _noAds;
    std::unique_ptr<RateUsStep> _rateUs;
    std::unique_ptr<PopupsStep> _popups;

    State _state = State::Launch;
    int _reward = 0;
    bool _rewardPaid = false;
    bool _multiplied = false;
    // The level skip's advert is on, the race standing still under it.
    bool _skipAdvert = false;
    // The restart question was asked from the race's HUD: "No" goes back to the race.
    bool _restartAskedInRace = false;
};

}  // namespace app
