#include "platform/physics/bullet/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/WorldBounds.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/Convert.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <initializer_list>

namespace bw {
namespace {

// Every object joins Bullet with the same group and mask: PairFilter decides alone.
constexpr int AllGroups = -1;
constexpr int OneGroup = 1;
// How many objects may join the world before its broadphase trees are rebalanced.
constexpr std::size_t BalanceAfterJoins = 64;
// Steps after which objects that joined and stayed still have moved to the resting tree.
constexpr std::uint64_t SettleSteps = 4;
// Groups of at most this many objects are paired bottom up when a tree is rebalanced; larger
// ones are split in two on the axis that divides them most evenly. Bullet's own default of 128
// pairs bottom up by trying every pair for every join (cubic in the group): a course took some
// 140 million instructions per rebalance, twice at the start of each race. 32 costs a tenth of
// that, and its trees are walked about as fast by ray casts and pair finding.
constexpr int BottomUpGroup = 32;

template <class Record>
void SwapRemove(std::vector<std::unique_ptr<Record>>& records, Record& record) {
    const std::size_t index = record.index;
    if (index != records.size() - 1) {
        std::swap(records[index], records.back());
        records[index]->index = index;
    }
    records.pop_back();
}

// Bullet scales velocity by (1 - damping)^dt each step; a drag of d should scale it by
// 1 / (1 + d * dt), as common engines do.
float BulletDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    const float perStep = 1.0f / (1.0f + drag * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 FreeAxes(BodyConstraints constraints, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
    return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
            HasAny(constraints, z) ? 0.0f : 1.0f};
}

// Bullet works out contact impulses as if a body could move along every axis and only then
// drops the frozen ones, so a body with a frozen height resting on the road would feel
// friction from a push it never gets. A contact pushes only along the free axes: friction
// scales with the share of the contact normal that lies along them.
float FreeShare(const btCollisionObjectWrapper* wrapper, const btVector3& normal) {
    const btCollisionObject* object = wrapper ? wrapper->getCollisionObject() : nullptr;
    const btRigidBody* rigid = object ? btRigidBody::upcast(object) : nullptr;
    if (!rigid || !(rigid->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK)) return 1.0f;
    return (normal * rigid->getLinearFactor()).length();
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    const float share = FreeShare(a, point.m_normalWorldOnB) * FreeShare(b, point.m_normalWorldOnB);
    point.m_combinedFriction *= share;
    point.m_combinedRollingFriction *= share;
    point.m_combinedSpinningFriction *= share;
    return true;
}

bool HasFrozenAxis(const btCollisionObject* object) {
    return object && (object->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

// A contact whose normal lies within 30 degrees of a body's frozen axes pushes that body only
// along axes it may not move on. Bullet's penetration normals for a body sunk into the road
// tilt by several degrees, so anything closer than that counts as pushing along frozen axes.
constexpr float InertShare = 0.5f;

// Runs collision detection for one pair, then drops the contact points that could only push a
// body along its frozen axes (a body of frozen height touching the road): Bullet would pile up
// impulses on them, which leak sideways through any tilt of the normal.
void DetectPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!HasFrozenAxis(a) && !HasFrozenAxis(b)) return;
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    static btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        btPersistentManifold* manifold = manifolds[m];
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
            const btVector3& normal = manifold->getContactPoint(i).m_normalWorldOnB;
            float share = 1.0f;
            for (const btCollisionObject* object : {manifold->getBody0(), manifold->getBody1()}) {
                if (HasFrozenAxis(object))
                    share *= (normal * btRigidBody::upcast(object)->getLinearFactor()).length();
            }
            if (share < InertShare) manifold->removeContactPoint(i);
        }
    }
}

}  // namespace

WorldImpl::WorldImpl(Scene& scene) : _scene(scene), _events(scene) {
    gContactAddedCallback = &OnContactAdded;
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _dispatcher->setNearCallback(&DetectPair);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(ToBullet(_gravity));
    // Static colliders sleep; only what moves needs new bounds each step.
    _world->setForceUpdateAllAabbs(false);
    _stepLength = Time::FixedDelta();
}

WorldImpl::~WorldImpl() {
    for (auto& record : _colliders) {
        RemoveFromWorld(*record);
        record->component->_record = nullptr;
    }
    for (auto& record : _bodies) {
        RemoveFromWorld(*record);
        record->component->_record = nullptr;
    }
    _colliders.clear();
    _bodies.clear();
    _world.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _configuration.reset();
}

// ---- Step and ray casts ----

