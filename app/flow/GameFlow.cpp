/*
 * Drives one load of the game scene as a state machine: Launch, Start, Race with Paused beside it,
 * then Won and Extras or Lost, and at last Leaving, which asks for the scene's reload. Start-up
 * builds the services, then the steps, then wires the buttons, and enters either the launch or a
 * race directly. Taps and race events are checked against the current state, so one that comes
 * late has no effect. Whatever must survive the reload is written to the context's memory
 * beforehand and read by the next load. Windows and after-win screens go through the stage, and
 * the race's input surface is re-armed as state or stage changes.
 */
#include "app/flow/GameFlow.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "app/flow/FlowServices.h"
#include "app/flow/GameContext.h"
#include "app/flow/MissionProgress.h"
#include "app/flow/RefusedTap.h"
#include "app/flow/steps/ChestBoxStep.h"
#include "app/flow/steps/ChestRoomStep.h"
#include "app/flow/steps/ConsentStep.h"
#include "app/flow/steps/DailyBonusStep.h"
#include "app/flow/steps/LoadingStep.h"
#include "app/flow/steps/MissionsStep.h"
#include "app/flow/steps/NativeShopStep.h"
#include "app/flow/steps/NoAdsGiftStep.h"
#include "app/flow/steps/PopupsStep.h"
#include "app/flow/steps/RateUsStep.h"
#include "app/flow/steps/SettingsStep.h"
#include "app/flow/steps/StorageStep.h"
#include "app/flow/steps/VipOfferStep.h"
#include "app/flow/steps/WindowStep.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceProgress.h"
#include "app/race/RaceScene.h"
#include "gameplay/EatFinish.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/SwipeControl.h"
#include "package/chest_box/ChestBoxProgressPanelImpl.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/DiamondBalance.h"
#include "package/core/PendingMono.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/screens/FailScreenImpl.h"
#include "package/screens/FailScreenReferenceHolderMono.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/PauseScreenImpl.h"
#include "package/screens/PauseScreenReferenceHolderMono.h"
#include "package/screens/ProgressBar.h"
#include "package/screens/StartScreenImpl.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "package/store/ProductsContainer.h"
#include "package/store/SaleImageView.h"
#include "package/store/ShelfClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace app {

namespace Pkg = Packages::Scripts::Runtime;
using Pkg::GameState::ScreenPropertiesImpl;

// The package's screens around the race, built once per load of the scene.
struct FlowScreens {
    std::unique_ptr<Pkg::Screens::StartScreen::StartScreenImpl> start;
    std::unique_ptr<Pkg::Screens::GameScreen::GameScreenImpl> game;
    std::unique_ptr<Pkg::Screens::PauseScreen::PauseScreenImpl> pause;
    std::unique_ptr<Pkg::Screens::FailScreen::FailScreenImpl> fail;
    std::unique_ptr<Pkg::Screens::FinalScreen::FinalScreenImpl> final;
    // Both the slider count given to the progress bar and the factor that scales race progress to
    // it, so the two stay in step: a progress of 0.5 is sent to the bar as 1.5.
    int segments = 3;
};

namespace {
// A moment to see the finish before the final screen comes up.
constexpr float FinalAfterWinSeconds = 1.2f;
// The payout's diamonds fly before the next screen comes.
constexpr float ExtrasAfterPayoutSeconds = 2.2f;
// Counted from the payout to the reload, which cuts short whatever is still flying then.
constexpr float ReplayAfterPayoutSeconds = 1.5f;
// The game screen stays up for this long after a loss before the fail screen replaces it.
constexpr float FailAfterDrownSeconds = 1.0f;
}  // namespace

// The context is looked up when the stage asks, not here: it is still null until Setup has run.
GameFlow::GameFlow() : _stage([this] { return _context && _context->ads->IsShowing(); }) {}
// The stage is built anew rather than copied, because its callback holds the address of the flow
// it belongs to. A copy takes over neither context, services nor steps, so it needs its own Setup.
GameFlow::GameFlow(const GameFlow& other)
    : bw::Behaviour(other), _stage([this] { return _context && _context->ads->IsShowing(); }) {}
