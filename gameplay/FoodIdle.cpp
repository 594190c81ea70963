/*
 * Fires one animation trigger after a random wait and then ends.
 */
#include "gameplay/FoodIdle.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

bw::Routine StartRotatingLater(bw::Ref<bw::Behaviour> food) {
    static const int StartRotate = bw::AnimationController::Hash("StartRotate");
    co_await bw::Wait::Seconds(bw::Random::Range(0.0f, 1.5f));
    // The food may be taken during the wait, so the ref is resolved only now.
    if (bw::Behaviour* live = food.Get()) {
        if (auto* animator = live->GetComponent<bw::AnimationController>()) animator->SetTrigger(StartRotate);
    }
}

}  // namespace Runtime
