/*
 * Registers the physics components under the names that scene data uses. Changing a string here
 * would break scene data that still holds the old name.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace bw {

void RegisterPhysicsTypes(ComponentRegistry& registry) {
    registry.Add<Body>("Body");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
}

}  // namespace bw
