#pragma once
// The world's side of one Body: its Bullet rigid body, the compound shape its colliders make
// and the settings last handed to Bullet.

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/BodyConstraints.h"
#include "platform/physics/bullet/ProxyInfo.h"

namespace bw {

class Body;
class WorldImpl;
struct ColliderRecord;

struct BodySettings {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool useGravity = true;
    bool isKinematic = false;
    BodyConstraints constraints = BodyConstraints::None;

    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct BodyRecord {
    Body* component = nullptr;
    WorldImpl* world = nullptr;
    std::size_t index = 0;
    ProxyInfo proxy;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    // Non-trigger colliders, in the compound's child order.
    std::vector<ColliderRecord*> children;
    // Trigger colliders carried by this body (each has a collision object of its own).
    std::vector<ColliderRecord*> triggers;
    bool inWorld = false;
    bool shapeDirty = true;
    bool settingsApplied = false;
    BodySettings applied;
    // The node's world matrix and scale when the body last matched it.
    Mat4 lastWorld{0.0f};
    Vec3 lastScale{1, 1, 1};
    // The node's world version when lastWorld was taken: unchanged, the node has not moved.
    std::uint32_t lastVersion = 0;
    bool versionKnown = false;
    // A sleeping body's pose was written to its node once already.
    bool restWritten = false;
    // While its object is paused the body is held still as a kinematic body; its motion is
    // kept here and given back when the object runs again.
    bool paused = false;
    // A refusal of its place was logged (once per body).
    bool refusalLogged = false;
    btVector3 pausedLinear{0, 0, 0};
    btVector3 pausedAngular{0, 0, 0};
};

}  // namespace bw
