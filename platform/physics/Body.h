#pragma once
// A rigid body. The physics world moves its object (or, when kinematic, follows the object as
// code moves it); the colliders on its object and below it, down to the next body, make up its
// shape. It joins its scene's physics world while it is enabled on an active object.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyConstraints.h"
#include "platform/physics/ForceMode.h"

namespace bw {

struct BodyRecord;

class Body final : public Component {
    BW_COMPONENT(Body)
  public:
    Body() = default;
    // A copy has the same settings, starts at rest and belongs to no world yet.
    Body(const Body& other);
    ~Body() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Slows the body down by itself: about `drag` of its speed per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // A kinematic body is not moved by physics (forces and velocities have no effect); code moves
    // its node and the body follows, pushing dynamic bodies out of its way.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    BodyConstraints Constraints() const { return _constraints; }
    // Frozen axes stop at once: their share of the current velocity is dropped.
    void SetConstraints(BodyConstraints constraints);

    // World units per second. Along frozen axes the velocity is always zero.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about the world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `centre`: `force` at the centre, falling off linearly to nothing
    // at `radius` and beyond (a radius of 0 or less pushes with full force at any distance). The
    // push points from the centre, lowered by `upwardsModifier`, to the body, so a positive
    // modifier lifts what it throws.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // A sleeping body stays where it is until something touches it, a force or velocity is
    // given to it, or it is woken up.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Whether the body is part of its scene's physics world now.
    bool InWorld() const { return _record != nullptr; }

    void Fields(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class WorldImpl;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    BodyConstraints _constraints = BodyConstraints::None;
    // Velocities while the body is outside the world; handed over when it joins.
    Vec3 _velocity{0, 0, 0};
    Vec3 _angularVelocity{0, 0, 0};
    BodyRecord* _record = nullptr;
};

}  // namespace bw
