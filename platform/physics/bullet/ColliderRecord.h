#pragma once
// The world's side of one Collider: its Bullet shape, and either its place in a body's compound
// or a collision object of its own (static colliders and triggers).

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/bullet/ProxyInfo.h"
#include "platform/physics/bullet/ScaledShape.h"

namespace bw {

class Collider;
class WorldImpl;
struct BodyRecord;

struct ColliderRecord {
    static constexpr std::size_t NoWatch = static_cast<std::size_t>(-1);

    Collider* component = nullptr;
    WorldImpl* world = nullptr;
    std::uint32_t id = 0;
    std::size_t index = 0;
    ProxyInfo proxy;
    // The body it belongs to: a compound child when solid, a carried trigger otherwise.
    BodyRecord* body = nullptr;
    // Whether its attachment was decided and its Bullet side built.
    bool resolved = false;
    ColliderShape applied;
    bool appliedTrigger = false;
    Vec3 scale{1, 1, 1};
    ScaledShape dims;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    // Own objects: index of the entry that watches the node's pose.
    std::size_t watch = NoWatch;
    // Fields were set since the world last looked at them.
    bool fieldsChanged = false;
    // A refusal of its shape or place was logged (once per collider).
    bool refusalLogged = false;
    // Compound children: the pose in the body's frame.
    btTransform local = btTransform::getIdentity();
};

}  // namespace bw
