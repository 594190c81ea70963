#include "app/harness/HeadlessGame.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/FlowReportFile.h"
#include "app/harness/PointerScript.h"
#include "app/harness/RaceRecorder.h"
#include "app/harness/ScriptedPointerInput.h"
#include "gameplay/GameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputQueue.h"

namespace app {

int PlayHeadlessGame(const HeadlessGameOptions& options, std::ostream& out) {
    std::shared_ptr<PointerScriptCursor> cursor;
    if (!options.inputFile.empty()) cursor = StartPointerScript(PointerScript::Load(options.inputFile));

    bw::Random::Seed(options.seed);
    bw::InputQueue& input = bw::InputQueue::Main();
    input.Clear();

    RaceReport report;
    report.seed = options.seed;
    report.level = bw::SettingsStore::Active().GetInt(GameLoop::LevelKey);
    RaceRecorder recorder(report);

    bw::Engine engine;
    GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.ads = AdvertProvider::ParseMode(options.ads);
    gameOptions.autoplay = options.autoplay;
    Game game(engine, gameOptions);

    std::unique_ptr<Autopilot> autopilot;
    bw::Ref<GameFlow> flow;
    int recordedLoad = -1;
    engine.Scenes().OnSceneLoaded.Subscribe([&](bw::Scene& scene) {
        if (cursor) scene.System<ScriptedPointerInput>().SetCursor(cursor);
        autopilot = options.autoplay ? std::make_unique<Autopilot>(scene, input) : nullptr;
        if (recordedLoad < 0) {
            recordedLoad = engine.Scenes().LoadCount();
            recorder.Attach(scene);
        }
    });
    game.Load();

    while (true) {
        const double now = bw::Time::Now() + 1e-9;
        if (options.seconds) {
            if (now >= *options.seconds) break;
        } else if ((recorder.EndTime() && now >= *recorder.EndTime() + options.afterEnd) ||
                   now >= options.longestRun) {
            break;
        }
        // The flow is looked up once per scene (a look-up walks the whole scene), and again only
        // when its object is no longer there to find.
        if (!flow || !flow->Owner().ActiveInHierarchy()) flow = game.Flow();
        if (autopilot && flow && flow->CurrentState() == GameFlow::State::Race) autopilot->Update();
        engine.Frame(bw::Engine::DefaultStep);
        // The race report follows the first race only; a reload ends it.
        if (engine.Scenes().LoadCount() == recordedLoad) recorder.AfterFrame();
    }
    recorder.Finish();
    input.Clear();

    if (!options.reportFile.empty()) {
        std::ofstream file(options.reportFile, std::ios::trunc);
        file << report.ToJson().dump(2) << "\n";
        if (!file.flush()) throw std::runtime_error("the report could not be written to '" + options.reportFile + "'");
    }
    if (!options.flowReportFile.empty()) WriteFlowReport(game.Context(), engine.ActiveScene(), options.flowReportFile);
    out << report.Summary() << "\n";
    return 0;
}

}  // namespace app
