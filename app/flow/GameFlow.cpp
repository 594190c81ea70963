#include "app/flow/GameFlow.h"

#include <algorithm>

#include "app/ads/PackageScreenAds.h"
#include "app/flow/GameContext.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceProgress.h"
#include "gameplay/SwipeControl.h"
#include "package/chest_box/ChestBoxProgressPanelImpl.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/screens/FailScreenImpl.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/PauseScreenImpl.h"
#include "package/screens/StartScreenImpl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace app {

namespace Pkg = Packages::Scripts::Runtime;
using Pkg::GameState::ScreenPropertiesImpl;

struct GameFlow::Services {
    std::shared_ptr<Pkg::Sound::AudioPlayer> audio;
    std::shared_ptr<Pkg::RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<Pkg::RewardUI::DiamondFlightManagerImpl> flights;
    std::shared_ptr<Pkg::Screens::ScreenUtils::ScreenAnalytics> analytics;
    std::unique_ptr<Pkg::Screens::StartScreen::StartScreenImpl> start;
    std::unique_ptr<Pkg::Screens::GameScreen::GameScreenImpl> game;
    std::unique_ptr<Pkg::Screens::PauseScreen::PauseScreenImpl> pause;
    std::unique_ptr<Pkg::Screens::FailScreen::FailScreenImpl> fail;
    std::unique_ptr<Pkg::Screens::FinalScreen::FinalScreenImpl> final;
    bw::Subscription gameStart = 0;
    int segments = 3;
};

namespace {

// The package's screens each derive from the base screen and from their own interface, so
// they are switched through these two small helpers rather than through a common base.
template <class TScreen>
void ShowScreen(const bw::Ref<bw::SceneObject>& root, TScreen& screen) {
    if (bw::SceneObject* object = root.Get()) object->SetActive(true);
    screen.Show();
}

template <class TScreen>
void HideScreen(const bw::Ref<bw::SceneObject>& root, TScreen& screen) {
    screen.Hide();
    if (bw::SceneObject* object = root.Get()) object->SetActive(false);
}

// Adds a listener to a button that may be missing from a screen's layout.
void OnClick(bw::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

GameFlow::GameFlow() = default;
GameFlow::GameFlow(const GameFlow& other) : bw::Behaviour(other) {}
GameFlow::~GameFlow() = default;

void GameFlow::Setup(GameContext& context, ScreenSet screens) {
    _context = &context;
    _screens = std::move(screens);
}

void GameFlow::Operations(bw::OperationVisitor& ops) {
    ops("StartRace", [this] { StartRace(); });
    ops("Pause", [this] { Pause(); });
    ops("Resume", [this] { Resume(); });
    ops("RestartRace", [this] { RestartRace(); });
    ops("NextRace", [this] { NextRace(); });
}

void GameFlow::Note(const std::string& what) {
    if (_context) _context->recorder.Note(what);
    bw::Log::Info("Flow: " + what);
}

void GameFlow::After(float seconds, std::function<void()> action) {
    bw::Ref<GameFlow> self(*this);
    _screens.pending->ExecuteInSeconds(seconds, [self, action = std::move(action)] {
        if (self) action();
    });
}

std::shared_ptr<Pkg::Screens::ScreenUtils::ScreenAds> GameFlow::Ads(const std::string& placement) {
    return std::make_shared<PackageScreenAds>(*_context->ads, placement);
}

void GameFlow::BuildServices() {
    namespace RewardUI = Pkg::RewardUI;
    _services = std::make_unique<Services>();
    Services& s = *_services;
    ScreenSet::Reusable& r = _screens.reusable;
    s.audio = std::make_shared<Pkg::Sound::AudioPlayerImpl>(
        std::make_shared<Pkg::Sound::AudioSourceGetterImpl>(*r.audioController));
    s.counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
        *r.counterProvider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(*r.counterSound), s.audio);
    s.flights = std::make_shared<RewardUI::DiamondFlightManagerImpl>(
        *r.diamondProvider, std::make_shared<RewardUI::DiamondFlightSoundImpl>(*r.flightSound), s.audio);
    if (r.counterCarrier) r.counterCarrier->SetDynamicChangeableNumber(s.counter);
    if (r.flightManager) r.flightManager->SetDiamondFlightManager(s.flights);
    s.analytics = std::shared_ptr<Pkg::Screens::ScreenUtils::ScreenAnalytics>(
        _context->analytics.get(), [](auto*) {});

    s.start = std::make_unique<Pkg::Screens::StartScreen::StartScreenImpl>(*_screens.start.holder);
    s.game = std::make_unique<Pkg::Screens::GameScreen::GameScreenImpl>(*_screens.game.holder, Ads("level-skip"));
    s.pause = std::make_unique<Pkg::Screens::PauseScreen::PauseScreenImpl>(*_screens.pause.holder);
    s.fail = std::make_unique<Pkg::Screens::FailScreen::FailScreenImpl>(*_screens.fail.holder, Ads("fail"));
    s.final = std::make_unique<Pkg::Screens::FinalScreen::FinalScreenImpl>(
        *_screens.finish.holder, *_screens.pending, s.flights, s.counter, Ads("final"), s.analytics);
}

void GameFlow::OnStart() {
    if (!_context) {
        bw::Log::Error("The game flow was not set up; the scene has no flow");
        return;
    }
    BuildServices();
    WireStartScreen();
    WireGameScreen();
    WirePauseScreen();
    WireFailScreen();
    WireFinalScreen();
    _context->recorder.Watch(_screens.provider->Owner());

    bw::Ref<GameFlow> self(*this);
    ConnectRaceEvents(
        *GetScene(), [self] { if (self) self->OnRaceWon(); }, [self] { if (self) self->OnRaceLost(); });
    // The race starts with the first touch on the race's input surface, whether the player
    // pressed the start button or touched the course.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        swipe->GameStart.Subscribe([self] {
            if (self && (self->_state == State::Start || self->_state == State::Launch)) self->ShowGameScreen();
        });
    }
    UpdateLevelText();

    FlowMemory& memory = _context->memory;
    memory.launchDone = true;
    if (memory.straightIntoRace) {
        memory.straightIntoRace = false;
        StartRace();
    } else {
        EnterStart();
    }
}

