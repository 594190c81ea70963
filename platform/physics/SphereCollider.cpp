/*
 * Adds a radius to the base collider and describes both as a ColliderShape.
 */
#include "platform/physics/SphereCollider.h"

namespace bw {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    FieldsChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Center();
    shape.radius = _radius;
    return shape;
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    // The base call also reports the change, which covers the radius too.
    Collider::Fields(visitor);
    visitor("radius", _radius);
}

}  // namespace bw
