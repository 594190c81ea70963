/*
 * Runs one load of the game scene as a state machine: launch, start screen, race, pause, win or
 * loss, extras and the reload. OnStart builds the services and windows, wires the buttons and race
 * events, then goes either through the launch sequence or straight into a race. Handlers check
 * _state before they act, so a late click or a repeated event usually falls through without
 * effect. Delayed steps go through After, and the steps after a win form a queue in which each one
 * calls the next. What must outlive the reload is kept in the context's FlowMemory or in the
 * stored screen properties, never in this object.
 */
#include "app/flow/GameFlow.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/flow/BonusVisits.h"
#include "app/flow/DailyBonusVisit.h"
#include "app/flow/FlowServices.h"
#include "app/flow/GameContext.h"
#include "app/flow/LaunchSequence.h"
#include "app/flow/MissionProgress.h"
#include "app/flow/MissionsWindow.h"
#include "app/flow/NoAdsGift.h"
#include "app/flow/RateUsPopup.h"
#include "app/flow/SettingsWindow.h"
#include "app/flow/ShopWindows.h"
#include "app/flow/VipOffer.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceProgress.h"
#include "app/race/RaceScene.h"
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
#include "package/screens/PopupResolverImpl.h"
#include "package/screens/StartScreenImpl.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace app {

namespace Pkg = Packages::Scripts::Runtime;
using Pkg::GameState::ScreenPropertiesImpl;

// Holds the screen implementations behind a pointer, so that the header can do with forward
// declarations of the package's classes.
struct GameFlow::Screens {
    std::unique_ptr<Pkg::Screens::StartScreen::StartScreenImpl> start;
    std::unique_ptr<Pkg::Screens::GameScreen::GameScreenImpl> game;
    std::unique_ptr<Pkg::Screens::PauseScreen::PauseScreenImpl> pause;
    std::unique_ptr<Pkg::Screens::FailScreen::FailScreenImpl> fail;
    std::unique_ptr<Pkg::Screens::FinalScreen::FinalScreenImpl> final;
    bw::Subscription gameStart = 0;
    // Used twice, and both uses must agree: as the slider count given to the progress bar and as
    // the factor that scales the race's progress in OnFrame.
    int segments = 3;
};

// The constructors and the destructor are defined here because the unique_ptr members point to
// types the header only declares; destroying them needs the complete types.
GameFlow::GameFlow() = default;
// A copy takes over the base part only. Its context is null and its windows are empty, so it needs
// its own Setup before OnStart, or OnStart logs an error and stops.
GameFlow::GameFlow(const GameFlow& other) : bw::Behaviour(other) {}
GameFlow::~GameFlow() = default;

// Keeps only the address of the context, which must therefore outlive this flow. It has to run
// before OnStart, which gives up without a context.
void GameFlow::Setup(GameContext& context, ScreenSet screens) {
    _context = &context;
    _screens = std::move(screens);
}

// The names lead to the same methods the buttons use, so their state checks apply here too:
// "Resume" during a race, for example, does nothing.
void GameFlow::Operations(bw::OperationVisitor& ops) {
    ops("StartRace", [this] { StartRace(); });
    ops("Pause", [this] { Pause(); });
    ops("Resume", [this] { Resume(); });
    ops("RestartRace", [this] { RestartRace(); });
    ops("NextRace", [this] { NextRace(); });
}

void GameFlow::Note(const std::string& what) {
    _services->Note(what);
}

// The action is dropped if the flow is gone when the time is up, for instance after a reload. That
// is why callers may capture a plain this. The state is not checked here, so an action that
// depends on it must check for itself, as CollectReward and StartRace do.
void GameFlow::After(float seconds, std::function<void()> action) {
    bw::Ref<GameFlow> self(*this);
    _services->After(seconds, [self, action = std::move(action)] {
        if (self) action();
    });
}