void GameFlow::UpdateLevelText() {
    if (bw::Text* text = _screens.reusable.levelText.Get()) {
        text->text = "LEVEL " + std::to_string(ScreenPropertiesImpl().Level() + 1);
    }
}

void GameFlow::WireStartScreen() {
    auto& start = *_services->start;
    OnClick(start.ButtonStartGame(), [this] { StartRace(); });
}

void GameFlow::WireGameScreen() {
    auto& game = *_services->game;
    OnClick(game.ButtonPause(), [this] { Pause(); });
    OnClick(game.ButtonRestart(), [this] { RestartRace(); });
    OnClick(game.ButtonLevelSkip(), [this] {
        if (_state != State::Race) return;
        _context->ads->Show(
            [self = bw::Ref<GameFlow>(*this)] {
                if (!self) return;
                ScreenPropertiesImpl properties;
                properties.SetLevel(properties.Level() + 1);
                self->Note("level skipped");
                self->LeaveTo(false);
            },
            "level-skip");
    });
    if (auto* bar = _screens.game.progressBar.Get()) bar->SetSliderCount(_services->segments);
}

void GameFlow::WirePauseScreen() {
    auto& pause = *_services->pause;
    OnClick(pause.ButtonContinue(), [this] { Resume(); });
    OnClick(pause.ButtonRestart(), [this] {
        _services->pause->ScreenPresetsChanger().SetActivePreset(_services->pause->ScreenPresetRestart(), true, false);
        _services->pause->ShowRestartScreen();
    });
    OnClick(pause.ButtonContinueNo(), [this] {
        _services->pause->ScreenPresetsChanger().SetActivePreset(_services->pause->ScreenPresetPause(), true, false);
        _services->pause->ShowPauseScreen();
    });
    OnClick(pause.ButtonContinueYes(), [this] { RestartRace(); });
}

void GameFlow::WireFailScreen() {
    OnClick(_services->fail->TapToContinueButton(), [this] {
        if (_state != State::Lost) return;
        LeaveTo(false);
    });
}

void GameFlow::WireFinalScreen() {
    auto& final = *_services->final;
    OnClick(final.ButtonGetX(), [this] {
        if (_state != State::Won || _rewardPaid || _multiplied) return;
        _context->ads->Show(
            [self = bw::Ref<GameFlow>(*this)] {
                if (!self || self->_rewardPaid || self->_multiplied) return;
                self->_multiplied = true;
                self->_services->final->AddMultiplierReward();
                self->_reward *= RewardMultiplier;
                self->_services->final->ScreenPresetsChanger().SetActivePreset(
                    self->_services->final->ScreenPresetFinalRewardedShown(), true, false);
                self->Note("reward multiplied");
            },
            "final-multiplier");
    });
    OnClick(final.ButtonNoThanks(), [this] { CollectReward(); });
    OnClick(final.ButtonNextLevel(), [this] { CollectReward(); });
    OnClick(final.ButtonRestart(), [this] {
        if (_state != State::Won || _rewardPaid) return;
        // Playing the won level again: it does not count as won a second time.
        ScreenPropertiesImpl properties;
        properties.SetLevel(std::max(0, properties.Level() - 1));
        LeaveTo(false);
    });
}

void GameFlow::EnterStart() {
    _state = State::Start;
    ShowScreen(_screens.start.root, *_services->start);
    Note("start screen");
    // The autopilot presses start like a player who has seen the screen.
    if (_context->autoplay) After(0.8f, [this] { StartRace(); });
}

void GameFlow::StartRace() {
    if (_state != State::Start && _state != State::Launch) return;
    // The race starts as the first touch on the input surface would start it.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        bw::PointerEventData touch;
        touch.position = bw::Screen::Size() * 0.5f;
        touch.pressPosition = touch.position;
        bw::EventSystem::Execute(bw::PointerEventKind::PointerDown, swipe->Owner(), touch);
    }
    if (_state != State::Race) ShowGameScreen();
}