// Defined here because FlowScreens is complete only in this file, and destroying the pointer to it
// needs the full type.
GameFlow::~GameFlow() = default;

// Must run before OnStart, which gives up with an error when no context is set. The context is
// kept by address and so has to outlive this flow; the screen set becomes the flow's own.
void GameFlow::Setup(GameContext& context, ScreenSet screens) {
    _context = &context;
    _screens = std::move(screens);
}

// The named operations call the same methods as the buttons, so the state checks inside those
// methods also cover a call made at the wrong moment.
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

// The action is dropped if the flow is gone when the time comes. That is why callers in this file
// may capture a plain this in what they pass here. The state is not checked, so an action that
// depends on it must do so itself.
void GameFlow::After(float seconds, std::function<void()> action) {
    bw::Ref<GameFlow> self(*this);
    _services->After(seconds, [self, action = std::move(action)] {
        if (self) action();
    });
}

// Builds from the bottom up: the audio player is shared by the counter and the flights, and the
// screens made last take those as arguments. It must come before BuildSteps, since the steps are
// handed a reference to the services.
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
    // The carrier and the flight manager are scene components that may be absent from the layout;
    // the screens below get the counter and flights directly and do not depend on them.
    if (r.counterCarrier) r.counterCarrier->SetDynamicChangeableNumber(counter);
    if (r.flightManager) r.flightManager->SetDiamondFlightManager(flights);
    // The sink lives as long as the run; the screens only borrow it.
    auto analytics =
        std::shared_ptr<Pkg::Screens::ScreenUtils::ScreenAnalytics>(_context->analytics.get(), [](auto*) {});
    // The services hold references to the context and to this flow's own screen set, not copies,
    // so they must not be used after the flow is destroyed.
    _services.reset(new FlowServices{
        *_context, _screens, audio, counter, flights, analytics,
        bw::Ref<Pkg::Store::ProductsContainer>(GetScene()->FindObjectOf<Pkg::Store::ProductsContainer>())});

    _screensImpl = std::make_unique<FlowScreens>();
    FlowScreens& s = *_screensImpl;
    s.start = std::make_unique<Pkg::Screens::StartScreen::StartScreenImpl>(*_screens.start.holder);
    s.game = std::make_unique<Pkg::Screens::GameScreen::GameScreenImpl>(*_screens.game.holder,
                                                                        _services->Ads("level-skip"));
    s.pause = std::make_unique<Pkg::Screens::PauseScreen::PauseScreenImpl>(*_screens.pause.holder);
    s.fail = std::make_unique<Pkg::Screens::FailScreen::FailScreenImpl>(*_screens.fail.holder,
                                                                        _services->Ads("fail"));
    s.final = std::make_unique<Pkg::Screens::FinalScreen::FinalScreenImpl>(
        *_screens.finish.holder, *_screens.pending, flights, counter, _services->Ads("final"), analytics);
}