// The order matters: the audio player goes into the counter and the flights, these go into the
// service bundle, and the windows at the end take a reference to that bundle. Moving a window
// above the bundle would dereference a null _services.
void GameFlow::BuildServices() {
    namespace RewardUI = Pkg::RewardUI;
    ScreenSet::Reusable& r = _screens.reusable;
    auto audio = std::make_shared<Pkg::Sound::AudioPlayerImpl>(
        std::make_shared<Pkg::Sound::AudioSourceGetterImpl>(*r.audioController));
    auto counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
        *r.counterProvider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(*r.counterSound),
        audio);
    auto flights = std::make_shared<RewardUI::DiamondFlightManagerImpl>(
        *r.diamondProvider, std::make_shared<RewardUI::DiamondFlightSoundImpl>(*r.flightSound), audio);
    // The scene's carriers get the same counter and flight manager as the final screen below, so
    // both work on one shared object. A scene without a carrier is accepted.
    if (r.counterCarrier) r.counterCarrier->SetDynamicChangeableNumber(counter);
    if (r.flightManager) r.flightManager->SetDiamondFlightManager(flights);
    // The sink lives as long as the run; the screens only borrow it.
    auto analytics =
        std::shared_ptr<Pkg::Screens::ScreenUtils::ScreenAnalytics>(_context->analytics.get(), [](auto*) {});
    _services.reset(new FlowServices{
        *_context, _screens, audio, counter, flights, analytics,
        bw::Ref<Pkg::Store::ProductsContainer>(GetScene()->FindObjectOf<Pkg::Store::ProductsContainer>())});

    _screensImpl = std::make_unique<Screens>();
    Screens& s = *_screensImpl;
    s.start = std::make_unique<Pkg::Screens::StartScreen::StartScreenImpl>(*_screens.start.holder);
    s.game = std::make_unique<Pkg::Screens::GameScreen::GameScreenImpl>(*_screens.game.holder,
                                                                        _services->Ads("level-skip"));
    s.pause = std::make_unique<Pkg::Screens::PauseScreen::PauseScreenImpl>(*_screens.pause.holder);
    s.fail = std::make_unique<Pkg::Screens::FailScreen::FailScreenImpl>(*_screens.fail.holder,
                                                                        _services->Ads("fail"));
    s.final = std::make_unique<Pkg::Screens::FinalScreen::FinalScreenImpl>(
        *_screens.finish.holder, *_screens.pending, flights, counter, _services->Ads("final"), analytics);

    _launch = std::make_unique<LaunchSequence>(*_services);
    // The settings can show the consent window again through the launch sequence. _launch is
    // looked up when the callback runs, not while the settings window is being built.
    _settings = std::make_unique<SettingsWindow>(
        *_services, [this](std::function<void()> done) { _launch->ShowConsent(std::move(done)); });
    _shops = std::make_unique<ShopWindows>(*_services);
    _missions = std::make_unique<MissionsWindow>(*_services);
    _noAds = std::make_unique<NoAdsGift>(*_services);
    bw::Ref<GameFlow> self(*this);
    // The first callback claims the level, the second notes that the offer closed. Claiming moves
    // the state to Leaving, so a close reported after it is not noted.
    _vip = std::make_unique<VipOffer>(
        *_services,
        [self] {
            if (self) self->ClaimVipLevel();
        },
        [self] {
            if (self && self->_state == State::Start) self->Note("vip offer closed");
        });
}

