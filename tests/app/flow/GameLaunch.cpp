/*
 * Runs the whole game inside a test and drives it as a player would. The constructor builds
 * services, engine and game in that order over the test's data folder, and the destructor takes
 * the game and its scene down first. Waiting goes through one loop that steps fixed frames until a
 * condition holds, so the helpers for states, notes and reachable elements differ only in the
 * condition they hand it. Taps look up an element, ask for a point where it can be touched, and
 * queue a press and release there. The scripted walks to the start screen and to a won race are
 * built from these pieces.
 */
#include "tests/app/flow/GameLaunch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/flow/Game.h"
#include "app/flow/GameContext.h"
#include "app/harness/Reach.h"
#include "gameplay/GameLoop.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputQueue.h"
#include "tests/support/TempFolder.h"

namespace flowtest {

using State = app::GameFlow::State;

GameLaunch::GameLaunch(const bwtest::TempFolder& folder, const Setup& setup) {
    app::ProgramOptions options;
    options.dataDir = folder.Path().string();
    options.headless = true;
    options.clock = setup.day;
    // Everything below works on process-wide objects, such as the active settings store and the
    // main input queue, so the services have to exist first and are kept for as long as the launch
    // lives.
    _services = std::make_unique<app::GameServices>(options);
    // Made after the services, so that it runs in their platform context.
    _engine = std::make_unique<bw::Engine>();
    bw::SettingsStore& store = bw::SettingsStore::Active();
    // Only the keys named in the setup are written. A second launch on the same folder with an
    // empty setup therefore goes on from what the first one stored, and these writes must come
    // before the game is made and loaded.
    for (const auto& [key, value] : setup.ints)
        store.SetInt(key, value);
    for (const auto& [key, value] : setup.strings)
        store.SetString(key, value);
    // The same seed goes to the platform's random numbers here and to the game's options below,
    // which is what lets two launches with equal setups play alike.
    bw::Random::Seed(setup.seed);
    // The queue is shared by the whole process, so touches left by an earlier launch would
    // otherwise reach this one.
    bw::InputQueue::Main().Clear();
    app::GameOptions game;
    game.ads = setup.ads;
    game.seed = setup.seed;
    _game = std::make_unique<app::Game>(*_engine, game);
    _game->Load();
}

// The game goes before its scene is unloaded, while the engine is still there for both. The
// members left over are then destroyed in reverse order of declaration: engine first, services
// last.
GameLaunch::~GameLaunch() {
    _game.reset();
    _engine->Scenes().Unload();
    bw::InputQueue::Main().Clear();
}

void GameLaunch::Run(double seconds) {
    _engine->RunFor(seconds);
}

// The condition is tested before each frame and once more after the last, so a wait of 0 seconds
// still tests it once and a condition that already holds costs no frame. Time is frame number
// times step rather than a running sum, so rounding errors do not pile up.
bool GameLaunch::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; static_cast<double>(frame) * bw::Engine::DefaultStep < seconds; ++frame) {
        if (done()) return true;
        _engine->Frame(bw::Engine::DefaultStep);
    }
    return done();
}

// The flow pointer is tested on every frame because a wait may begin while there is no flow yet.
bool GameLaunch::ReachState(State state, double seconds) {
    return RunUntil([&] { return Flow() && Flow()->CurrentState() == state; }, seconds);
}

bool GameLaunch::ReachNote(const std::string& note, double seconds) {
    return RunUntil([&] { return HasNote(note); }, seconds);
}

app::GameFlow* GameLaunch::Flow() const {
    return _game->Flow();
}

// With no flow the answer is Leaving, so this value alone does not tell a game on its way out from
// one without a flow.
State GameLaunch::FlowState() const {
    return Flow() ? Flow()->CurrentState() : State::Leaving;
}

bw::Scene& GameLaunch::Scene() const {
    return *_engine->ActiveScene();
}

app::GameContext& GameLaunch::Context() {
    return _game->Context();
}

bool GameLaunch::HasNote(const std::string& note) const {
    return NoteCount(note) > 0;
}

// A note counts only when its whole text is equal; "race" does not match "race won".
int GameLaunch::NoteCount(const std::string& note) const {
    const auto& marks = _game->Context().recorder.Marks();
    return static_cast<int>(
        std::count_if(marks.begin(), marks.end(), [&](const auto& m) { return m.what == note; }));
}