// The steps get references to the services, and the settings step also to the consent step, so
// consent has to be made before settings. The level is passed as a callable instead of a number
// because it changes during the load, when a race is won.
void GameFlow::BuildSteps() {
    FlowServices& services = *_services;
    _stage.Closed.Subscribe([this](const FlowStep&) { WindowClosed(); });

    auto levelsWon = [] { return ScreenPropertiesImpl().Level(); };
    _loading = std::make_unique<LoadingStep>(services);
    _consent = std::make_unique<ConsentStep>(services);
    _dailyBonus = std::make_unique<DailyBonusStep>(services);
    _settings = std::make_unique<SettingsStep>(services, *_consent);
    _store = std::make_unique<WindowStep>(services, "store", [&services] {
        const ScreenSet::Shop& s = services.screens.shop;
        return WindowStep::Parts{s.root, s.preset, s.buttonClose};
    });
    _storage = std::make_unique<StorageStep>(services);
    _offers = std::make_unique<NativeShopStep>(services, [] { return NativeShopStep::Offers; });
    _nativeShopAfterWin = std::make_unique<NativeShopStep>(
        services, [levelsWon] { return NativeShopStep::KindAfter(levelsWon()); });
    _missions = std::make_unique<MissionsStep>(services);
    // Two separate steps for the same room: this one is opened by the start screen's button, the
    // next one takes its turn after a win, when the level count makes it due.
    _chestRoomForAdvert = std::make_unique<ChestRoomStep>(services, ChestRoomStep::Entry::ForAdvert);
    _chestRoomAfterWin = std::make_unique<ChestRoomStep>(
        services, ChestRoomStep::Entry::Free, [levelsWon] { return ChestRoomStep::DueAfter(levelsWon()); });
    _chestBox = std::make_unique<ChestBoxStep>(services);
    bw::Ref<GameFlow> self(*this);
    // The claim goes through a reference that is tested first, because claiming leaves the scene
    // and the call may find the flow gone.
    _vip = std::make_unique<VipOfferStep>(
        services, [this] { return VipLevelOffered(ScreenPropertiesImpl().Level()); },
        [self] {
            if (self) self->ClaimVipLevel();
        });
    _noAds = std::make_unique<NoAdsGiftStep>(services);
    _rateUs = std::make_unique<RateUsStep>(services, levelsWon);
    _popups = std::make_unique<PopupsStep>(std::vector<FlowStep*>{_rateUs.get()},
                                           std::vector{PopupsStep::AsPopup(*_rateUs)});
}

// The order matters: services before steps, steps before the buttons that open them, and the
// wiring before any state is entered. Without a context nothing is built, and OnFrame then returns
// early because the services are null.
void GameFlow::OnStart() {
    if (!_context) {
        bw::Log::Error("The game flow was not set up; the scene has no flow");
        return;
    }
    BuildServices();
    BuildSteps();
    WireStartScreen();
    WireGameScreen();
    WirePauseScreen();
    WireFailScreen();
    WireFinalScreen();
    WireRefusedTaps();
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
    // pressed the start button or touched the course; the surface takes touches only while
    // the start screen is up with no window over it.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        // This is where a race begins for a real touch and for the one StartRace sends.
        // ShowGameScreen moves the state to Race, so a repeated signal fails the test for Start
        // and the race is counted once.
        swipe->GameStart.Subscribe([self] {
            if (self && self->_state == State::Start && !self->_stage.AnyOpen()) self->ShowGameScreen();
        });
    }
    UpdateLevelText();
    MissionProgress::MirrorLevel();
    MissionProgress::Attach(*GetScene());

    FlowMemory& memory = _context->memory;
    const bool firstLoadOfLaunch = !memory.launchDone;
    memory.launchDone = true;
    // Set before a reload by a restart, a replay or a claimed VIP level. It is cleared at once so
    // that it serves a single load. The state is put to Start by hand, without showing the start
    // screen, because StartRace refuses to run from any other state.
    if (memory.straightIntoRace) {
        memory.straightIntoRace = false;
        _state = State::Start;
        StartRace();
        return;
    }
    _state = State::Launch;
    ArmRaceSurface();
    // The launch: the loading bar, consent until it is given, and the daily bonus of a new day.
    std::vector<StepStage::Turn> launch;
    // Later loads of the same run queue just the consent step, so coming back from a race does not
    // repeat the loading bar or the daily bonus. The start screen is entered when the turns are
    // over.
    if (firstLoadOfLaunch) launch.push_back({_loading.get(), {}});
    launch.push_back({_consent.get(), {}});
    if (firstLoadOfLaunch) launch.push_back({_dailyBonus.get(), {}});
    _stage.RunInTurn(std::move(launch), [self] {
        if (self) self->EnterStart();
    });
}

