#pragma once
// What the composition root wires to a loaded race: the level won (GameLoop.OnFinish) and the
// player drowned (each course water's OnPlayerDie). The course's water is made by the level
// changer while the scene loads, so connect after the load (SceneManager::OnSceneLoaded).
//
//     engine.Scenes().OnSceneLoaded.Subscribe([&](bw::Scene& s) {
//         app::ConnectRaceEvents(s, [&] { screens.ShowFinal(); }, [&] { screens.ShowFail(); });
//     });

#include <functional>

namespace bw {
class Scene;
}

namespace app {

class RaceProgress;

struct RaceEventCounts {
    int finishEvents = 0;
    int waterVolumes = 0;
};

// `onPlayerDie` runs once per race, however many water volumes the falling player goes
// through. Returns what was wired.
RaceEventCounts ConnectRaceEvents(bw::Scene& scene, const std::function<void()>& onFinish,
                                  const std::function<void()>& onPlayerDie);

// The player's progress along the course (0 to 1); nullptr before the scene has one.
const RaceProgress* FindRaceProgress(const bw::Scene& scene);

}  // namespace app
