#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/FlowReportFile.h"
#include "app/harness/ScreenPilot.h"
#include "app/race/RaceDesign.h"
#include "app/web/BrowserHaptics.h"
#include "app/web/BrowserStorage.h"
#include "app/web/BrowserWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

ProgramOptions ServicesOptions(const PageOptions& page) {
    ProgramOptions options;
    options.dataDir = WebGame::DataFolder;
    options.seed = page.seed;
    options.autoplay = page.autoplay;
    options.ads = page.ads;
    return options;
}

// clang-format off
// The page holds the screen on while a race runs (Screen Wake Lock, where there is one).
EM_JS(void, BreezewayRaceChanged, (int racing), {
    if (typeof Module.onRaceChanged === 'function') Module.onRaceChanged(racing !== 0);
});
// clang-format on

// The close button of the window or popup shown on top, if one is open.
bw::Button* TopCloseButton(const bw::Scene& scene) {
    bw::Button* top = nullptr;
    for (const auto& root : scene.Roots()) {
        for (bw::Button* button : root->GetComponentsInChildren<bw::Button>(false)) {
            const std::string& name = button->Owner().Name();
            if ((name == "ButtonClose" || name == "ButtonNoThanks") && button->Enabled() &&
                button->IsInteractable())
                top = button;
        }
    }
    return top;
}

const char* StateName(GameFlow::State state) {
    switch (state) {
        case GameFlow::State::Launch:
            return "launch";
        case GameFlow::State::Start:
            return "start";
        case GameFlow::State::Race:
            return "race";
        case GameFlow::State::Paused:
            return "paused";
        case GameFlow::State::Won:
            return "won";
        case GameFlow::State::Lost:
            return "lost";
        case GameFlow::State::Extras:
            return "extras";
        case GameFlow::State::Leaving:
            return "leaving";
    }
    return "unknown";
}

}  // namespace

WebGame::WebGame(const PageOptions& options)
    : _options(options), _services(std::make_unique<GameServices>(ServicesOptions(options))) {
    // The page's console is the log: a log file would go to IndexedDB line by line.
    bw::Log::SetFile("");

    bw::Random::Seed(options.seed);
    bw::InputQueue::Main().Clear();
    _window = std::make_unique<BrowserWindow>(_engine, options.samples);
    _window->SetPace(options.pace);
    _haptics = std::make_unique<BrowserHaptics>();

    GameOptions game;
    game.seed = options.seed;
    game.ads = AdvertProvider::ParseMode(options.ads);
    _game = std::make_unique<Game>(_engine, game);
    _game->Context().rumble = [this](float strength, int ms) { _haptics->Rumble(strength, ms); };

    if (options.autoplay || options.touchAutopilot) {
        bw::InputQueue& input = options.touchAutopilot ? _autopilotTouches : bw::InputQueue::Main();
        _engine.Scenes().OnSceneLoaded.Subscribe([this, &input](bw::Scene& scene) {
            _autopilot = std::make_unique<Autopilot>(scene, input);
            // The self-playing game taps through the screens too; the touch autopilot's test
            // taps them itself.
            if (_options.autoplay) _screenPilot = std::make_unique<ScreenPilot>(scene, input);
        });
        _window->OnBeforeFrame.Subscribe([this] {
            const GameFlow* flow = _game->Flow();
            if (!flow) return;
            if (flow->CurrentState() != GameFlow::State::Race) {
                // A pause waits for the player, even in a self-playing page: it is what a page
                // that went out of sight comes back to.
                if (_screenPilot && flow->CurrentState() != GameFlow::State::Paused) _screenPilot->Update();
                return;
            }
            if (!_autopilot) return;
            // The autopilot steers by the player's heading, which its touches change only once
            // the page's test has played them back: it waits until its last touches were played
            // (the test asked again and found none) and a frame has taken them in, or it would
            // steer again on an old heading and swing ever wider.
            if (_options.touchAutopilot && (_touchesOut || _window->FramesRun() <= _touchesPlayedFrame))
                return;
            _autopilot->Update();
            if (_options.touchAutopilot && !_autopilotTouches.Empty()) _touchesOut = true;
        });
    }
    _window->OnPauseRequested.Subscribe([this] {
        if (GameFlow* flow = _game->Flow()) flow->TogglePause();
    });
    _window->OnHidden.Subscribe([this] { Hidden(); });
    // Every commit of the store and every save file replaced reaches IndexedDB within its frame.
    _window->OnAfterFrame.Subscribe([this] {
        BrowserStorage::FlushIfChanged();
        const GameFlow* flow = _game->Flow();
        const bool racing = flow && flow->CurrentState() == GameFlow::State::Race;
        if (racing != _racing) {
            _racing = racing;
            BreezewayRaceChanged(racing ? 1 : 0);
        }
    });
    _game->Load();
}

