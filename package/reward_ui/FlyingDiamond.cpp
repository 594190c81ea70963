/*
 * Flies a diamond with two routines in turn: the first waits, starts the glide and ends, and the
 * second moves the rect. A handle is kept for each, so InMotion can report both phases. OnEnabled
 * must have run before the glide, because it finds the rect.
 */
#include "package/reward_ui/FlyingDiamond.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::RewardUI {

void FlyingDiamond::OnEnabled() {
    _selfTransform = GetComponent<bw::UiRect>();
    const float scale = bw::Random::Range(startSize.x, startSize.y);
    Node().SetLocalScale({scale, scale, scale});
}

void FlyingDiamond::SetInMotion(float gap, bool destroyAfter, bw::Vec3 target, float speed, float zPos) {
    // Ends a pending start as well as a running glide, so two glides never pull the same rect to
    // different targets.
    StopAllRoutines();
    _delayedStart = StartRoutine(StartCoroutineMotion(gap, destroyAfter, target, speed, zPos));
}

bw::Routine FlyingDiamond::StartCoroutineMotion(float gap, bool destroyAfter, bw::Vec3 target, float speed,
                                                float zPos) {
    co_await bw::Wait::Seconds(bw::Random::Range(0.0f, gap));
    if (_lastMotion.IsRunning()) StopRoutine(_lastMotion);
    _lastMotion = StartRoutine(Motion(gap, destroyAfter, target, speed, zPos));
}

bw::Routine FlyingDiamond::Motion(float /*gap*/, bool destroyAfter, bw::Vec3 target, float speed,
                                  float zPos) {
    // A fraction above 1 would carry the diamond past the goal.
    const float fraction = std::clamp(speed, 0.0f, 1.0f);
    const bw::Vec2 goal{target.x, target.y};
    while (true) {
        bw::UiRect& rect = *_selfTransform;
        const bw::Vec2 position = rect.AnchoredPosition();
        const bw::Vec3 current{position.x, position.y, zPos};
        // The depth counts too but never changes during the glide, so zPos must lie within
        // ArrivalDistance of target.z for the flight to end.
        if (glm::distance(current, target) <= ArrivalDistance) {
            if (destroyAfter) bw::Destroy(Owner());
            co_return;
        }
        // With a fraction of 0.5 and 100 units to go, the distance becomes 50, 25, 12.5, 6.25 and
        // 3.125, which counts as arrived.
        rect.SetAnchoredPosition(position + (goal - position) * fraction);
        co_await bw::Wait::NextPhysicsStep{};
    }
}

}  // namespace Packages::Scripts::Runtime::RewardUI
