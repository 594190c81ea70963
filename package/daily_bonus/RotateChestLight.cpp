/*
 * Adds one fixed turn per physics step, so 360 steps make a full circle.
 */
#include "package/daily_bonus/RotateChestLight.h"

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void RotateChestLight::OnPhysicsStep() {
    Node().Rotate({0.0f, 0.0f, DegreesPerStep});
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
