/*
 * Loads the race assets once per process and makes every race from them. The constructor fills the
 * platform and the settings before it loads the scene, then puts the autopilot on the loaded
 * scene; each frame runs the autopilot before the engine.
 */
#include "bench/gameplay/RaceFixture.h"

#include "app/race/RaceScene.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputQueue.h"

namespace benchbw {

const app::RaceAssets& Assets() {
    static const app::RaceAssets assets = app::LoadRaceAssets();
    return assets;
}

// Adds up the straight gaps between neighbouring children of Track: points at 0, 30 and 70 on one
// axis give 70. A course without a Track counts as 0, and a tie keeps the lower index.
int LongestCourse() {
    int best = 0;
    float longest = 0.0f;
    for (std::size_t i = 0; i < Assets().courses.size(); ++i) {
        float length = 0.0f;
        const bw::SceneObject& root = Assets().courses[i]->Root();
        if (const bw::SceneNode* track = root.Node().Find("Track")) {
            for (std::size_t p = 1; p < track->ChildCount(); ++p) {
                length += glm::length(track->Child(p).Position() - track->Child(p - 1).Position());
            }
        }
        if (length > longest) {
            longest = length;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Race::Race() {
    platform.Provide<bw::SettingsStore>(store.get());
    platform.Provide<bw::AudioDevice>(&audio);
    store->SetInt("Level", LongestCourse());
    bw::Random::Seed(1);
    bw::InputQueue::Main().Clear();
    engine.Scenes().Register("Race", [](bw::Scene& s) { app::BuildRaceScene(s, Assets()); });
    engine.Scenes().LoadNow("Race");
    autopilot = std::make_unique<app::Autopilot>(*engine.ActiveScene(), bw::InputQueue::Main());
}

Race::~Race() {
    // The autopilot was made on the scene, so it goes before the scene does.
    autopilot.reset();
    engine.Scenes().Unload();
}

void Race::Frame(float dt) {
    autopilot->Update();
    engine.Frame(dt);
}

}  // namespace benchbw