void WorldImpl::Step(float dt) {
    if (dt <= 0.0f) return;
    _stepLength = dt;
    SyncFromScene();
    // One Bullet step of exactly dt: the engine already runs a fixed step.
    _world->stepSimulation(dt, 0, dt);
    _retiredShapes.clear();
    WriteBack();
    ++_steps;
    if (_steps == _balanceAtStep) Rebalance();
    _events.Scan(*_dispatcher);
}

void WorldImpl::CastRay(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask, bool all,
                        std::vector<RaycastHit>& hits) {
    hits.clear();
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f) || !std::isfinite(length)) return;
    const Vec3 unit = direction / length;
    EnsureStructure();

    _rays.Cast(*_broadphase, origin, unit, maxDistance, layerMask, all, hits);
}

// ---- Membership ----

void WorldImpl::Add(Body& body) {
    if (body._record) return;
    auto record = std::make_unique<BodyRecord>();
    record->component = &body;
    record->world = this;
    record->index = _bodies.size();
    record->proxy.kind = body.IsKinematic() ? ProxyInfo::Kind::KinematicBody : ProxyInfo::Kind::DynamicBody;
    record->proxy.layer = body.Owner().Layer();
    record->proxy.mobile = true;
    record->proxy.solid = false;
    record->proxy.body = record.get();
    record->proxy.owner = record.get();
    body._record = record.get();
    _bodies.push_back(std::move(record));
    // Colliders on this object and below may belong to it now.
    for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>(true)) {
        if (collider->_record) collider->_record->resolved = false;
    }
    _structureDirty = true;
}

void WorldImpl::Remove(Body& body) {
    BodyRecord* record = body._record;
    if (!record) return;
    if (record->inWorld) WakeTouching(record->rigid.get());
    RemoveFromWorld(*record);
    for (ColliderRecord* child : record->children) {
        child->body = nullptr;
        child->proxy.owner = nullptr;
        child->resolved = false;
    }
    for (ColliderRecord* trigger : record->triggers) {
        RemoveFromWorld(*trigger);
        Unwatch(*trigger);
        trigger->object.reset();
        trigger->body = nullptr;
        trigger->proxy.owner = nullptr;
        trigger->resolved = false;
    }
    body._record = nullptr;
    // The compound still points at its children's shapes; it goes first.
    record->rigid.reset();
    record->compound.reset();
    SwapRemove(_bodies, *record);
    _structureDirty = true;
}

void WorldImpl::Add(Collider& collider) {
    if (collider._record) return;
    auto record = std::make_unique<ColliderRecord>();
    record->component = &collider;
    record->world = this;
    record->id = _nextColliderId++;
    record->index = _colliders.size();
    record->proxy.collider = record.get();
    record->proxy.layer = collider.Owner().Layer();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
    _structureDirty = true;
}

void WorldImpl::Remove(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (!record) return;
    Detach(*record);
    if (record->fieldsChanged)
        _fieldChecks.erase(std::remove(_fieldChecks.begin(), _fieldChecks.end(), record), _fieldChecks.end());
    collider._record = nullptr;
    const std::uint32_t id = record->id;
    SwapRemove(_colliders, *record);
    _structureDirty = true;
    _events.Removed(id);
}

// ---- Structure ----

void WorldImpl::EnsureStructure() {
    if (!_structureDirty) return;
    _structureDirty = false;
    for (auto& body : _bodies) {
        if (!body->rigid) CreateRigid(*body);
    }
    for (auto& collider : _colliders) {
        if (!collider->resolved) Resolve(*collider);
    }
    for (auto& body : _bodies) {
        if (body->shapeDirty) RebuildCompound(*body);
        if (!body->settingsApplied) ApplySettings(*body);
        if (!body->inWorld) AddToWorld(*body);
    }
    // Objects join the broadphase's trees one by one, which leaves them lopsided after a level
    // is built; rebalanced, ray casts and pair finding walk far fewer nodes. Objects that stay
    // still move over to the tree of resting objects during the next steps, one by one again,
    // so that tree is rebalanced once they have settled.
    if (_joinedSinceBalance >= BalanceAfterJoins) {
        Rebalance();
        _joinedSinceBalance = 0;
        _balanceAtStep = _steps + SettleSteps;
    }
}

void WorldImpl::Rebalance() {
    // The moving objects' tree and the resting objects' tree.
    _broadphase->m_sets[0].optimizeTopDown(BottomUpGroup);
    _broadphase->m_sets[1].optimizeTopDown(BottomUpGroup);
}

