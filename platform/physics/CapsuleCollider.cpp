/*
 * Holds a capsule's radius, height and axis and describes them as a ColliderShape; each setter
 * stores its value and calls FieldsChanged.
 */
#include "platform/physics/CapsuleCollider.h"

namespace bw {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    FieldsChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    FieldsChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = axis;
    FieldsChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center();
    shape.radius = _radius;
    shape.height = _height;
    // An axis outside 0..2 becomes 1 in the shape only: `_direction` keeps a stored 5.
    shape.direction = _direction >= 0 && _direction <= 2 ? _direction : 1;
    return shape;
}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("radius", _radius);
    visitor("height", _height);
    visitor("direction", _direction);
}

}  // namespace bw
