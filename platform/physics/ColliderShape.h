#pragma once
// The geometry a collider describes in its node's own space, before the node's world scale.

#include "platform/core/Math.h"

namespace bw {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    // Middle of the shape in the node's space.
    Vec3 center{0, 0, 0};
    // Box: full edge lengths.
    Vec3 size{1, 1, 1};
    // Sphere and capsule.
    float radius = 0.5f;
    // Capsule: full length along its axis, both caps included.
    float height = 2.0f;
    // Capsule: axis 0 = X, 1 = Y, 2 = Z.
    int direction = 1;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace bw
