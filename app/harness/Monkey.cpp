#include "app/harness/Monkey.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/HeadlessGame.h"
#include "app/harness/PointerScript.h"
#include "app/harness/Reach.h"
#include "app/harness/ScriptedPointerInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace app {
namespace {

// Game seconds between two looks at the rules while a step plays.
constexpr double CheckEverySeconds = 0.5;
constexpr double Frame = 1.0 / 60.0;

// The monkey's own dice: its choices never touch the game's random numbers.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : _engine(seed * 0x9E3779B97F4A7C15ull + 0x5DEECE66Dull) {}
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_engine);
    }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
    bool Chance(double p) { return Real(0.0, 1.0) < p; }

  private:
    std::mt19937_64 _engine;
};

class Player {
  public:
    Player(const MonkeyOptions& options, HeadlessLaunches& launches)
        : _launches(launches), _dice(options.seed) {}

    // Puts the next step's events into the script; returns the run's time at which the step is
    // over.
    double Step();
    // Before every frame: while a step races well, the autopilot's touches go into the script.
    void BeforeFrame();
    // A new load of the scene: a new race to steer.
    void SceneLoaded(bw::Scene& scene);

  private:
    // Times to a tenth of a millisecond and points to a quarter pixel: the replay stays short
    // (some 200 bytes a step) and plays exactly what was played, since the run plays the
    // rounded events too.
    void Add(ScriptedPointerEvent event) {
        event.t = std::round(event.t * 1e4) / 1e4;
        const auto quarter = [](float v) { return std::round(v * 4.0f) / 4.0f; };
        if (event.at) event.at = bw::Vec2{quarter(event.at->x), quarter(event.at->y)};
        event.dx = quarter(event.dx);
        event.dy = quarter(event.dy);
        // A move to where the pointer is already moves nothing: it is left out.
        const bool still = event.kind == bw::PointerEventKind::Drag && event.at && event.dx == 0 &&
                           event.dy == 0 && _lastPoint && *_lastPoint == *event.at;
        if (event.at) _lastPoint = event.at;
        if (event.dx != 0 || event.dy != 0 || !event.target.empty() || event.relaunch) _lastPoint.reset();
        if (still) return;
        _launches.Cursor()->script.Append(std::move(event));
    }
    double Tap(double at, const Reach::Target& target);
    double TapAnywhere(double at);
    double Drag(double at);
    double Relaunch(double at);

    HeadlessLaunches& _launches;
    Dice _dice;
    // Steering that a careless player gets right now and then: the autopilot, its touches
    // taken from a queue of its own and played through the script.
    bw::InputQueue _steering;
    std::unique_ptr<Autopilot> _pilot;
    double _steerUntil = 0;
    // Where the last event put the pointer, when the events say so.
    std::optional<bw::Vec2> _lastPoint;
};

void Player::SceneLoaded(bw::Scene& scene) {
    _steering.Clear();
    _pilot = std::make_unique<Autopilot>(scene, _steering);
    _steerUntil = 0;
}

void Player::BeforeFrame() {
    const double now = _launches.Now();
    if (now >= _steerUntil || !_pilot) return;
    const GameFlow* flow = _launches.CurrentGame().Flow();
    if (!flow || flow->CurrentState() != GameFlow::State::Race) {
        _steerUntil = 0;
        return;
    }
    _pilot->Update();
    for (const bw::PointerInput& input : _steering.Take()) {
        // Between this frame and the next, so that a replay plays it in the next frame too.
        ScriptedPointerEvent touch;
        touch.t = now + Frame * 0.5;
        touch.at = input.position;
        touch.kind = input.kind == bw::PointerInput::Kind::Down   ? bw::PointerEventKind::PointerDown
                     : input.kind == bw::PointerInput::Kind::Move ? bw::PointerEventKind::Drag
                                                                  : bw::PointerEventKind::PointerUp;
        Add(touch);
    }
}

double Player::Tap(double at, const Reach::Target& target) {
    ScriptedPointerEvent tap;
    tap.t = at;
    tap.kind = bw::PointerEventKind::PointerClick;
    tap.at = target.point;
    tap.what = Reach::PathOf(*target.object);
    Add(tap);
    return at;
}

