#pragma once
// Moves the camera rig after its target: it glides to the target's position and turns to its
// heading, so the camera below the rig keeps its pose behind the player. A target that drops
// far below the road is watched from where it fell.

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace app {

class CameraFollow : public bw::Behaviour {
    BW_COMPONENT(CameraFollow)
  public:
    bw::Ref<bw::SceneObject> target;
    // How quickly the rig catches up (per second); higher is stiffer.
    float positionSharpness = 8.0f;
    float turnSharpness = 4.0f;
    // Below this height the rig stops going down with its target.
    float lowestHeight = -8.0f;

    // Puts the rig on its target at once.
    void Snap();

    void Fields(bw::FieldVisitor& v) override;
    void OnStart() override { Snap(); }
    void OnLateFrame() override;
};

}  // namespace app