// Keeps the wording of the race's label and replaces what follows its last space with the stored
// level. With "Level 4" in the label and 5 stored, the shared label reads "LEVEL 5". A label
// without a space is shown as it is, and without a race label the text is made here.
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
        if (space != std::string::npos)
            text = text.substr(0, space + 1) + std::to_string(ScreenPropertiesImpl().Level());
        raceLabel->SetActive(false);
    }
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char can hold for bytes beyond ASCII.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    shown->text = text;
}

void GameFlow::WireRefusedTaps() {
    bw::Button* random = _screens.shop.randomButton.Get();
    if (!random) return;
    // The price shown on the button is the price the draw asks.
    bw::Ref<bw::Text> cost;
    if (bw::SceneNode* node = random->Owner().Node().Find(Pkg::Store::ShelfClass::CostTextName))
        cost = node->Owner().GetComponent<bw::Text>();
    FlowServices& services = *_services;
    // The price is read at the tap, so a label that changes later is still followed.
    RefusedTap::On(*random, [&services, cost] {
        int price = 0;
        const std::string text = cost ? cost->text : std::string();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
        // The whole text must be a number: "250" is compared with the wallet as 250, while an
        // empty label, or "250 x", tells the player nothing.
        if (error == std::errc() && end == text.data() + text.size() && services.ShortOf(price))
            services.Tell(NotEnoughDiamonds);
    });
}

void GameFlow::WireStartScreen() {
    auto& start = *_screensImpl->start;
    OnClick(start.ButtonStartGame(), [this] { StartRace(); });
    OnClick(start.ButtonSettings(), [this] { OpenWindow(*_settings); });
    OnClick(start.ButtonDailyMissions(), [this] { OpenWindow(*_missions); });
    // One button serves two offers: the VIP level when it is on offer for the stored level,
    // otherwise the no-ads gift. The note is written when the gift did not open although the start
    // screen was free, so a tap blocked by another window is not reported as a granted VIP.
    OnClick(start.ButtonVipShop(), [this] {
        if (VipLevelOffered(ScreenPropertiesImpl().Level())) {
            OpenWindow(*_vip);
        } else if (!OpenWindow(*_noAds) && _state == State::Start && !_stage.AnyOpen()) {
            Note("vip already granted");
        }
    });
    ScreenSet::Start& tiles = _screens.start;
    OnClick(tiles.buttonShop.Get(), [this] { OpenWindow(*_store); });
    OnClick(tiles.buttonStorage.Get(), [this] { OpenWindow(*_storage); });
    OnClick(tiles.buttonNativeShop.Get(), [this] { OpenWindow(*_offers); });
    // The chest room outside its turn costs an advert.
    OnClick(tiles.buttonChestRoom.Get(), [this] { OpenWindow(*_chestRoomForAdvert); });
}

// Returns whether the window really opened, which OfferVipLevel relies on. The surface is re-armed
// after the stage has been asked, because arming depends on whether a step is open; done earlier,
// touches would reach the race behind the window.
bool GameFlow::OpenWindow(FlowStep& step) {
    if (_state != State::Start) return false;
    const bool opened = _stage.Open(step);
    ArmRaceSurface();
    return opened;
}

// The state test keeps a step that closes outside Start, in the launch or after a win, from
// bringing the start screen up. The test for an open step does the same when another window is
// already up.
void GameFlow::WindowClosed() {
    ArmRaceSurface();
    // The start screen's shared panels (the diamond counter) were the window's too, and went
    // with it: the start screen shows them again.
    if (_state == State::Start && !_stage.AnyOpen()) _screensImpl->start->Show();
}

// Offers the VIP level unasked, once per level and run. The level is remembered only if the window
// opened, so a refused opening is tried again the next time the start screen is entered. The
// button can still open the offer afterwards.
void GameFlow::OfferVipLevel() {
    const int level = ScreenPropertiesImpl().Level();
    FlowMemory& memory = _context->memory;
    if (!VipLevelOffered(level) || memory.vipOfferedLevel == level) return;
    if (OpenWindow(*_vip)) memory.vipOfferedLevel = level;
}