// Wiring comes before the choice of where to start, because going straight into a race already
// needs the screens, the race events and the GameStart subscription.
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
        *GetScene(),
        [self] {
            if (self) self->OnRaceWon();
        },
        [self] {
            if (self) self->OnRaceLost();
        });
    // The race starts with the first touch on the race's input surface, whether the player
    // pressed the start button or touched the course.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        // Launch is accepted as well as Start, so a touch on the course can begin the race before
        // the start screen is up. In any other state the signal is ignored, which keeps a race
        // from being counted twice.
        swipe->GameStart.Subscribe([self] {
            if (self && (self->_state == State::Start || self->_state == State::Launch))
                self->ShowGameScreen();
        });
    }
    UpdateLevelText();
    MissionProgress::MirrorLevel();
    MissionProgress::Attach(*GetScene());

    FlowMemory& memory = _context->memory;
    // Read before the flag is set on the next line. The memory lasts the whole run, so only the
    // first load sees it unset.
    const bool firstLoadOfLaunch = !memory.launchDone;
    memory.launchDone = true;
    // A one-time request left by RestartRace or ClaimVipLevel before the reload. It is cleared at
    // once, or each later load would skip the start screen too. The state must be Start first,
    // because StartRace returns from any other.
    if (memory.straightIntoRace) {
        memory.straightIntoRace = false;
        _state = State::Start;
        StartRace();
        return;
    }
    _state = State::Launch;
    // Later loads of the same run go from the launch sequence to the start screen. The first one
    // puts the daily bonus visit in between, and EnterStart then runs from that visit's callback.
    _launch->Run(firstLoadOfLaunch, [self, firstLoadOfLaunch] {
        if (!self) return;
        if (!firstLoadOfLaunch) {
            self->EnterStart();
            return;
        }
        // Coming back on a new day: the daily bonus before the start screen.
        self->_dailyBonus = std::make_unique<DailyBonusVisit>(*self->_services, [self] {
            if (self) self->EnterStart();
        });
        self->_dailyBonus->Show();
    });
}

