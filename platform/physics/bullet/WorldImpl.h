#pragma once
// The Bullet side of a PhysicsWorld: the Bullet world, the records of the scene's bodies and
// colliders in it and the structure built from them, and the step. The sync between nodes
// and Bullet lives in SceneSync.cpp; the world composes the trigger scan with its events
// (TriggerEvents) and the ray casts (RayCaster).

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/BodyRecord.h"
#include "platform/physics/bullet/ColliderRecord.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/PoseWatch.h"
#include "platform/physics/bullet/RayCaster.h"
#include "platform/physics/bullet/TriggerEvents.h"

namespace bw {

class Body;
class Collider;
class Component;
class Scene;
class SceneNode;
class SceneObject;

class WorldImpl {
  public:
    explicit WorldImpl(Scene& scene);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Membership, from the components' enable and disable hooks. Adding only records the
    // component; its Bullet side is built by EnsureStructure.
    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Builds what membership changes asked for: attachments, Bullet objects, compounds.
    void EnsureStructure();
    // Rebuilds both broadphase trees balanced, from the top down.
    void Rebalance();
    // Brings the Bullet world in line with the scene: fields and layers, then node poses.
    void SyncFromScene();
    void Step(float dt);

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    // The hits into `hits` (emptied first): the nearest only, or all of them nearest first.
    void CastRay(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask, bool all,
                 std::vector<RaycastHit>& hits);

    // Where a nearest-hit ray cast puts its hit.
    std::vector<RaycastHit>& NearestHits() { return _rays.NearestHits(); }

    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }
    std::uint64_t StepCount() const { return _steps; }
    std::uint64_t ShapeBuilds() const { return _shapeBuilds; }
    float StepLength() const { return _stepLength; }

    // Hands the component's settings to Bullet (the body is built).
    void ApplySettings(BodyRecord& record);
    // A collider's fields were set: the next sync looks at them.
    void FieldsChanged(ColliderRecord& record);
    // The body a collider belongs to, looking up the hierarchy when it is not built yet.
    Body* AttachedBody(const Collider& collider);

  private:
    // Structure.
    void CreateRigid(BodyRecord& record);
    Body* FindOwningBody(const Collider& collider) const;
    void Detach(ColliderRecord& record);
    void Resolve(ColliderRecord& record);
    void BuildOwnObject(ColliderRecord& record);
    void RebuildShape(ColliderRecord& record);
    void RebuildCompound(BodyRecord& record);
    void UpdateActivation(ColliderRecord& record);
    // False, logged once, for a shape the world refuses or a place outside its bounds.
    static bool Accepted(ColliderRecord& record);
    static bool Accepted(BodyRecord& record);
    void AddToWorld(BodyRecord& record);
    void RemoveFromWorld(BodyRecord& record);
    void AddToWorld(ColliderRecord& record);
    void RemoveFromWorld(ColliderRecord& record);
    void ReaddAll();
    void Watch(ColliderRecord& record);
    void Unwatch(ColliderRecord& record);
    // Wakes the bodies that touch `object`, before it leaves: what rested on it must fall.
    void WakeTouching(const btCollisionObject* object);

    // Sync, in SceneSync.cpp.
    void SyncSettings(BodyRecord& record);
    void SyncPose(BodyRecord& record);
    void SyncFields(ColliderRecord& record);
    void SyncWatched(std::size_t index);
    btTransform OwnObjectPose(const ColliderRecord& record) const;
    btTransform ChildPose(const BodyRecord& body, const ColliderRecord& child) const;
    void WriteBack();

    Scene& _scene;
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    float _stepLength = 0.02f;
    std::uint64_t _steps = 0;
    std::uint64_t _shapeBuilds = 0;
    std::uint32_t _nextColliderId = 1;
    bool _structureDirty = false;
    std::size_t _joinedSinceBalance = 0;
    std::uint64_t _balanceAtStep = 0;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    PairFilter _filter;
    btEmptyShape _emptyShape;

    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    // The nodes of the colliders with objects of their own, packed together: every step looks
    // at each of them for moves (a node's world version) and, when some object of the scene
    // changed its layer, for layer changes, so this is the hot loop of a big level.
    std::vector<PoseWatch> _watched;
    std::uint64_t _layerChangesSeen = 0;
    std::vector<ColliderRecord*> _fieldChecks;
    // Shapes replaced in compounds stay alive until the next step has run.
    std::vector<std::unique_ptr<btCollisionShape>> _retiredShapes;
    TriggerEvents _events;
    RayCaster _rays;
};

}  // namespace bw