// Needs a level the offer is due before, a bonus course to play, and a window to show it in. The
// load that is itself the VIP race makes no offer.
bool GameFlow::VipLevelOffered(int level) const {
    return VipOfferStep::DueBefore(level) && !_context->memory.vipRaceNow &&
           !_context->race.bonusCourses.empty() && _vip && _vip->Exists();
}

// Two notes for the next load: the first makes Game::Build use the bonus course, the second skips
// the start screen. Both must be set before LeaveTo, and a second claim is stopped because the
// state is then Leaving.
void GameFlow::ClaimVipLevel() {
    if (_state != State::Start) return;
    _context->memory.vipRaceNext = true;
    _context->memory.straightIntoRace = true;
    LeaveTo(false);
}

void GameFlow::WireGameScreen() {
    auto& game = *_screensImpl->game;
    OnClick(game.ButtonPause(), [this] { Pause(); });
    OnClick(game.ButtonRestart(), [this] { AskRestart(); });
    OnClick(game.ButtonLevelSkip(), [this] { SkipLevel(); });
    if (auto* bar = _screens.game.progressBar.Get()) bar->SetSliderCount(_screensImpl->segments);
}

// The skip raises the stored level by one and reloads; no reward is paid and no win is counted. A
// skip advert already showing refuses another tap.
void GameFlow::SkipLevel() {
    if (_state != State::Race || _skipAdvert) return;
    bw::Ref<GameFlow> self(*this);
    const bool shown = _context->ads->Show(
        [self] {
            // The skip counts only for the race it was asked in, while that race still runs.
            if (!self || self->_state != State::Race) return;
            ScreenPropertiesImpl properties;
            const int level = properties.Level();
            // At the largest int the level stays where it is, since adding one would overflow.
            if (level < std::numeric_limits<int>::max()) properties.SetLevel(level + 1);
            self->Note("level skipped");
            self->LeaveTo(false);
        },
        "level-skip");
    // The race stands still under the advert.
    if (shown && _state == State::Race && _context->ads->IsShowing()) {
        _skipAdvert = true;
        SetWorldPaused(true);
    }
}

void GameFlow::WirePauseScreen() {
    auto& pause = *_screensImpl->pause;
    OnClick(pause.ButtonContinue(), [this] { Resume(); });
    OnClick(pause.ButtonRestart(), [this] {
        if (_state != State::Paused) return;
        _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(
            _screensImpl->pause->ScreenPresetRestart(), true, false);
        _screensImpl->pause->ShowRestartScreen();
    });
    // "No" leads back to where the question was asked: into the race if it came from the race's
    // own restart button, otherwise to the pause menu.
    OnClick(pause.ButtonContinueNo(), [this] {
        if (_state != State::Paused) return;
        if (_restartAskedInRace) {
            Resume();
            return;
        }
        _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(_screensImpl->pause->ScreenPresetPause(),
                                                                    true, false);
        _screensImpl->pause->ShowPauseScreen();
    });
    OnClick(pause.ButtonContinueYes(), [this] { RestartRace(); });
}

void GameFlow::WireFailScreen() {
    OnClick(_screensImpl->fail->TapToContinueButton(), [this] {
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
                // Checked again here because the reward may have been collected, or the flow
                // destroyed, while the advert was up. The flag is set first so that a second call
                // cannot multiply twice.
                if (!self || self->_state != State::Won || self->_rewardPaid || self->_multiplied) return;
                self->_multiplied = true;
                self->_screensImpl->final->AddMultiplierReward();
                // The screen's figure and this one are raised separately and must stay equal:
                // PayReward credits this one, while the screen counts up its own.
                self->_reward *= RewardMultiplier;
                self->_screensImpl->final->ScreenPresetsChanger().SetActivePreset(
                    self->_screensImpl->final->ScreenPresetFinalRewardedShown(), true, false);
                self->Note("reward multiplied");
            },
            "final-multiplier");
    });
    // Declining the multiplier and asking for the next level do the same thing; PayReward lets
    // just the first of them pay.
    OnClick(final.ButtonNoThanks(), [this] { CollectReward(); });
    OnClick(final.ButtonNextLevel(), [this] { CollectReward(); });
    OnClick(final.ButtonRestart(), [this] { ReplayLevel(); });
}