void GameFlow::UpdateLevelText() {
    bw::Text* shown = _screens.reusable.levelText.Get();
    if (!shown) return;
    // The race's own level label (its text and the stored "Level") is what the screens'
    // shared label shows; the race's copy steps aside so that the number shows once.
    bw::SceneObject* raceLabel = GetScene()->Find(RaceSceneNames::LevelLabel);
    bw::Text* raceText = raceLabel ? raceLabel->GetComponentInChildren<bw::Text>() : nullptr;
    std::string text = raceText ? raceText->text : "Level " + std::to_string(ScreenPropertiesImpl().Level());
    if (raceText) {
        // After a win the stored level has moved on; the label is rebuilt from its authored text.
        const std::size_t space = text.rfind(' ');
        // Only what follows the last space is replaced: with a stored level of 5, "Level 4" keeps
        // "Level " and becomes "Level 5", shown as "LEVEL 5". A text without a space keeps its
        // wording.
        if (space != std::string::npos)
            text = text.substr(0, space + 1) + std::to_string(ScreenPropertiesImpl().Level());
        raceLabel->SetActive(false);
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes beyond ASCII.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    shown->text = text;
}

// The start button calls StartRace, which has its own checks. The other buttons go through
// FromStartScreen, so two of these windows are not opened on top of each other.
void GameFlow::WireStartScreen() {
    auto& start = *_screensImpl->start;
    OnClick(start.ButtonStartGame(), [this] { StartRace(); });
    OnClick(start.ButtonSettings(), [this] { OpenSettings(); });
    OnClick(start.ButtonDailyMissions(), [this] { FromStartScreen([this] { _missions->Open({}); }); });
    OnClick(start.ButtonVipShop(), [this] {
        FromStartScreen([this] {
            // The tile has two uses: while a VIP level is on offer it opens that offer, otherwise
            // it tries the no-adverts gift, and a refused gift only leaves a note.
            if (VipLevelOffered(ScreenPropertiesImpl().Level())) {
                _vip->Show();
            } else if (!_noAds->Grant({})) {
                Note("vip already granted");
            }
        });
    });
    ScreenSet::Start& tiles = _screens.start;
    OnClick(tiles.buttonShop.Get(), [this] { FromStartScreen([this] { _shops->OpenStore({}); }); });
    OnClick(tiles.buttonStorage.Get(), [this] { FromStartScreen([this] { _shops->OpenStorage({}); }); });
    OnClick(tiles.buttonNativeShop.Get(),
            [this] { FromStartScreen([this] { _shops->OpenNativeShop(0, {}); }); });
    // The chest room outside its turn costs an advert.
    OnClick(tiles.buttonChestRoom.Get(), [this] {
        FromStartScreen([this] {
            _services->Ads("chest-room-tile")->ActionAfterReward([self = bw::Ref<GameFlow>(*this)] {
                // The reward comes some time after the click. By then the flow may be gone, the
                // race may have started or another window may be open, so the checks made at the
                // click are repeated.
                if (!self || self->_state != State::Start || self->StartWindowOpen()) return;
                self->_chestRoom = std::make_unique<ChestRoomVisit>(*self->_services, [] {});
                self->_chestRoom->Show();
            });
        });
    });
}

// An advert on screen counts as a window as well. The chest room is judged by whether its root
// object is active, because the visit object stays in _chestRoom after it has been shown.
bool GameFlow::StartWindowOpen() const {
    const bw::SceneObject* room = _screens.chestRoom.root.Get();
    return _context->ads->IsShowing() || (_settings && _settings->IsOpen()) ||
           (_shops && _shops->AnyOpen()) || (_missions && _missions->IsOpen()) || (_vip && _vip->IsOpen()) ||
           (_noAds && _noAds->IsOpen()) || (room && room->ActiveSelf());
}

// A click that comes at the wrong moment is dropped, not kept for later. The action runs before
// this returns, so the reference to it is not stored.
void GameFlow::FromStartScreen(const std::function<void()>& open) {
    if (_state != State::Start || StartWindowOpen()) return;
    open();
}

void GameFlow::OpenSettings() {
    FromStartScreen([this] { _settings->Open([] {}); });
}

// Offers a level by itself once per run: the level is remembered in the memory shared by all
// loads, so coming back to the start screen at the same level stays quiet. The VIP tile does not
// consult this memory and can open the offer again.
void GameFlow::OfferVipLevel() {
    const int level = ScreenPropertiesImpl().Level();
    FlowMemory& memory = _context->memory;
    if (!VipLevelOffered(level) || memory.vipOfferedLevel == level) return;
    memory.vipOfferedLevel = level;
    _vip->Show();
}

bool GameFlow::VipLevelOffered(int level) const {
    return VipOffer::Due(level) && !_context->memory.vipRaceNow && !_context->race.bonusCourses.empty() &&
           _vip->Available();
}

// Both flags must be set before LeaveTo, since they are the only trace of the claim that the next
// load finds.
void GameFlow::ClaimVipLevel() {
    if (_state != State::Start) return;
    _context->memory.vipRaceNext = true;
    _context->memory.straightIntoRace = true;
    LeaveTo(false);
}

void GameFlow::WireGameScreen() {
    auto& game = *_screensImpl->game;
    OnClick(game.ButtonPause(), [this] { Pause(); });
    OnClick(game.ButtonRestart(), [this] { RestartRace(); });
    OnClick(game.ButtonLevelSkip(), [this] {
        // A skip goes straight to the reload: no reward is paid and the extras after a win do not
        // run.
        if (_state != State::Race) return;
        _context->ads->Show(
            [self = bw::Ref<GameFlow>(*this)] {
                if (!self) return;
                ScreenPropertiesImpl properties;
                const int level = properties.Level();
                // At the largest int the level stays where it is, since adding one would overflow.
                if (level < std::numeric_limits<int>::max()) properties.SetLevel(level + 1);
                self->Note("level skipped");
                self->LeaveTo(false);
            },
            "level-skip");
    });
    if (auto* bar = _screens.game.progressBar.Get()) bar->SetSliderCount(_screensImpl->segments);
}

void GameFlow::WirePauseScreen() {
    auto& pause = *_screensImpl->pause;
    OnClick(pause.ButtonContinue(), [this] { Resume(); });
    // Restart asks first. This button swaps the pause view for the question, "no" swaps it back
    // and "yes" restarts. The state stays Paused meanwhile, which RestartRace accepts.
    OnClick(pause.ButtonRestart(), [this] {
        _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(
            _screensImpl->pause->ScreenPresetRestart(), true, false);
        _screensImpl->pause->ShowRestartScreen();
    });
    OnClick(pause.ButtonContinueNo(), [this] {
        _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(_screensImpl->pause->ScreenPresetPause(),
                                                                    true, false);
        _screensImpl->pause->ShowPauseScreen();
    });
    OnClick(pause.ButtonContinueYes(), [this] { RestartRace(); });
}

void GameFlow::WireFailScreen() {
    OnClick(_screensImpl->fail->TapToContinueButton(), [this] {
        // Nothing here asks for a straight start, so after a loss the next load passes through the
        // launch sequence to the start screen.
        if (_state != State::Lost) return;
        LeaveTo(false);
    });
}

void GameFlow::WireFinalScreen() {
    auto& final = *_screensImpl->final;
    OnClick(final.ButtonGetX(), [this] {
        if (_state != State::Won || _rewardPaid || _multiplied) return;
        _context->ads->Show(
            [self = bw::Ref<GameFlow>(*this)] {
                // Checked again after the advert, because the reward may have been paid while it
                // ran. Multiplying then would change the shown sum but not the balance.
                if (!self || self->_rewardPaid || self->_multiplied) return;
                self->_multiplied = true;
                self->_screensImpl->final->AddMultiplierReward();
                // From here _reward holds the multiplied sum, which is what CollectReward pays: 90
                // becomes 270. It must stay in step with the sum on the screen, raised just above.
                self->_reward *= RewardMultiplier;
                self->_screensImpl->final->ScreenPresetsChanger().SetActivePreset(
                    self->_screensImpl->final->ScreenPresetFinalRewardedShown(), true, false);
                self->Note("reward multiplied");
            },
            "final-multiplier");
    });
    // Both buttons pay out and move on; _rewardPaid turns the second press into nothing.
    OnClick(final.ButtonNoThanks(), [this] { CollectReward(); });
    OnClick(final.ButtonNextLevel(), [this] { CollectReward(); });
    OnClick(final.ButtonRestart(), [this] {
        if (_state != State::Won || _rewardPaid) return;
        // Playing the won level again: it does not count as won a second time.
        ScreenPropertiesImpl properties;
        // The stored level already counts the win, so it goes back by one, from 5 to 4, and never
        // below 0. No reward is paid on this way out.
        properties.SetLevel(std::max(0, properties.Level() - 1));
        LeaveTo(false);
    });
}

// The state is set first because the VIP offer's claim and StartRace both insist on Start. The
// offer opens before the autopilot's timer is set, so the autopilot finds it open and waits.
void GameFlow::EnterStart() {
    _state = State::Start;
    ShowScreen(_screens.start.root, *_screensImpl->start);
    Note("start screen");
    OfferVipLevel();
    // The autopilot presses start like a player who has seen the screen.
    if (_context->autoplay) After(0.8f, [this] { StartRace(); });
}

void GameFlow::StartRace() {
    if (_state != State::Start) return;
    if (StartWindowOpen()) {
        // The autopilot waits for the window over the start screen to close.
        if (_context->autoplay) After(0.8f, [this] { StartRace(); });
        return;
    }
    // The race starts as the first touch on the input surface would start it.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        // A made-up press in the middle of the screen. If the race answers it with GameStart, the
        // subscription from OnStart calls ShowGameScreen during this call.
        bw::PointerEventData touch;
        touch.position = bw::Screen::Size() * 0.5f;
        touch.pressPosition = touch.position;
        bw::EventSystem::Execute(bw::PointerEventKind::PointerDown, swipe->Owner(), touch);
    }
    // The fallback when there is no input surface or the press raised no signal. Without the
    // check, a race started by the press would be counted and reported a second time.
    if (_state != State::Race) ShowGameScreen();
}