void WorldImpl::CreateRigid(BodyRecord& record) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &_emptyShape);
    record.rigid = std::make_unique<btRigidBody>(info);
    record.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody& rigid = *record.rigid;
    rigid.setUserPointer(&record.proxy);
    const SceneNode& node = record.component->Node();
    const btTransform pose = ToBullet(node.Position(), node.Rotation());
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    record.lastWorld = node.LocalToWorld();
    record.lastVersion = node.WorldVersion();
    record.versionKnown = true;
    record.lastScale = node.LossyScale();
    record.shapeDirty = true;
    record.settingsApplied = false;
}

Body* WorldImpl::FindOwningBody(const Collider& collider) const {
    for (const SceneObject* object = &collider.Owner(); object; object = object->Parent()) {
        if (Body* body = object->GetComponent<Body>();
            body && body->_record && body->_record->world == this) {
            return body;
        }
    }
    return nullptr;
}

void WorldImpl::Detach(ColliderRecord& record) {
    if (BodyRecord* body = record.body) {
        auto& children = body->children;
        if (auto it = std::find(children.begin(), children.end(), &record); it != children.end()) {
            children.erase(it);
            body->shapeDirty = true;
            _structureDirty = true;
        }
        auto& triggers = body->triggers;
        triggers.erase(std::remove(triggers.begin(), triggers.end(), &record), triggers.end());
        record.body = nullptr;
    }
    if (record.inWorld) WakeTouching(record.object.get());
    RemoveFromWorld(record);
    Unwatch(record);
    record.object.reset();
    // A compound may still point at the shape until it is rebuilt.
    if (record.shape) _retiredShapes.push_back(std::move(record.shape));
    record.proxy.owner = nullptr;
    record.resolved = false;
}

void WorldImpl::Resolve(ColliderRecord& record) {
    Detach(record);
    const Collider& collider = *record.component;
    record.applied = collider.Shape();
    record.appliedTrigger = collider.IsTrigger();
    record.proxy.trigger = record.appliedTrigger;
    record.proxy.layer = collider.Owner().Layer();
    Body* body = FindOwningBody(collider);
    BodyRecord* owner = body ? body->_record : nullptr;
    record.body = owner;
    record.proxy.owner = owner;
    if (owner && !record.appliedTrigger) {
        owner->children.push_back(&record);
        owner->shapeDirty = true;
    } else {
        if (owner) {
            owner->triggers.push_back(&record);
            record.proxy.mobile = true;
        }
        BuildOwnObject(record);
    }
    record.resolved = true;
}

