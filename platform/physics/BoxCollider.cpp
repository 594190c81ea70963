/*
 * Holds the edge lengths of a box and describes them, with the base class's centre, as a
 * ColliderShape; changing the size calls FieldsChanged.
 */
#include "platform/physics/BoxCollider.h"

namespace bw {

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    FieldsChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Center();
    shape.size = _size;
    return shape;
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("size", _size);
}

}  // namespace bw