// The state is set first because both the arming and the VIP offer read it. The offer comes last,
// over a start screen that is already showing.
void GameFlow::EnterStart() {
    _state = State::Start;
    ShowScreen(_screens.start.root, *_screensImpl->start);
    Note("start screen");
    ArmRaceSurface();
    OfferVipLevel();
}

// Sends a pointer press at the middle of the screen, (540, 960) on a 1080 by 1920 one, so that the
// race's own input code starts the race.
void GameFlow::StartRace() {
    if (_state != State::Start || _stage.AnyOpen()) return;
    // The race starts as the first touch on the input surface would start it.
    if (::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get()) {
        bw::PointerEventData touch;
        touch.position = bw::Screen::Size() * 0.5f;
        touch.pressPosition = touch.position;
        bw::EventSystem::Execute(bw::PointerEventKind::PointerDown, swipe->Owner(), touch);
    }
    // Normally the press has already led to ShowGameScreen through GameStart. This covers a scene
    // without an input surface, or a press that did not start the race.
    if (_state != State::Race) ShowGameScreen();
}

void GameFlow::ShowGameScreen() {
    if (_state == State::Start) HideScreen(_screens.start.root, *_screensImpl->start);
    _state = State::Race;
    ++_context->memory.races;
    MissionProgress::Report(MissionProgress::RacesStarted);
    ShowScreen(_screens.game.root, *_screensImpl->game);
    ArmRaceSurface();
    Note("race started");
}

void GameFlow::OnFrame() {
    if (!_services) return;
    // This still runs while the world is paused, because SetWorldPaused leaves the flow's own
    // object out. A paused race keeps its pause for Resume to lift, and in Leaving the world has
    // been released already.
    if (_skipAdvert && !_context->ads->IsShowing()) {
        // The skip's advert is over (closed early, or its skip refused): the race goes on.
        _skipAdvert = false;
        if (_state != State::Paused && _state != State::Leaving) SetWorldPaused(false);
    }
    if (_state != State::Race) return;
    if (const RaceProgress* progress = FindRaceProgress(*GetScene())) {
        if (auto* bar = _screens.game.progressBar.Get()) {
            bar->UpdateProgressValue(progress->Progress() * static_cast<float>(_screensImpl->segments));
        }
    }
}

// Call this after a change of state or stage, since nothing else refreshes the surface. Touches
// are let through on a start screen with no window over it and during the race; otherwise they
// would start or steer a race behind another screen.
void GameFlow::ArmRaceSurface() {
    ::Runtime::SwipeControl* swipe = ::Runtime::SwipeControl::Init.Get();
    // Init is shared between scenes, so it may still point to a surface of another load, which
    // must be left alone.
    if (!swipe || swipe->GetScene() != GetScene()) return;
    const bool armed = (_state == State::Start && !_stage.AnyOpen()) || _state == State::Race;
    if (auto* surface = swipe->Owner().GetComponent<bw::Image>()) surface->raycastTarget = armed;
}

// The canvas has to stay awake or the pause screen's buttons would stop with the race, and the
// flow has to stay awake to notice the end of a skip advert.
void GameFlow::SetWorldPaused(bool paused) {
    // Everything but the screens, this flow and an advert on screen stands still.
    for (const auto& root : GetScene()->Roots()) {
        if (root.get() == &Owner() || root.get() == _screens.canvas.Get()) continue;
        if (root->Name() == "AdvertOverlay") continue;
        root->SetPaused(paused);
    }
}

