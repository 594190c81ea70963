/*
 * Leads from a ray hit back to the object and body behind its collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/SceneObject.h"

namespace bw {

SceneObject& RaycastHit::Object() const {
    return collider->Owner();
}

Body* RaycastHit::AttachedBody() const {
    const Collider* hit = collider.Get();
    return hit ? hit->AttachedBody() : nullptr;
}

}  // namespace bw