// Reached from Launch too, when a touch comes early; the start screen is hidden only if the flow
// had got as far as showing it or was sent past it.
void GameFlow::ShowGameScreen() {
    if (_state == State::Start) HideScreen(_screens.start.root, *_screensImpl->start);
    _state = State::Race;
    ++_context->memory.races;
    MissionProgress::Report(MissionProgress::RacesStarted);
    ShowScreen(_screens.game.root, *_screensImpl->game);
    Note("race started");
}

void GameFlow::OnFrame() {
    if (_state != State::Race || !_services) return;
    if (const RaceProgress* progress = FindRaceProgress(*GetScene())) {
        if (auto* bar = _screens.game.progressBar.Get()) {
            // The bar counts in segments, so with 3 of them a progress of 0.5 is passed as 1.5.
            bar->UpdateProgressValue(progress->Progress() * static_cast<float>(_screensImpl->segments));
        }
    }
}

// Only root objects are compared and paused, so the flow and the canvas must themselves be roots
// to be left running.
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
    // Chosen before the screen is shown, so that it opens on the pause view even if the restart
    // question was the last thing on it.
    _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(_screensImpl->pause->ScreenPresetPause(),
                                                                false, false);
    ShowScreen(_screens.pause.root, *_screensImpl->pause);
    _screensImpl->pause->ShowPauseScreen();
    Note("paused");
}

