/*
 * Keeps the settings of a body and forwards them to its Bullet rigid body when there is one.
 * `_record` is the link to the world and is null outside it. Setters store the value first and
 * then have the world apply it, while velocity setters, forces and sleep calls go through Rigid,
 * which has the world ensure its structure first. OnEnabled and OnDisabled join and leave the
 * scene's PhysicsWorld.
 */
#include "platform/physics/Body.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneNode.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace bw {
namespace {

// Gives a factor of 1 for a free axis and 0 for a frozen one, to multiply a velocity by;
// FreezePositionY alone gives {1, 0, 1}.
Vec3 FreeLinear(BodyConstraints c) {
    return {HasAny(c, BodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasAny(c, BodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasAny(c, BodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vec3 FreeAngular(BodyConstraints c) {
    return {HasAny(c, BodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasAny(c, BodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasAny(c, BodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// The built rigid body of a body in a world; nullptr outside one.
btRigidBody* Rigid(BodyRecord* record) {
    if (!record) return nullptr;
    // Must come before `rigid` is read, since a record can exist whose rigid body is not built
    // yet.
    record->world->EnsureStructure();
    return record->rigid.get();
}

}  // namespace

// The velocities and `_record` are left at their defaults; copying the pointer would tie two
// bodies to one record.
Body::Body(const Body& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints) {}

Body::~Body() = default;

void Body::SetMass(float mass) {
    _mass = mass;
    // Without a built rigid body the new value simply waits in the field. The other setters follow
    // the same pattern.
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

void Body::SetDrag(float drag) {
    _drag = drag;
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

void Body::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

void Body::SetUseGravity(bool use) {
    _useGravity = use;
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

void Body::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

void Body::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    // Masks the stored velocities, which count while no rigid body exists.
    _velocity *= FreeLinear(constraints);
    _angularVelocity *= FreeAngular(constraints);
    if (_record && _record->rigid) _record->world->ApplySettings(*_record);
}

// Reads the rigid body only if it is already built, so a query does not make the world build
// anything.
Vec3 Body::Velocity() const {
    if (_record && _record->rigid) return FromBullet(_record->rigid->getLinearVelocity());
    return _velocity;
}

void Body::SetVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    const Vec3 masked = velocity * FreeLinear(_constraints);
    if (btRigidBody* rigid = Rigid(_record)) {
        rigid->setLinearVelocity(ToBullet(masked));
        // Setting a velocity does not wake a Bullet body, so it is activated here; a zero velocity
        // leaves a sleeping body asleep.
        if (masked != Vec3{0, 0, 0}) rigid->activate(true);
    } else {
        _velocity = masked;
    }
}

Vec3 Body::AngularVelocity() const {
    if (_record && _record->rigid) return FromBullet(_record->rigid->getAngularVelocity());
    return _angularVelocity;
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    const Vec3 masked = velocity * FreeAngular(_constraints);
    if (btRigidBody* rigid = Rigid(_record)) {
        rigid->setAngularVelocity(ToBullet(masked));
        if (masked != Vec3{0, 0, 0}) rigid->activate(true);
    } else {
        _angularVelocity = masked;
    }
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* rigid = Rigid(_record);
    // Outside a world the force is dropped, unlike a velocity, which is stored for later.
    if (!rigid) return;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels that: an
            // acceleration of 3 on a mass of 2 applies a force of 6.
            rigid->applyCentralForce(value * std::max(_mass, 1e-7f));
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Changes the velocity directly, whatever the mass, so the frozen axes have to be
            // masked by hand.
            rigid->setLinearVelocity(rigid->getLinearVelocity() + value * ToBullet(FreeLinear(_constraints)));
            break;
    }
    rigid->activate(true);
}

void Body::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 position = Node().Position();
    float share = 1.0f;
    if (radius > 0.0f) {
        const float distance = glm::length(position - centre);
        if (distance >= radius) return;
        // With a radius of 10, a body 4 units away gets a share of 0.6.
        share = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered centre; the falloff above is measured from the real one.
    const Vec3 from = centre - Vec3{0.0f, upwardsModifier, 0.0f};
    Vec3 direction = position - from;
    const float length = glm::length(direction);
    // A body right at the lowered centre has no direction to be pushed in, so it goes straight up.
    direction = length > 1e-6f ? direction / length : Vectors::Up;
    AddForce(direction * (force * share), mode);
}

void Body::Sleep() {
    btRigidBody* rigid = Rigid(_record);
    if (!rigid || _isKinematic) return;
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Forces the state even where setActivationState would refuse to change it. The velocities are
    // cleared first, so the body has no old motion left when it wakes.
    rigid->forceActivationState(ISLAND_SLEEPING);
}

void Body::WakeUp() {
    if (btRigidBody* rigid = Rigid(_record)) rigid->activate(true);
}

bool Body::IsSleeping() const {
    return _record && _record->rigid && _record->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Body::Fields(FieldVisitor& visitor) {
    visitor("mass", _mass);
    visitor("drag", _drag);
    visitor("angularDrag", _angularDrag);
    visitor("useGravity", _useGravity);
    visitor("isKinematic", _isKinematic);
    visitor("constraints", _constraints);
}

void Body::OnEnabled() {
    // An object without a scene, such as one in a template, joins no world.
    if (Scene* scene = GetScene()) scene->System<PhysicsWorld>()._impl->Add(*this);
}

void Body::OnDisabled() {
    // Leaves through the world held in the record, without asking for the scene again.
    if (_record) _record->world->Remove(*this);
}

}  // namespace bw
