#pragma once
// A collider's geometry with its node's world scale applied: the dimensions the physics world
// builds its Bullet shape from and intersects rays with. Dimensions never drop below a small
// minimum, so a node scaled to nothing still makes a valid shape. A shape larger than the world
// (or not finite) is refused: it is built as an empty shape that touches nothing, because its
// bounds would overflow inside Bullet.

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

class btCollisionShape;

namespace bw {

struct ScaledShape {
    static constexpr float MinExtent = 1e-4f;

    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};
    float radius = 0.5f;
    // Capsule: half the distance between the centres of its caps.
    float halfSegment = 0.0f;
    int axis = 1;

    static ScaledShape From(const ColliderShape& shape, Vec3 lossyScale);
    // Whether a node's world scale moved away from the one a shape was built with. A node
    // that only turns reads back a scale a few units in the last place off 1 (the lengths of
    // its rotated axes), which is no reason to build its shape again.
    static bool ScaleChanged(Vec3 builtWith, Vec3 now);
    // False for a refused shape: one that is not finite or larger than the world.
    bool Usable() const;
    std::unique_ptr<btCollisionShape> Build() const;
};

}  // namespace bw
