/*
 * Plays one race in a fresh engine, frame by frame, until a time limit, the race's end or a change
 * of scene stops it. The random numbers are seeded before the scene is built, and the recorder is
 * attached before the first frame, so that nothing happens unseeded or unseen. In each frame the
 * autopilot puts in its touches first, the engine steps, and the recorder then looks at the
 * outcome.
 */
#include "app/harness/HeadlessRace.h"

#include <memory>

#include "app/harness/Autopilot.h"
#include "app/harness/PointerScript.h"
#include "app/harness/RaceRecorder.h"
#include "app/harness/ScriptedPointerInput.h"
#include "app/race/RaceScene.h"
#include "gameplay/GameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputQueue.h"

namespace app {

RaceReport RunHeadlessRace(const HeadlessRaceOptions& options, const RaceAssets& assets) {
    std::optional<PointerScript> script;
    if (!options.inputFile.empty()) script = PointerScript::Load(options.inputFile);

    RaceReport report;
    report.seed = options.seed;
    report.level = bw::SettingsStore::Active().GetInt(GameLoop::LevelKey);
    RaceRecorder recorder(report);

    bw::Random::Seed(options.seed);
    bw::InputQueue& input = bw::InputQueue::Main();
    input.Clear();
    bw::Engine engine;
    engine.Scenes().Register("Race", [&assets](bw::Scene& scene) { BuildRaceScene(scene, assets); });
    engine.Scenes().LoadNow("Race");
    bw::Scene& scene = *engine.ActiveScene();
    recorder.Attach(scene);
    if (script) scene.System<ScriptedPointerInput>().SetScript(std::move(*script));
    std::unique_ptr<Autopilot> autopilot;
    if (options.autoplay) autopilot = std::make_unique<Autopilot>(scene, input);

    while (true) {
        // The small margin absorbs rounding in the summed steps: with `seconds` at 2.0, a clock a
        // hair below 2 after 120 frames still ends the run there.
        const double now = bw::Time::Now() + 1e-9;
        if (options.seconds) {
            if (now >= *options.seconds) break;
        } else if ((recorder.EndTime() && now >= *recorder.EndTime() + options.afterEnd) ||
                   now >= options.longestRun) {
            break;
        }
        if (autopilot) autopilot->Update();
        engine.Frame(bw::Engine::DefaultStep);
        // Only the address is compared, as the old scene may be gone; the recorder must not look
        // at it again.
        if (engine.ActiveScene() != &scene) break;  // something loaded another scene
        recorder.AfterFrame();
    }
    recorder.Finish();
    input.Clear();
    return report;
}

}  // namespace app
