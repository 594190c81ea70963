#pragma once
// Exact ray tests against the collider shapes, so that hit points and distances do not carry
// the collision margins of the physics engine. A ray that starts inside a shape does not hit it.

#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/bullet/ScaledShape.h"

namespace bw {

struct RayShapeHit {
    float distance = 0.0f;
    Vec3 normal{0, 1, 0};
};

// `direction` has unit length; the shape sits at `position` turned by `rotation`.
std::optional<RayShapeHit> IntersectRay(const ScaledShape& shape, Vec3 position, Quat rotation, Vec3 origin,
                                        Vec3 direction, float maxDistance);

// Where a ray leaves an axis-aligned box; nothing when it misses it or leaves it behind the origin.
std::optional<float> RayExitFromBox(Vec3 boxMin, Vec3 boxMax, Vec3 origin, Vec3 direction);

}  // namespace bw
