#pragma once
// Base of the colliders: a shape on a scene object. A collider on an object with a body, or
// below one, is part of that body's shape; any other collider is static, though code may move
// its node. A trigger collider does not collide: it reports objects entering and leaving it
// through `OnTriggerEnter` and `OnTriggerExit` on the components of both objects.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace bw {

class Body;
struct ColliderRecord;

class Collider : public Component {
  public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Middle of the shape in the node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    // The body this collider belongs to; nullptr for a static collider.
    Body* AttachedBody() const;
    // The geometry in the node's space, before the node's world scale.
    virtual ColliderShape Shape() const = 0;

    void Fields(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    Collider() = default;
    // A copy has the same shape and belongs to no world yet.
    Collider(const Collider& other);
    // Every change of a field goes through here, so that the world rebuilds the shape.
    void FieldsChanged();

  private:
    friend class TriggerEvents;
    friend class WorldImpl;

    bool _isTrigger = false;
    Vec3 _center{0, 0, 0};
    ColliderRecord* _record = nullptr;
};

}  // namespace bw