void GameFlow::Resume() {
    if (_state != State::Paused) return;
    _screensImpl->pause->ScreenPresetsChanger().HideActivePreset();
    HideScreen(_screens.pause.root, *_screensImpl->pause);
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
    // Makes the next load skip the launch and the start screen. The stored level is untouched, so
    // the same one is raced again.
    _context->memory.straightIntoRace = true;
    LeaveTo(false);
}

void GameFlow::NextRace() {
    if (_state == State::Won) CollectReward();
}

void GameFlow::Rumble(float strength, int milliseconds) {
    if (_context->rumble && ScreenPropertiesImpl().IsHaptic()) _context->rumble(strength, milliseconds);
}

void GameFlow::OnRaceWon() {
    if (_state != State::Race) return;
    _state = State::Won;
    Rumble(0.6f, 180);
    ++_context->memory.wins;
    Note("race won");
    UpdateLevelText();
    MissionProgress::MirrorLevel();
    MissionProgress::Report(MissionProgress::LevelsWon);
    ScreenPropertiesImpl properties;
    // The reward is 50 plus 10 for each level won: a stored level of 4 gives 90, and 100000 would
    // give 1000050 but is held at 1000000. The VIP factor is applied after that cap.
    _reward = RewardForLevel(properties.Level());
    if (_context->memory.vipRaceNow) _reward *= VipOffer::RewardFactor;
    ShopWindows::CountWin();
    // Both flags are reset before the final screen appears, since its buttons and CollectReward
    // rely on them.
    _rewardPaid = false;
    _multiplied = false;
    // A moment to see the finish before the screen comes up.
    After(1.2f, [this] { ShowFinal(); });
}

void GameFlow::ShowFinal() {
    HideScreen(_screens.game.root, *_screensImpl->game);
    if (_context->autoplay) After(2.0f, [this] { CollectReward(); });
    auto& final = *_screensImpl->final;
    final.SetReward(_reward);
    final.SetMultiplier(RewardMultiplier);
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalMain(), false, false);
    ShowScreen(_screens.finish.root, final);
    // The chest box fills a step with every win; the panel shows it filling.
    ScreenPropertiesImpl properties;
    const int before = properties.ChestBoxProgress();
    // The box moves by 20 and stops at 100: 60 becomes 80, 90 becomes 100. At 100 there is no step
    // left, so no panel is made. The new value is stored before the panel animates, so leaving
    // early loses nothing.
    const int after = std::min(100, before + ChestBoxStep);
    properties.SetChestBoxProgress(after);
    if (auto* holder = _screens.finish.chestProgress.Get(); holder && after > before) {
        auto panel = std::make_shared<Pkg::Screens::ChestBox::ChestBoxProgressPanelImpl>(
            *holder, *_screens.pending, before);
        panel->SetProgress(static_cast<float>(after - before));
        // The panel's steps run on the scheduler; keep it alive for them.
        After(5.0f, [panel] {});
    }
}