void WorldImpl::BuildOwnObject(ColliderRecord& record) {
    const SceneNode& node = record.component->Node();
    record.scale = node.LossyScale();
    record.dims = ScaledShape::From(record.applied, record.scale);
    record.shape = record.dims.Build();
    ++_shapeBuilds;
    record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setUserPointer(&record.proxy);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (record.appliedTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    const btTransform pose = OwnObjectPose(record);
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    Watch(record);
    UpdateActivation(record);
    AddToWorld(record);
}

void WorldImpl::RebuildShape(ColliderRecord& record) {
    if (!record.object) return;
    const bool wasIn = record.inWorld;
    RemoveFromWorld(record);
    record.scale = record.component->Node().LossyScale();
    record.dims = ScaledShape::From(record.applied, record.scale);
    if (record.shape) _retiredShapes.push_back(std::move(record.shape));
    record.shape = record.dims.Build();
    ++_shapeBuilds;
    record.object->setCollisionShape(record.shape.get());
    if (wasIn) AddToWorld(record);
}

void WorldImpl::RebuildCompound(BodyRecord& record) {
    record.shapeDirty = false;
    btCompoundShape& compound = *record.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (ColliderRecord* child : record.children) {
        child->scale = child->component->Node().LossyScale();
        child->dims = ScaledShape::From(child->applied, child->scale);
        if (child->shape) _retiredShapes.push_back(std::move(child->shape));
        child->shape = child->dims.Build();
        ++_shapeBuilds;
        Accepted(*child);
        child->local = ChildPose(record, *child);
        compound.addChildShape(child->local, child->shape.get());
    }
    btRigidBody& rigid = *record.rigid;
    const bool solid = !record.children.empty();
    btCollisionShape* shape = solid ? static_cast<btCollisionShape*>(&compound) : &_emptyShape;
    record.proxy.solid = solid;
    const bool wasIn = record.inWorld;
    // A different shape, or a body that starts or stops touching things, needs fresh pairs.
    RemoveFromWorld(record);
    rigid.setCollisionShape(shape);
    if (record.settingsApplied && !record.applied.isKinematic) {
        btVector3 inertia(0, 0, 0);
        if (solid) compound.calculateLocalInertia(record.applied.mass, inertia);
        rigid.setMassProps(record.applied.mass, inertia);
        rigid.updateInertiaTensor();
        rigid.setGravity(record.applied.useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    }
    if (wasIn) AddToWorld(record);
}

void WorldImpl::UpdateActivation(ColliderRecord& record) {
    if (!record.object) return;
    record.object->forceActivationState(record.proxy.mobile ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

namespace {
bool InsideTheWorld(const btVector3& point) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(point[axis]) || std::abs(point[axis]) > WorldExtent) return false;
    }
    return true;
}
}  // namespace

bool WorldImpl::Accepted(ColliderRecord& record) {
    const char* refused = nullptr;
    if (!record.dims.Usable()) {
        refused = "its shape is larger than the world or not finite";
    } else if (record.object && !InsideTheWorld(record.object->getWorldTransform().getOrigin())) {
        refused = "it lies outside the world's bounds";
    }
    if (refused && !record.refusalLogged) {
        record.refusalLogged = true;
        Log::Error("Physics: the collider on '" + record.component->Owner().Name() +
                   "' is left out: " + refused);
    }
    return !refused;
}

bool WorldImpl::Accepted(BodyRecord& record) {
    if (InsideTheWorld(record.rigid->getWorldTransform().getOrigin())) return true;
    if (!record.refusalLogged) {
        record.refusalLogged = true;
        Log::Error("Physics: the body on '" + record.component->Owner().Name() +
                   "' is left out: it lies outside the world's bounds");
    }
    return false;
}

void WorldImpl::AddToWorld(BodyRecord& record) {
    if (record.inWorld || !record.rigid || !Accepted(record)) return;
    _world->addRigidBody(record.rigid.get(), OneGroup, AllGroups);
    record.inWorld = true;
    ++_joinedSinceBalance;
}

void WorldImpl::RemoveFromWorld(BodyRecord& record) {
    if (!record.inWorld) return;
    _world->removeRigidBody(record.rigid.get());
    record.inWorld = false;
}

void WorldImpl::AddToWorld(ColliderRecord& record) {
    if (record.inWorld || !record.object || !Accepted(record)) return;
    _world->addCollisionObject(record.object.get(), OneGroup, AllGroups);
    record.inWorld = true;
    ++_joinedSinceBalance;
}

void WorldImpl::RemoveFromWorld(ColliderRecord& record) {
    if (!record.inWorld) return;
    _world->removeCollisionObject(record.object.get());
    record.inWorld = false;
}

void WorldImpl::ReaddAll() {
    for (auto& body : _bodies) {
        if (!body->inWorld) continue;
        RemoveFromWorld(*body);
        AddToWorld(*body);
        if (!body->applied.isKinematic) body->rigid->activate(true);
    }
    for (auto& collider : _colliders) {
        if (!collider->inWorld) continue;
        RemoveFromWorld(*collider);
        AddToWorld(*collider);
    }
}

void WorldImpl::Watch(ColliderRecord& record) {
    if (record.watch != ColliderRecord::NoWatch) return;
    const SceneNode& node = record.component->Node();
    record.watch = _watched.size();
    const Mat4& matrix = node.LocalToWorld();
    _watched.push_back(
        {&node, &record.component->Owner(), &record, record.proxy.layer, node.WorldVersion(), matrix});
}

void WorldImpl::Unwatch(ColliderRecord& record) {
    const std::size_t index = record.watch;
    if (index == ColliderRecord::NoWatch) return;
    if (index != _watched.size() - 1) {
        _watched[index] = _watched.back();
        _watched[index].record->watch = index;
    }
    _watched.pop_back();
    record.watch = ColliderRecord::NoWatch;
}

void WorldImpl::FieldsChanged(ColliderRecord& record) {
    if (record.fieldsChanged) return;
    record.fieldsChanged = true;
    _fieldChecks.push_back(&record);
}

void WorldImpl::WakeTouching(const btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    btBroadphasePairArray& pairs = _broadphase->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const btBroadphaseProxy* other = pair.m_pProxy0 == proxy   ? pair.m_pProxy1
                                         : pair.m_pProxy1 == proxy ? pair.m_pProxy0
                                                                   : nullptr;
        if (!other) continue;
        auto* touching = static_cast<btCollisionObject*>(other->m_clientObject);
        if (btRigidBody* rigid = btRigidBody::upcast(touching);
            rigid && !rigid->isStaticOrKinematicObject()) {
            rigid->activate(true);
        }
    }
}