WebGame::~WebGame() {
    _window.reset();
    _autopilot.reset();
    _screenPilot.reset();
    _game.reset();
    // The scene's objects go while the services they write to are still there.
    _engine.Scenes().Unload();
    _services.reset();
}

void WebGame::Start() {
    _window->Start();
}

void WebGame::PageLeft() {
    _window->PageLeft();
}

void WebGame::Back() {
    GameFlow* flow = _game->Flow();
    if (flow &&
        (flow->CurrentState() == GameFlow::State::Race || flow->CurrentState() == GameFlow::State::Paused)) {
        flow->TogglePause();
        return;
    }
    if (const bw::Scene* scene = _engine.ActiveScene()) {
        if (bw::Button* close = TopCloseButton(*scene)) close->Press();
    }
    // With nothing open the back gesture does nothing: the game is not left by mistake.
}

void WebGame::Hidden() {
    // Coming back shows the pause screen, not a race that ran on unseen.
    if (GameFlow* flow = _game->Flow()) flow->Pause();
    try {
        bw::SettingsStore::Active().Save();
    } catch (const std::exception& error) {
        bw::Log::Error(std::string("The settings could not be saved: ") + error.what());
    }
    BrowserStorage::Flush();
}

std::string WebGame::FlowReport() const {
    return FlowReportJson(_game->Context(), _engine.ActiveScene());
}

std::string WebGame::RaceState() const {
    nlohmann::json state;
    const GameFlow* flow = _game->Flow();
    state["state"] = flow ? StateName(flow->CurrentState()) : "loading";
    state["frames"] = _window->FramesRun();
    state["screen"] = {_window->Width(), _window->Height(), _window->PixelRatio()};
    state["player"] = nullptr;
    if (bw::Scene* scene = _engine.ActiveScene()) {
        if (bw::SceneObject* player = scene->Find(RaceDesign::PlayerName)) {
            const bw::Vec3 p = player->Node().Position();
            const bw::Vec3 right = player->Node().Right();
            state["player"] = {p.x, p.y, p.z};
            state["playerRight"] = {right.x, right.y, right.z};
        }
    }
    return state.dump();
}

std::string WebGame::TakeAutopilotTouches() {
    nlohmann::json touches = nlohmann::json::array();
    const float ratio = _window->PixelRatio() > 0 ? _window->PixelRatio() : 1.0f;
    const float height = static_cast<float>(_window->Height());
    const std::vector<bw::PointerInput> taken = _autopilotTouches.Take();
    if (!taken.empty()) {
        _touchesHandedOut = true;
    } else if (_touchesHandedOut) {
        // Asked again: what was handed out before has been played into the page.
        _touchesHandedOut = false;
        _touchesOut = false;
        _touchesPlayedFrame = _window->FramesRun();
    }
    for (const bw::PointerInput& input : taken) {
        const char* kind = input.kind == bw::PointerInput::Kind::Down   ? "down"
                           : input.kind == bw::PointerInput::Kind::Up   ? "up"
                           : input.kind == bw::PointerInput::Kind::Move ? "move"
                                                                        : "cancel";
        touches.push_back(
            {{"kind", kind}, {"x", input.position.x / ratio}, {"y", (height - input.position.y) / ratio}});
    }
    return touches.dump();
}

std::string WebGame::Buttons() const {
    nlohmann::json buttons = nlohmann::json::array();
    const bw::Scene* scene = _engine.ActiveScene();
    if (!scene) return buttons.dump();
    const float ratio = _window->PixelRatio() > 0 ? _window->PixelRatio() : 1.0f;
    const float height = static_cast<float>(_window->Height());
    for (const auto& root : scene->Roots()) {
        for (const bw::Button* button : root->GetComponentsInChildren<bw::Button>(false)) {
            if (!button->Enabled() || !button->IsInteractable()) continue;
            const bw::UiRect* rect = button->Owner().GetComponent<bw::UiRect>();
            if (!rect) continue;
            std::string path = button->Owner().Name();
            for (const bw::SceneObject* up = button->Owner().Parent(); up; up = up->Parent())
                path = up->Name() + "/" + path;
            const bw::Rectangle r = rect->ScreenRect();
            buttons.push_back({{"path", path},
                               {"x", r.x / ratio},
                               {"y", (height - r.YMax()) / ratio},
                               {"width", r.width / ratio},
                               {"height", r.height / ratio}});
        }
    }
    return buttons.dump();
}

std::string WebGame::FrameTimes() const {
    return nlohmann::json(_window->FrameTimes()).dump();
}

}  // namespace app
