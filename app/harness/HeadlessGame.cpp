#include "app/harness/HeadlessGame.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/flow/Game.h"
#include "app/flow/GameContext.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/FlowReportFile.h"
#include "app/harness/PointerScript.h"
#include "app/harness/RaceRecorder.h"
#include "app/harness/RaceReport.h"
#include "app/harness/ScreenPilot.h"
#include "app/harness/ScriptedPointerInput.h"
#include "gameplay/GameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/Clock.h"
#include "platform/ui/InputQueue.h"

namespace app {

// The local clock of a headless run: from the moment the run began (the --clock moment, or the
// machine's), it runs with the run's own time, so that a run and its replay read the same
// clock; relaunches can move it on by whole days.
class HeadlessLaunches::RunClock final : public bw::Clock {
  public:
    explicit RunClock(const HeadlessLaunches& launches)
        : _launches(launches),
          _platform(bw::Platform::Current()),
          _base(bw::Clock::Active()),
          _start(_base.Now()) {
        _platform.Provide<bw::Clock>(this);
    }
    ~RunClock() override { _platform.Provide<bw::Clock>(&_base); }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;
    bw::DateTime Now() const override { return _start.AddSeconds(_launches.Now() + _days * 86400.0); }
    void Add(int days) { _days += days; }

  private:
    const HeadlessLaunches& _launches;
    bw::Platform& _platform;
    bw::Clock& _base;
    bw::DateTime _start;
    int _days = 0;
};

HeadlessLaunches::HeadlessLaunches(const HeadlessGameOptions& options,
                                   std::shared_ptr<PointerScriptCursor> cursor)
    : _options(options), _cursor(std::move(cursor)), _ads(AdvertProvider::ParseMode(options.ads)) {}

void HeadlessLaunches::Start() {
    bw::InputQueue::Main().Clear();
    _clock = std::make_unique<RunClock>(*this);
    Launch();
}

HeadlessLaunches::~HeadlessLaunches() {
    _game.reset();
    _engine.reset();
    _clock.reset();
    bw::InputQueue::Main().Clear();
}

void HeadlessLaunches::Launch() {
    ++_launches;
    _engine = std::make_unique<bw::Engine>();
    GameOptions gameOptions;
    gameOptions.seed = _options.seed;
    gameOptions.ads = _ads;
    // The courses, characters and sounds are the same for every launch: made once.
    gameOptions.race = _raceAssets;
    _game = std::make_unique<Game>(*_engine, gameOptions);
    if (!_raceAssets) _raceAssets = std::make_shared<const RaceAssets>(_game->Context().race);
    _engine->Scenes().OnSceneLoaded.Subscribe([this](bw::Scene& scene) {
        if (_cursor) scene.System<ScriptedPointerInput>().SetCursor(_cursor);
        if (onSceneLoaded) onSceneLoaded(scene);
    });
    if (onLaunch) onLaunch(*_game);
    _game->Load();
}

void HeadlessLaunches::Relaunch(const ScriptedPointerEvent& event) {
    // As a player closing the game and opening it again: nothing runs on, the data stays.
    if (onLaunchEnd) onLaunchEnd(*_game);
    _game.reset();
    _engine.reset();
    bw::InputQueue::Main().Clear();
    _cursor->launchStart = event.t;
    if (!event.ads.empty()) _ads = AdvertProvider::ParseMode(event.ads);
    if (event.days > 0 && _clock) _clock->Add(event.days);
    Launch();
}

double HeadlessLaunches::Now() const {
    return (_cursor ? _cursor->launchStart : 0.0) + (_engine ? bw::Time::Now() : 0.0);
}

bw::Scene* HeadlessLaunches::Scene() const {
    return _engine ? _engine->ActiveScene() : nullptr;
}

void HeadlessLaunches::Frame() {
    if (_cursor && _cursor->RelaunchDue()) {
        const ScriptedPointerEvent event = _cursor->script.Events()[_cursor->next++];
        Relaunch(event);
    }
    _engine->Frame(bw::Engine::DefaultStep);
}

int PlayHeadlessGame(const HeadlessGameOptions& options, std::ostream& out) {
    std::shared_ptr<PointerScriptCursor> cursor;
    if (!options.inputFile.empty()) cursor = StartPointerScript(PointerScript::Load(options.inputFile));

    bw::Random::Seed(options.seed);
    bw::InputQueue& input = bw::InputQueue::Main();

    RaceReport report;
    report.seed = options.seed;
    report.level = bw::SettingsStore::Active().GetInt(GameLoop::LevelKey);
    RaceRecorder recorder(report);

    std::unique_ptr<Autopilot> autopilot;
    std::unique_ptr<ScreenPilot> screens;
    // The flow is looked up once per scene (a look-up walks the whole scene), and again only
    // when its object is no longer there to find.
    bw::Ref<GameFlow> flow;
    int recordedLoad = -1;
    bool recording = true;
    HeadlessLaunches launches(options, cursor);
    auto follow = [&](bw::Scene& scene) {
        autopilot = options.autoplay ? std::make_unique<Autopilot>(scene, input) : nullptr;
        screens = options.autoplay ? std::make_unique<ScreenPilot>(scene, input) : nullptr;
        if (recordedLoad < 0 && launches.Launches() == 1) {
            recordedLoad = launches.CurrentEngine().Scenes().LoadCount();
            recorder.Attach(scene);
        }
    };
    launches.onSceneLoaded = follow;
    launches.Start();

    while (true) {
        const double now = launches.Now() + 1e-9;
        if (options.seconds) {
            if (now >= *options.seconds) break;
        } else if ((recorder.EndTime() && now >= *recorder.EndTime() + options.afterEnd) ||
                   now >= options.longestRun) {
            break;
        }
        if (!flow || !flow->Owner().ActiveInHierarchy()) flow = launches.CurrentGame().Flow();
        const bool racing = flow && flow->CurrentState() == GameFlow::State::Race;
        if (autopilot && racing) autopilot->Update();
        if (screens && flow && !racing) screens->Update();
        const int launch = launches.Launches();
        launches.Frame();
        // The race report follows the first race only; a reload or a relaunch ends it.
        if (launches.Launches() != launch) {
            recording = false;
            flow = nullptr;  // the next launch's game has a flow of its own
        }
        if (recording && launches.CurrentEngine().Scenes().LoadCount() == recordedLoad) recorder.AfterFrame();
    }
    recorder.Finish();
    input.Clear();

    if (!options.reportFile.empty()) {
        std::ofstream file(options.reportFile, std::ios::trunc);
        file << report.ToJson().dump(2) << "\n";
        if (!file.flush())
            throw std::runtime_error("the report could not be written to '" + options.reportFile + "'");
    }
    if (!options.flowReportFile.empty())
        WriteFlowReport(launches.CurrentGame().Context(), launches.Scene(), options.flowReportFile);
    out << report.Summary() << "\n";
    return 0;
}

}  // namespace app