void GameFlow::ShowGameScreen() {
    if (_state == State::Start) HideScreen(_screens.start.root, *_services->start);
    _state = State::Race;
    ++_context->memory.races;
    ShowScreen(_screens.game.root, *_services->game);
    Note("race started");
}

void GameFlow::OnFrame() {
    if (_state != State::Race || !_services) return;
    if (const RaceProgress* progress = FindRaceProgress(*GetScene())) {
        if (auto* bar = _screens.game.progressBar.Get()) {
            bar->UpdateProgressValue(progress->Progress() * static_cast<float>(_services->segments));
        }
    }
}

void GameFlow::SetWorldPaused(bool paused) {
    // Everything but the screens, this flow and an advert on screen stands still.
    for (const auto& root : GetScene()->Roots()) {
        if (root.get() == &Owner() || root.get() == _screens.canvas.Get()) continue;
        if (root->Name() == "AdvertOverlay") continue;
        root->SetPaused(paused);
    }
}

void GameFlow::Pause() {
    if (_state != State::Race) return;
    _state = State::Paused;
    SetWorldPaused(true);
    _services->pause->ScreenPresetsChanger().SetActivePreset(_services->pause->ScreenPresetPause(), false, false);
    ShowScreen(_screens.pause.root, *_services->pause);
    _services->pause->ShowPauseScreen();
    Note("paused");
}

void GameFlow::Resume() {
    if (_state != State::Paused) return;
    _services->pause->ScreenPresetsChanger().HideActivePreset();
    HideScreen(_screens.pause.root, *_services->pause);
    SetWorldPaused(false);
    _state = State::Race;
    Note("resumed");
}

void GameFlow::TogglePause() {
    if (_state == State::Race) {
        Pause();
    } else if (_state == State::Paused) {
        Resume();
    }
}

void GameFlow::RestartRace() {
    if (_state != State::Race && _state != State::Paused) return;
    _context->memory.straightIntoRace = true;
    LeaveTo(false);
}

void GameFlow::NextRace() {
    if (_state == State::Won) CollectReward();
}

void GameFlow::OnRaceWon() {
    if (_state != State::Race) return;
    _state = State::Won;
    ++_context->memory.wins;
    Note("race won");
    UpdateLevelText();
    ScreenPropertiesImpl properties;
    _reward = RewardForLevel(properties.Level());
    _rewardPaid = false;
    _multiplied = false;
    // A moment to see the finish before the screen comes up.
    After(1.2f, [this] { ShowFinal(); });
}

void GameFlow::ShowFinal() {
    HideScreen(_screens.game.root, *_services->game);
    if (_context->autoplay) After(2.0f, [this] { CollectReward(); });
    auto& final = *_services->final;
    final.SetReward(_reward);
    final.SetMultiplier(RewardMultiplier);
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalMain(), false, false);
    ShowScreen(_screens.finish.root, final);
    // The chest box fills a step with every win; the panel shows it filling.
    ScreenPropertiesImpl properties;
    const int before = properties.ChestBoxProgress();
    const int after = std::min(100, before + ChestBoxStep);
    properties.SetChestBoxProgress(after);
    if (auto* holder = _screens.finish.chestProgress.Get(); holder && after > before) {
        auto panel = std::make_shared<Pkg::Screens::ChestBox::ChestBoxProgressPanelImpl>(*holder, *_screens.pending,
                                                                                              before);
        panel->SetProgress(static_cast<float>(after - before));
        // The panel's steps run on the scheduler; keep it alive for them.
        After(5.0f, [panel] {});
    }
}

void GameFlow::CollectReward() {
    if (_state != State::Won || _rewardPaid) return;
    _rewardPaid = true;
    auto& final = *_services->final;
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalNextClicked(), true, false);
    // The stored balance first, then the payout's flight and count-up show it arriving.
    ScreenPropertiesImpl properties;
    properties.SetAmount(properties.Amount() + _reward);
    final.ApplyReward();
    Note("reward collected: " + std::to_string(_reward));
    After(2.2f, [this] { BeginExtras(); });
}

void GameFlow::BeginExtras() {
    _state = State::Extras;
    HideScreen(_screens.finish.root, *_services->final);
    _extras.clear();
    RunNextExtra();
}

void GameFlow::RunNextExtra() {
    if (_extras.empty()) {
        LeaveTo(true);
        return;
    }
    auto next = std::move(_extras.front());
    _extras.pop_front();
    next();
}

void GameFlow::OnRaceLost() {
    if (_state != State::Race) return;
    _state = State::Lost;
    Note("race lost");
    After(1.0f, [this] {
        HideScreen(_screens.game.root, *_services->game);
        ShowScreen(_screens.fail.root, *_services->fail);
        if (_context->autoplay) After(1.5f, [this] { LeaveTo(false); });
    });
}

void GameFlow::LeaveTo(bool nextLevel) {
    if (_state == State::Leaving) return;
    _state = State::Leaving;
    SetWorldPaused(false);
    Note(nextLevel ? "next race" : "race again");
    if (bw::Engine* engine = bw::Engine::Current()) engine->Scenes().ReloadActive();
}

}  // namespace app