double Player::TapAnywhere(double at) {
    const bw::Vec2 size = bw::Screen::Size();
    ScriptedPointerEvent tap;
    tap.t = at;
    tap.kind = bw::PointerEventKind::PointerClick;
    tap.at = bw::Vec2{static_cast<float>(_dice.Real(0, size.x)), static_cast<float>(_dice.Real(0, size.y))};
    tap.what = "anywhere";
    Add(tap);
    return at;
}

double Player::Drag(double at) {
    const bw::Vec2 size = bw::Screen::Size();
    ScriptedPointerEvent down;
    down.t = at;
    down.kind = bw::PointerEventKind::PointerDown;
    down.at = bw::Vec2{static_cast<float>(_dice.Real(0.15, 0.85) * size.x),
                       static_cast<float>(_dice.Real(0.2, 0.7) * size.y)};
    down.what = "drag";
    Add(down);
    const int moves = _dice.Int(2, 10);
    for (int i = 0; i < moves; ++i) {
        at += _dice.Real(0.03, 0.15);
        ScriptedPointerEvent move;
        move.t = at;
        move.kind = bw::PointerEventKind::Drag;
        move.dx = static_cast<float>(_dice.Real(-90, 90));
        move.dy = static_cast<float>(_dice.Real(-12, 12));
        Add(move);
    }
    ScriptedPointerEvent up;
    up.t = at + _dice.Real(0.02, 0.2);
    up.kind = bw::PointerEventKind::PointerUp;
    Add(up);
    return up.t;
}

double Player::Relaunch(double at) {
    ScriptedPointerEvent relaunch;
    relaunch.t = at;
    relaunch.relaunch = true;
    const double ads = _dice.Real(0, 1);
    relaunch.ads = ads < 0.12 ? "none" : ads < 0.17 ? "instant" : "simulated";
    const double days = _dice.Real(0, 1);
    relaunch.days = days < 0.3 ? 1 : days < 0.36 ? _dice.Int(2, 6) : 0;
    Add(relaunch);
    return at;
}

double Player::Step() {
    const double now = _launches.Now();
    const double next = now + Frame;
    bw::Scene* scene = _launches.Scene();
    const GameFlow* flow = _launches.CurrentGame().Flow();
    const bool racing = flow && flow->CurrentState() == GameFlow::State::Race;
    std::vector<Reach::Target> targets;
    if (scene) targets = Reach::Targets(*scene);

    const double roll = _dice.Real(0, 1);
    if (roll < 0.015) {
        // Closes the game and opens it again.
        return Relaunch(next) + 0.5;
    }
    if (racing && roll < 0.35 && _pilot) {
        // Races well for a while, as the autopilot does.
        _pilot->Resume();
        _steerUntil = next + _dice.Real(3.0, 12.0);
        return _steerUntil;
    }
    double end = 0;
    if (racing && roll < 0.50) {
        end = Drag(next);
    } else if (!targets.empty() && roll < 0.80) {
        const Reach::Target& target =
            targets[static_cast<std::size_t>(_dice.Int(0, static_cast<int>(targets.size()) - 1))];
        end = Tap(next, target);
        // A quick second tap on the same place.
        if (_dice.Chance(0.12)) end = Tap(end + _dice.Real(0.04, 0.3), target);
    } else if (roll < 0.86) {
        end = TapAnywhere(next);
    } else {
        // Waits: long enough now and then for an advert to run to its end.
        return now + (_dice.Chance(0.3) ? _dice.Real(5.0, 8.0) : _dice.Real(0.3, 2.0));
    }
    return end + _dice.Real(0.05, 0.8);
}

