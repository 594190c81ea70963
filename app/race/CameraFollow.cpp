/*
 * Keeps a camera rig on its target in position and heading, leaving out the target's pitch and
 * roll. It jumps there at the start, then closes part of the gap in each late frame.
 */
#include "app/race/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace app {
namespace {

// Degrees about y: 0 faces +z and 90 faces +x, hence x as the first argument.
float Heading(const bw::SceneNode& node) {
    const bw::Vec3 forward = node.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void CameraFollow::Fields(bw::FieldVisitor& v) {
    v("target", target);
    v("positionSharpness", positionSharpness);
    v("turnSharpness", turnSharpness);
    v("lowestHeight", lowestHeight);
}

void CameraFollow::Snap() {
    const bw::SceneObject* followed = target.Get();
    if (!followed) return;
    bw::Vec3 position = followed->Node().Position();
    position.y = std::max(position.y, lowestHeight);
    Node().SetPosition(position);
    Node().SetEulerAngles({0, Heading(followed->Node()), 0});
}

void CameraFollow::OnLateFrame() {
    const bw::SceneObject* followed = target.Get();
    if (!followed) return;
    const float dt = bw::Time::DeltaTime();
    bw::Vec3 goal = followed->Node().Position();
    goal.y = std::max(goal.y, lowestHeight);
    // Exponential, so the pace does not hang on the frame rate: sharpness 8 at 1/60 s closes about
    // 12.5% of the gap.
    const float move = 1.0f - std::exp(-positionSharpness * dt);
    Node().SetPosition(glm::mix(Node().Position(), goal, move));

    const float current = Node().EulerAngles().y;
    float turn = Heading(followed->Node()) - current;
    // Takes the short way round: from 350 to 10 is -340, which becomes 20.
    turn = std::remainder(turn, 360.0f);
    const float share = 1.0f - std::exp(-turnSharpness * dt);
    Node().SetEulerAngles({0, current + turn * share, 0});
}

}  // namespace app