void WorldImpl::ApplySettings(BodyRecord& record) {
    if (!record.rigid) return;
    const Body& body = *record.component;
    const bool paused = body.Owner().IsPaused();
    if (paused && !record.paused) {
        record.paused = true;
        record.pausedLinear = record.rigid->getLinearVelocity();
        record.pausedAngular = record.rigid->getAngularVelocity();
    }
    BodySettings now;
    now.mass = std::max(body.Mass(), 1e-7f);
    now.drag = std::max(body.Drag(), 0.0f);
    now.angularDrag = std::max(body.AngularDrag(), 0.0f);
    now.useGravity = body.UseGravity();
    now.isKinematic = body.IsKinematic() || paused;
    now.constraints = body.Constraints();
    const bool resuming = record.paused && !paused;
    if (resuming) record.paused = false;
    if (record.settingsApplied && now == record.applied) return;
    const bool first = !record.settingsApplied;
    const BodySettings before = record.applied;
    btRigidBody& rigid = *record.rigid;

    const bool wasIn = record.inWorld;
    if (first || now.isKinematic != before.isKinematic || now.mass != before.mass) {
        // Bullet sorts bodies into static, kinematic and dynamic when they join the world.
        RemoveFromWorld(record);
        if (now.isKinematic) {
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.setMassProps(0.0f, btVector3(0, 0, 0));
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
            rigid.forceActivationState(DISABLE_DEACTIVATION);
            record.proxy.kind = ProxyInfo::Kind::KinematicBody;
        } else {
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            btVector3 inertia(0, 0, 0);
            if (record.proxy.solid) record.compound->calculateLocalInertia(now.mass, inertia);
            rigid.setMassProps(now.mass, inertia);
            if (!first && before.isKinematic) {
                rigid.setLinearVelocity(btVector3(0, 0, 0));
                rigid.setAngularVelocity(btVector3(0, 0, 0));
            }
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0.0f);
            record.proxy.kind = ProxyInfo::Kind::DynamicBody;
        }
        rigid.updateInertiaTensor();
    }

    int flags = rigid.getFlags();
    flags = now.useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    rigid.setFlags(flags);
    if (!now.isKinematic) rigid.setGravity(now.useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));

    const btVector3 linear = FreeAxes(now.constraints, BodyConstraints::FreezePositionX,
                                      BodyConstraints::FreezePositionY, BodyConstraints::FreezePositionZ);
    const btVector3 angular = FreeAxes(now.constraints, BodyConstraints::FreezeRotationX,
                                       BodyConstraints::FreezeRotationY, BodyConstraints::FreezeRotationZ);
    rigid.setLinearFactor(linear);
    rigid.setAngularFactor(angular);
    const bool frozenAxis = linear != btVector3(1, 1, 1);
    rigid.setCollisionFlags(
        frozenAxis ? rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                   : rigid.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
    rigid.setDamping(BulletDamping(now.drag, _stepLength), BulletDamping(now.angularDrag, _stepLength));

    record.applied = now;
    record.settingsApplied = true;
    if (first && !now.isKinematic) {
        // Velocities given while the body was outside the world.
        Body& component = *record.component;
        rigid.setLinearVelocity(ToBullet(component._velocity) * linear);
        rigid.setAngularVelocity(ToBullet(component._angularVelocity) * angular);
        component._velocity = Vec3{0, 0, 0};
        component._angularVelocity = Vec3{0, 0, 0};
    }
    if (resuming && !now.isKinematic) {
        rigid.setLinearVelocity(record.pausedLinear * linear);
        rigid.setAngularVelocity(record.pausedAngular * angular);
    }
    if (!now.isKinematic) rigid.activate(true);
    if (wasIn || first) AddToWorld(record);
}

Body* WorldImpl::AttachedBody(const Collider& collider) {
    EnsureStructure();
    const ColliderRecord* record = collider._record;
    return record && record->body ? record->body->component : nullptr;
}

void WorldImpl::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    // Bullet only updates the bodies that are awake; sleeping ones must fall too once woken.
    for (auto& body : _bodies) {
        if (!body->rigid || !body->settingsApplied || body->applied.isKinematic || !body->applied.useGravity)
            continue;
        body->rigid->setGravity(ToBullet(gravity));
        body->rigid->activate(true);
    }
}

}  // namespace bw