std::string ReplayPath(const MonkeyOptions& options) {
    if (!options.replayFile.empty()) return options.replayFile;
    if (!options.reportFile.empty()) {
        std::string path = options.reportFile;
        if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) path.resize(path.size() - 5);
        return path + ".input.json";
    }
    return (bw::DataFolder::Path() / "monkey-input.json").string();
}

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    MonkeyResult result;
    result.seed = options.seed;
    const auto wallStart = std::chrono::steady_clock::now();
    bw::Random::Seed(options.seed);

    HeadlessGameOptions headless;
    headless.seed = options.seed;
    headless.ads = options.ads;
    auto cursor = StartPointerScript(PointerScript{});
    HeadlessLaunches launches(headless, cursor);
    MonkeyRules rules;
    // The notes of the launch before: counted once it has ended.
    auto countNotes = [&](Game& game) {
        for (const auto& mark : game.Context().recorder.Marks())
            ++result.notes[mark.what];
    };
    Player player(options, launches);
    launches.onLaunch = [&](Game&) { rules.NewLaunch(); };
    launches.onLaunchEnd = countNotes;
    launches.onSceneLoaded = [&](bw::Scene& scene) { player.SceneLoaded(scene); };
    launches.Start();

    auto look = [&]() -> bool {
        if (auto broken = rules.Check(launches.CurrentGame(), launches.Scene(), launches.Now())) {
            result.violations.push_back(*broken);
            return false;
        }
        return true;
    };
    double nextLook = 0;
    bool clean = true;
    while (clean && result.steps < options.steps) {
        const double until = player.Step();
        ++result.steps;
        while (clean && launches.Now() + 1e-9 < until) {
            player.BeforeFrame();
            launches.Frame();
            if (launches.Now() >= nextLook) {
                nextLook = launches.Now() + CheckEverySeconds;
                clean = look();
            }
        }
        if (clean) clean = look();
    }

    result.launches = launches.Launches();
    result.gameSeconds = launches.Now();
    countNotes(launches.CurrentGame());
    if (!clean || !options.reportFile.empty()) {
        // The script up to the broken rule plays the same game to the same point.
        PointerScript played;
        for (const ScriptedPointerEvent& event : cursor->script.Events()) {
            if (event.t <= result.gameSeconds + 1e-9) played.Append(event);
        }
        result.replayFile = ReplayPath(options);
        std::ofstream out(result.replayFile, std::ios::trunc);
        // One event a line: short, and still easy to read and cut.
        const nlohmann::json events = played.ToJson();
        out << "[";
        for (std::size_t i = 0; i < events.size(); ++i)
            out << (i ? ",\n " : "\n ") << events[i].dump();
        out << "\n]\n";
        if (!out.flush())
            throw bw::StorageError("The monkey's replay '" + result.replayFile + "' could not be written");
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

int PlayMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
    const MonkeyResult result = RunMonkey(options);
    std::ostringstream replay;
    if (!result.replayFile.empty()) {
        replay << "breezeway --headless --seed " << result.seed << " --ads " << options.ads << " --input "
               << result.replayFile << " --seconds " << (result.gameSeconds + 0.5)
               << " (on a copy of the data folder the monkey started from)";
    }
    if (!options.reportFile.empty()) {
        nlohmann::json report = {{"seed", result.seed},
                                 {"steps", result.steps},
                                 {"launches", result.launches},
                                 {"gameSeconds", result.gameSeconds},
                                 {"wallSeconds", result.wallSeconds},
                                 {"violations", nlohmann::json::array()}};
        for (const MonkeyViolation& v : result.violations)
            report["violations"].push_back({{"t", v.t}, {"rule", v.rule}, {"detail", v.detail}});
        report["notes"] = result.notes;
        report["replay"] = result.replayFile;
        report["replayCommand"] = replay.str();
        std::ofstream file(options.reportFile, std::ios::trunc);
        file << report.dump(2) << "\n";
        if (!file.flush())
            throw bw::StorageError("The monkey's report '" + options.reportFile + "' could not be written");
    }
    out << "monkey: seed " << result.seed << ", " << result.steps << " steps, " << result.launches
        << " launches, " << static_cast<int>(result.gameSeconds) << " game seconds in " << result.wallSeconds
        << " s" << (result.Clean() ? ", every rule held" : "") << "\n";
    if (result.Clean()) return 0;
    const MonkeyViolation& v = result.violations.front();
    out << "monkey: replay with " << replay.str() << "\n";
    err << "breezeway: monkey: " << v.rule << " broken at " << v.t << " s: " << v.detail << "\n";
    return 1;
}

}  // namespace app
