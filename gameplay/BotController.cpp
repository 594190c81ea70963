/*
 * Turns a bot towards one waypoint after another; it only sets the facing and leaves the forward
 * movement to other code. OnStart looks up the path, the fat component and the node, tints the
 * body and starts the Steer routine. Steer shares `_currentPointNumber` with the public getter and
 * only ever raises it, so a bot never goes back to a point it has left. When the points run out or
 * one is gone, the routine ends, and the fat gain ends with it.
 */
#include "gameplay/BotController.h"

#include "gameplay/Fat.h"
#include "gameplay/Path.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace Runtime {
namespace {

bw::Vec3 RandomFlat(int bound) {
    const int x = bw::Random::Range(-bound, bound);
    const int z = bw::Random::Range(-bound, bound);
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

}  // namespace

bw::Vec3 BotController::GetRandomVector() const {
    return RandomFlat(50);
}

bw::Vec3 BotController::GetRandomVector(int random) const {
    return RandomFlat(random);
}

void BotController::OnStart() {
    _path = Path::Init;
    _fat = GetComponent<Fat>();
    _transform = &Node();
    _steering = StartRoutine(Steer());
    if (bw::SkinnedMesh* mesh = meshRenderer.Get()) {
        const float r = bw::Random::Range(0.0f, 1.0f);
        const float g = bw::Random::Range(0.0f, 1.0f);
        const float b = bw::Random::Range(0.0f, 1.0f);
        mesh->Material()->SetMainColor({r, g, b, 1.0f});
    }
}

bw::Routine BotController::Steer() {
    // The path fills its points in its start step.
    co_await bw::Wait::NextPhysicsStep{};
    Path* path = _path.Get();
    if (!path) co_return;
    // Kept as a local list in the coroutine, so later passes do not need the path object again.
    const std::vector<bw::Ref<bw::SceneObject>> points = path->Points();
    const int count = static_cast<int>(points.size());
    // Null stands for an index outside the list as well as for a waypoint that no longer exists;
    // either one ends the routine.
    auto pointAt = [&](int index) -> const bw::SceneObject* {
        return index >= 0 && index < count ? points[static_cast<std::size_t>(index)].Get() : nullptr;
    };

    const bw::SceneObject* target = pointAt(_currentPointNumber);
    if (!target) co_return;
    bw::Vec3 look = target->Node().Position() + GetRandomVector();
    _transform->LookAt(look);
    int counter = 0;

    while (true) {
        if (_currentPointNumber == count) co_return;
        target = pointAt(_currentPointNumber);
        if (!target) co_return;
        // Measured to the waypoint itself, not to the offset point the bot is facing.
        const float distance = glm::length(_transform->Position() - target->Node().Position());
        if (distance < SwitchDistance || counter == GiveUpPasses) {
            // Adds 1 or 2. With 10 points and the bot at index 9 this gives 10 or 11, and pointAt
            // then returns null and ends the steering.
            _currentPointNumber += bw::Random::Range(1, 3);
            target = pointAt(_currentPointNumber);
            if (!target) co_return;
            look = target->Node().Position() + GetRandomVector();
            _transform->LookAt(look);
            // The pass that switches counts as the first one for the new waypoint. At 0.1 seconds
            // a pass, the bot gives up on a point after about 100 seconds.
            counter = 1;
        } else {
            ++counter;
        }
        // The wobble is not kept: the next pass starts from `look` again.
        const float a = static_cast<float>(bw::Random::Range(-20, 20));
        const float b = static_cast<float>(bw::Random::Range(-20, 20));
        _transform->LookAt(look + bw::Vec3{a, 0.0f, b});
        if (Fat* fat = _fat.Get()) fat->SetFat(FatPerStep);
        co_await bw::Wait::Seconds(StepSeconds);
    }
}

}  // namespace Runtime
