#pragma once
// What a ray cast hit: the collider, the point on its surface, the surface normal there and the
// distance from the ray's origin.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace bw {

class Body;
class SceneObject;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.0f;

    // The hit collider's object: its name and tag tell what was hit.
    SceneObject& Object() const;
    // The body the hit collider belongs to; nullptr for a static collider.
    Body* AttachedBody() const;
};

}  // namespace bw
