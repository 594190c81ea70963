/*
 * From turns a collider's fields and its node's scale into final dimensions, and Build turns those
 * into a Bullet shape. Ray tests read the same dimensions and ask the same Usable, so both see one
 * geometry. ScaleChanged tells the sync code when a shape must be built again.
 */
#include "platform/physics/bullet/ScaledShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

#include "platform/core/WorldBounds.h"
#include "platform/physics/bullet/Convert.h"

namespace bw {

ScaledShape ScaledShape::From(const ColliderShape& shape, Vec3 lossyScale) {
    // A mirrored node has negative scale but the same size.
    const Vec3 scale = glm::abs(lossyScale);
    ScaledShape scaled;
    scaled.kind = shape.kind;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            scaled.halfExtents = glm::max(glm::abs(shape.size) * scale * 0.5f, Vec3(MinExtent));
            break;
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch unevenly, so the largest axis counts: radius 0.5 at scale
            // (1, 3, 2) becomes 1.5.
            scaled.radius =
                std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), MinExtent);
            break;
        case ColliderShape::Kind::Capsule: {
            // A direction outside 0 to 2 falls back to the y axis.
            const int axis = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
            const float along = scale[axis];
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            scaled.axis = axis;
            scaled.radius = std::max(std::abs(shape.radius) * across, MinExtent);
            // The height includes both caps: height 2 and radius 0.5 at scale 1 leave 0.5. A
            // height below the diameter leaves 0, which is a sphere.
            scaled.halfSegment = std::max(0.0f, std::abs(shape.height) * along * 0.5f - scaled.radius);
            break;
        }
    }
    return scaled;
}

bool ScaledShape::Usable() const {
    const auto fits = [](float extent) { return std::isfinite(extent) && extent <= WorldExtent; };
    switch (kind) {
        case ColliderShape::Kind::Box:
            return fits(halfExtents.x) && fits(halfExtents.y) && fits(halfExtents.z);
        case ColliderShape::Kind::Sphere:
            return fits(radius);
        case ColliderShape::Kind::Capsule:
            return fits(radius) && fits(halfSegment);
    }
    return false;
}

std::unique_ptr<btCollisionShape> ScaledShape::Build() const {
    if (!Usable()) return std::make_unique<btEmptyShape>();
    switch (kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBullet(halfExtents));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(radius);
        case ColliderShape::Kind::Capsule:
            // Bullet takes the full distance between the cap centres, hence the doubling; its
            // plain capsule stands along y.
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, halfSegment * 2.0f);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, halfSegment * 2.0f);
            return std::make_unique<btCapsuleShape>(radius, halfSegment * 2.0f);
    }
    return nullptr;
}

bool ScaledShape::ScaleChanged(Vec3 builtWith, Vec3 now) {
    constexpr float Tolerance = 1e-5f;
    for (int i = 0; i < 3; ++i) {
        // The tolerance is relative: a shape built at scale 100 ignores changes up to 0.001.
        // MinExtent keeps it above zero for a scale of 0. Comparing with the scale used for
        // building lets slow drift add up until it counts.
        if (std::abs(now[i] - builtWith[i]) > Tolerance * std::max(std::abs(builtWith[i]), MinExtent))
            return true;
    }
    return false;
}

}  // namespace bw