// Refused during a skip advert, whose end would otherwise release the world under the pause
// screen. The restart flag is cleared here, so AskRestart must set it after this call.
void GameFlow::Pause() {
    if (_state != State::Race || _skipAdvert) return;
    _state = State::Paused;
    _restartAskedInRace = false;
    SetWorldPaused(true);
    ArmRaceSurface();
    _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(_screensImpl->pause->ScreenPresetPause(),
                                                                false, false);
    ShowScreen(_screens.pause.root, *_screensImpl->pause);
    _screensImpl->pause->ShowPauseScreen();
    Note("paused");
}

// Undoes Pause, and is also called when a win or loss arrives while paused, because those handlers
// go on only from Race.
void GameFlow::Resume() {
    if (_state != State::Paused) return;
    _restartAskedInRace = false;
    _screensImpl->pause->ScreenPresetsChanger().HideActivePreset();
    HideScreen(_screens.pause.root, *_screensImpl->pause);
    SetWorldPaused(false);
    _state = State::Race;
    ArmRaceSurface();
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

void GameFlow::AskRestart() {
    Pause();
    // Pause may have refused, for example outside a race; the restart question then has no pause
    // screen to stand on.
    if (_state != State::Paused) return;
    _restartAskedInRace = true;
    _screensImpl->pause->ScreenPresetsChanger().SetActivePreset(_screensImpl->pause->ScreenPresetRestart(),
                                                                true, false);
    _screensImpl->pause->ShowRestartScreen();
    Note("restart asked");
}

void GameFlow::NextRace() {
    if (_state == State::Won) CollectReward();
}

void GameFlow::Rumble(float strength, int milliseconds) {
    if (_context->rumble && ScreenPropertiesImpl().IsHaptic()) _context->rumble(strength, milliseconds);
}

// The reward is fixed here from the stored level, which has already moved on, and multiplied for a
// VIP race. The paid and multiplied flags are reset before the final screen can take a tap.
void GameFlow::OnRaceWon() {
    // A pause tapped in the frame the finish is taken cannot hold a race that is over: the
    // win ends it.
    if (_state == State::Paused) Resume();
    if (_state != State::Race) return;
    _state = State::Won;
    ArmRaceSurface();
    Rumble(0.6f, 180);
    ++_context->memory.wins;
    Note("race won");
    UpdateLevelText();
    MissionProgress::MirrorLevel();
    MissionProgress::Report(MissionProgress::LevelsWon);
    ScreenPropertiesImpl properties;
    _reward = RewardForLevel(properties.Level());
    if (_context->memory.vipRaceNow) _reward *= VipOfferStep::RewardFactor;
    Pkg::Store::SaleImageView::CountCompletedLevel();
    _rewardPaid = false;
    _multiplied = false;
    After(FinalAfterWinSeconds, [this] { ShowFinal(); });
}

void GameFlow::ShowFinal() {
    HideScreen(_screens.game.root, *_screensImpl->game);
    auto& final = *_screensImpl->final;
    final.SetReward(_reward);
    final.SetMultiplier(RewardMultiplier);
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalMain(), false, false);
    ShowScreen(_screens.finish.root, final);
    // The chest box fills a step with every win; the panel shows it filling.
    ScreenPropertiesImpl properties;
    const int before = properties.ChestBoxProgress();
    // Progress is capped at 100 and the panel gets only what was really added: with a step of 20,
    // for instance, 90 becomes 100 and the panel fills by 10. A box already at 100 gets no panel.
    const int after = std::min(100, before + ChestBoxProgressStep);
    properties.SetChestBoxProgress(after);
    if (auto* holder = _screens.finish.chestProgress.Get(); holder && after > before) {
        auto panel = std::make_shared<Pkg::Screens::ChestBox::ChestBoxProgressPanelImpl>(
            *holder, *_screens.pending, before);
        panel->SetProgress(static_cast<float>(after - before));
        // The panel's steps run on the scheduler; keep it alive for them.
        After(5.0f, [panel] {});
    }
}

