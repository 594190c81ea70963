/*
 * Hooks a caller's two callbacks onto the events of the race's components and counts the hooks
 * made; an empty callback is skipped and its count stays 0.
 */
#include "app/race/RaceEvents.h"

#include <memory>

#include "app/race/RaceProgress.h"
#include "gameplay/GameLoop.h"
#include "gameplay/Water.h"
#include "platform/core/Scene.h"

namespace app {

RaceEventCounts ConnectRaceEvents(bw::Scene& scene, const std::function<void()>& onFinish,
                                  const std::function<void()>& onPlayerDie) {
    RaceEventCounts counts;
    if (onFinish) {
        for (GameLoop* loop : scene.FindObjectsOf<GameLoop>()) {
            loop->OnFinish.AddListener(onFinish);
            ++counts.finishEvents;
        }
    }
    if (onPlayerDie) {
        // One flag shared by all the water listeners: with three waters, the first to fire sets it
        // and the others return early.
        auto told = std::make_shared<bool>(false);
        for (Water* water : scene.FindObjectsOf<Water>()) {
            water->OnPlayerDie.AddListener([told, onPlayerDie] {
                if (*told) return;
                *told = true;
                onPlayerDie();
            });
            ++counts.waterVolumes;
        }
    }
    return counts;
}

const RaceProgress* FindRaceProgress(const bw::Scene& scene) {
    return scene.FindObjectOf<RaceProgress>();
}

}  // namespace app