bool GameLaunch::Showing(const std::string& path) const {
    bw::SceneObject* object = Scene().Find(path);
    return object && object->ActiveInHierarchy();
}

bool GameLaunch::Reachable(const std::string& path) const {
    bw::SceneObject* object = Scene().Find(path);
    return object && app::Reach::PointOn(Scene(), *object);
}

bool GameLaunch::Tap(const std::string& path) {
    bw::SceneObject* object = Scene().Find(path);
    if (!object) return false;
    const std::optional<bw::Vec2> point = app::Reach::PointOn(Scene(), *object);
    if (!point) return false;
    TapAt(*point);
    return true;
}

// No frame is stepped between the successful check and the tap, so the tap works on the same scene
// that was found reachable.
bool GameLaunch::TapWhenReachable(const std::string& path, double seconds) {
    return RunUntil([&] { return Reachable(path); }, seconds) && Tap(path);
}

bool GameLaunch::TapEitherWhenReachable(const std::vector<std::string>& paths, double seconds) {
    // Points into the caller's list, which outlives the wait. It stays null on a timeout, so the
    // result of the wait itself is not needed.
    const std::string* found = nullptr;
    RunUntil(
        [&] {
            for (const std::string& path : paths) {
                if (Reachable(path)) found = &path;
            }
            return found != nullptr;
        },
        seconds);
    return found && Tap(*found);
}

// Press and release are both queued before the single frame is stepped, so one call also moves the
// game on by one step.
void GameLaunch::TapAt(bw::Vec2 point) {
    bw::InputQueue& input = bw::InputQueue::Main();
    input.PointerDown(point);
    input.PointerUp(point);
    _engine->Frame(bw::Engine::DefaultStep);
}

// Skips the search for a touchable point and the input queue, and steps no frame; the three events
// go out in the order of a real click.
void GameLaunch::Press(const std::string& path) {
    bw::SceneObject* object = Scene().Find(path);
    ASSERT_NE(object, nullptr) << path << " is not switched on";
    bw::PointerEventData click;
    click.pointerPress = *object;
    bw::EventSystem::Send(bw::PointerEventKind::PointerDown, *object, click);
    bw::EventSystem::Send(bw::PointerEventKind::PointerUp, *object, click);
    bw::EventSystem::Send(bw::PointerEventKind::PointerClick, *object, click);
}

// Consent is asked only on some launches, so either screen ends the wait, and a launch already at
// the start screen passes straight through.
void GameLaunch::ThroughConsent() {
    if (!RunUntil([&] { return FlowState() == State::Start || Reachable("ButtonPlay"); })) {
        ADD_FAILURE() << "neither the consent screen nor the start screen came";
        return;
    }
    if (FlowState() != State::Start) {
        ASSERT_TRUE(Tap("ButtonPlay"));
        ASSERT_TRUE(ReachState(State::Start));
    }
}

void GameLaunch::ToStartScreen() {
    ThroughConsent();
    // A failed ASSERT returns only from the function it stands in, so the caller has to look for
    // the failure itself before going on.
    if (testing::Test::HasFatalFailure()) return;
    // The start screen's buttons slide in.
    if (!RunUntil([&] { return Reachable("StartScreen/ButtonStartGame"); }, 3.0)) {
        std::string reachable;
        for (const app::Reach::Target& target : app::Reach::Targets(Scene()))
            reachable += " " + app::Reach::PathOf(*target.object);
        FAIL() << "the start screen's play button cannot be tapped; what can:" << reachable;
    }
}

void GameLaunch::StartAndWin() {
    ASSERT_TRUE(TapWhenReachable("StartScreen/ButtonStartGame"));
    ASSERT_TRUE(ReachState(State::Race, 2.0));
    // Takes the finish directly instead of racing to it, so tests of what follows a win need not
    // play the course.
    Scene().FindObjectOf<GameLoop>()->PlayerFinish();
    ASSERT_TRUE(ReachState(State::Won, 1.0));
}

int StoredInt(const std::string& key, int fallback) {
    return bw::SettingsStore::Active().GetInt(key, fallback);
}

int Amount() {
    return Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().Amount();
}

int Level() {
    return Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().Level();
}

}  // namespace flowtest