// The single place where a win is paid. It returns true just for the call that paid, so a second
// tap on any of the final screen's buttons starts no second payout and no second way out.
bool GameFlow::PayReward() {
    if (_state != State::Won || _rewardPaid) return false;
    _rewardPaid = true;
    auto& final = *_screensImpl->final;
    final.ScreenPresetsChanger().SetActivePreset(final.ScreenPresetFinalNextClicked(), true, false);
    // The stored balance first, then the payout's flight and count-up show it arriving.
    Pkg::GameState::DiamondBalance::Credit(_reward);
    final.ApplyReward();
    MissionProgress::Report(MissionProgress::DiamondsEarned, _reward);
    Note("reward collected: " + std::to_string(_reward));
    return true;
}

// The state stays Won while the diamonds fly; the paid flag is what blocks further taps until the
// extras begin.
void GameFlow::CollectReward() {
    if (!PayReward()) return;
    After(ExtrasAfterPayoutSeconds, [this] { BeginExtras(); });
}

void GameFlow::ReplayLevel() {
    // The reward is the player's either way: paid first, then the same course again. The won
    // level stays won; winning the replay counts as the next win.
    if (!PayReward()) return;
    if (auto* changer = GetScene()->FindObjectOf<LevelChanger>()) {
        // The index is checked before use. If it is out of range, no course is stored and the next
        // load builds the regular one.
        const int index = changer->CreatedIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < changer->level.size())
            _context->memory.replayCourse = changer->level[static_cast<std::size_t>(index)];
    }
    _context->memory.straightIntoRace = true;
    Note("replay");
    After(ReplayAfterPayoutSeconds, [this] {
        // The replay skips the extras, whose end would have told the missions step about the
        // passed level, so it is told here.
        if (_missions) _missions->LevelPassed();
        LeaveTo(false);
    });
}

// Leaving Won for Extras shuts out the final screen's buttons and the start screen's windows. The
// turns then run in the listed order, and the reload comes after the last of them.
void GameFlow::BeginExtras() {
    _state = State::Extras;
    HideScreen(_screens.finish.root, *_screensImpl->final);
    bw::Ref<GameFlow> self(*this);
    _stage.RunInTurn(
        {
            {_chestBox.get(), {}},
            {_chestRoomAfterWin.get(), {}},
            {_nativeShopAfterWin.get(),
             [] { return NativeShopStep::DueAfter(ScreenPropertiesImpl().Level()); }},
            {_missions.get(), [this] { return _missions->DueAfterWin(); }},
            // Popups come last, one at most, by priority.
            {_popups.get(), {}},
        },
        [self] {
            if (!self) return;
            self->_missions->LevelPassed();
            self->LeaveTo(true);
        });
}

// Mirrors the win: a pause is lifted first, and a loss reported after the race was already won,
// lost or left is ignored.
void GameFlow::OnRaceLost() {
    if (_state == State::Paused) Resume();
    if (_state != State::Race) return;
    _state = State::Lost;
    ArmRaceSurface();
    Rumble(1.0f, 350);
    Note("race lost");
    After(FailAfterDrownSeconds, [this] {
        HideScreen(_screens.game.root, *_screensImpl->game);
        ShowScreen(_screens.fail.root, *_screensImpl->fail);
    });
}

// The one way out of this load. The state guard lets it run once, so the scene is not asked to
// reload twice. The argument affects only the note; what the next load plays depends on the stored
// level and the memory set before this call.
void GameFlow::LeaveTo(bool nextLevel) {
    if (_state == State::Leaving) return;
    _state = State::Leaving;
    ArmRaceSurface();
    // The race left has no finish to take in the physics before the reload at the end of the
    // frame: it would move the level on with no win to show for it.
    for (EatFinish* finish : GetScene()->FindObjectsOf<EatFinish>())
        finish->Owner().SetActive(false);
    SetWorldPaused(false);
    Note(nextLevel ? "next race" : "race again");
    if (bw::Engine* engine = bw::Engine::Current()) engine->Scenes().ReloadActive();
}

}  // namespace app
