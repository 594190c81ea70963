/*
 * Ties a collider to the physics world of its scene. Enabling adds it there, creating the
 * PhysicsWorld if the scene has none; disabling takes it out again. In between, _record links the
 * two sides, and the setters use it to report that the shape is out of date.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace bw {

// _record is left at its default nullptr: the world's record stays with the original.
Collider::Collider(const Collider& other)
    : Component(other), _isTrigger(other._isTrigger), _center(other._center) {}

Collider::~Collider() = default;

Body* Collider::AttachedBody() const {
    if (!_record) return nullptr;
    // The world looks the attachment up in its records: make sure they are current.
    WorldImpl* world = nullptr;
    if (Scene* scene = GetScene()) {
        if (PhysicsWorld* system = scene->FindSystem<PhysicsWorld>()) world = system->_impl.get();
    }
    return world ? world->AttachedBody(*this) : nullptr;
}

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    FieldsChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    FieldsChanged();
}

void Collider::FieldsChanged() {
    if (_record) _record->world->FieldsChanged(*_record);
}

void Collider::Fields(FieldVisitor& visitor) {
    // Whoever visits the fields may write them (scene data, the inspector).
    FieldsChanged();
    visitor("isTrigger", _isTrigger);
    visitor("center", _center);
}

void Collider::OnEnabled() {
    if (Scene* scene = GetScene()) scene->System<PhysicsWorld>()._impl->Add(*this);
}

void Collider::OnDisabled() {
    if (!_record) return;
    if (Scene* scene = GetScene()) {
        // FindSystem rather than System, so that leaving never creates a world.
        if (PhysicsWorld* system = scene->FindSystem<PhysicsWorld>()) system->_impl->Remove(*this);
    }
}

}  // namespace bw