void GameFlow::CollectReward() {
    if (_state != State::Won || _rewardPaid) return;
    // Set before anything is paid. The state stays Won for another 2.2 seconds, so this flag alone
    // blocks a second payout, a late multiplier or a restart in that time.
    _rewardPaid = true;
    auto& final = *_screensImpl->final;
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalNextClicked(), true, false);
    // The stored balance first, then the payout's flight and count-up show it arriving.
    ScreenPropertiesImpl properties;
    // A balance at the top of the int range stays there instead of wrapping round.
    properties.SetAmount(static_cast<int>(std::min<long long>(
        static_cast<long long>(properties.Amount()) + _reward, std::numeric_limits<int>::max())));
    final.ApplyReward();
    MissionProgress::Report(MissionProgress::DiamondsEarned, _reward);
    Note("reward collected: " + std::to_string(_reward));
    // Leaves the payout's animation some time, because BeginExtras hides the final screen.
    After(2.2f, [this] { BeginExtras(); });
}

// Decides now, from the level just stored, which steps are due and queues them in the order they
// will appear. Each gets the same next callback and must call it when done, or the flow stays in
// Extras and never reloads.
void GameFlow::BeginExtras() {
    _state = State::Extras;
    HideScreen(_screens.finish.root, *_screensImpl->final);
    _extras.clear();
    bw::Ref<GameFlow> self(*this);
    auto next = [self] {
        if (self) self->RunNextExtra();
    };
    const int levelsWon = ScreenPropertiesImpl().Level();
    if (ChestBoxVisit::Due()) {
        _extras.push_back([this, next] {
            _chestBox = std::make_unique<ChestBoxVisit>(*_services, next);
            _chestBox->Show();
        });
    }
    if (ChestRoomVisit::Due(levelsWon)) {
        _extras.push_back([this, next] {
            _chestRoom = std::make_unique<ChestRoomVisit>(*_services, next);
            _chestRoom->Show();
        });
    }
    if (ShopWindows::NativeShopDue(levelsWon)) {
        _extras.push_back([this, next, levelsWon] {
            _shops->OpenNativeShop(ShopWindows::NativeShopKindAfter(levelsWon), next);
        });
    }
    if (_missions->DueAfterWin()) {
        _extras.push_back([this, next] { _missions->Open(next); });
    }
    // Popups come last, one at most, by priority.
    _extras.push_back([this, next, levelsWon] {
        // Held in a member because the resolver is a local object and the popup has to outlive it
        // while on screen.
        _rateUs = std::make_shared<RateUsPopup>(*_services, levelsWon, next);
        Pkg::Screens::Popups::PopupResolverImpl resolver({_rateUs});
        if (auto popup = resolver.Next()) {
            popup->Show();
        } else {
            // With no popup to show, nobody else would continue the queue, so this step does it
            // itself.
            next();
        }
    });
    RunNextExtra();
}

void GameFlow::RunNextExtra() {
    if (_extras.empty()) {
        // The queue is used up: the missions hear of the passed level before the reload takes this
        // scene away.
        _missions->LevelPassed();
        LeaveTo(true);
        return;
    }
    // Taken out of the queue before it is called, because a step may finish at once and come back
    // into this method; the popup step does so when there is nothing to show.
    auto next = std::move(_extras.front());
    _extras.pop_front();
    next();
}

void GameFlow::OnRaceLost() {
    if (_state != State::Race) return;
    // Leaving Race at once means a win or a second loss reported during the delay is ignored.
    _state = State::Lost;
    Rumble(1.0f, 350);
    Note("race lost");
    After(1.0f, [this] {
        HideScreen(_screens.game.root, *_screensImpl->game);
        ShowScreen(_screens.fail.root, *_screensImpl->fail);
        // The autopilot's substitute for the tap. If the scene is already being left, LeaveTo
        // ignores it.
        if (_context->autoplay) After(1.5f, [this] { LeaveTo(false); });
    });
}

// The single way out of a load. Leaving is final, so only the first call reloads. nextLevel
// changes nothing but the note: what the next load does depends on the stored level and the flags
// in the memory, which callers set beforehand.
void GameFlow::LeaveTo(bool nextLevel) {
    if (_state == State::Leaving) return;
    _state = State::Leaving;
    // A restart can come from the pause screen, where the scene's roots are still standing still.
    SetWorldPaused(false);
    Note(nextLevel ? "next race" : "race again");
    if (bw::Engine* engine = bw::Engine::Current()) engine->Scenes().ReloadActive();
}

}  // namespace app
