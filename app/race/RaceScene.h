#pragma once
// Builds the race scene: the scene object "====Scene====" with its game loop, the sounds, the
// food registry, the input surface, the colour and camera changers, the level changer with
// every course, the player and five bots, the camera rig and the level label.
//
//     engine.Scenes().Register("Race", [&](bw::Scene& s) { app::BuildRaceScene(s, assets); });
//
// The course is created by the level changer once the build closes; ConnectRaceEvents
// (RaceEvents.h) then wires the race's two ends.

#include "app/race/RaceAssets.h"

namespace bw {
class Scene;
}

namespace app {

struct RaceSceneNames {
    static constexpr const char* InputSurface = "SwipeSurface";
    static constexpr const char* LevelLabel = "LevelLabel";
    static constexpr const char* CameraRig = "CameraRig";
    static constexpr const char* MainCamera = "Main Camera";
};

void BuildRaceScene(bw::Scene& scene, const RaceAssets& assets);

}  // namespace app
