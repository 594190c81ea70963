/*
 * Adds AnimationController to the registry under the type name by which scene data refers to it.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/ComponentRegistry.h"

namespace bw {

void RegisterAnimationTypes(ComponentRegistry& registry) {
    registry.Add<AnimationController>("AnimationController");
}

}  // namespace bw
