// The sync between scene nodes and Bullet: settings, fields and layers, the poses of bodies
// and watched colliders before a step, and the poses of moving bodies written back after it.

#include <cmath>
#include <cstring>

#include "platform/core/Scene.h"
#include "platform/core/SceneNode.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace bw {
namespace {

constexpr float PoseTolerance = 1e-6f;
constexpr std::size_t PrefetchAhead = 8;

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() <= PoseTolerance * PoseTolerance &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) <= PoseTolerance;
}

}  // namespace

void WorldImpl::SyncFromScene() {
    if (_filter.RefreshLayers()) ReaddAll();
    for (auto& body : _bodies)
        SyncSettings(*body);
    if (!_fieldChecks.empty()) {
        std::vector<ColliderRecord*> checks;
        checks.swap(_fieldChecks);
        for (ColliderRecord* record : checks)
            SyncFields(*record);
    }
    EnsureStructure();
    for (auto& body : _bodies)
        SyncPose(*body);
    // The hot loop of a big level: most colliders never move, so the check stays small (a
    // node's world version, and its layer only when some object of the scene changed one) and
    // the work goes to a separate call. The nodes lie all over memory, so what the check reads
    // is asked for a few entries ahead.
    const std::uint64_t layerChanges = _scene.LayerChanges();
    const bool layersMoved = layerChanges != _layerChangesSeen;
    _layerChangesSeen = layerChanges;
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        if (i + PrefetchAhead < _watched.size()) __builtin_prefetch(_watched[i + PrefetchAhead].node);
        PoseWatch& watch = _watched[i];
        const bool sameLayer = !layersMoved || watch.owner->Layer() == watch.layer;
        if (sameLayer && watch.node->WorldVersion() == watch.version) continue;
        const Mat4& world = watch.node->LocalToWorld();
        // Bit for bit: a matrix of 16 floats has no padding, and any change of a bit is a move.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        if (sameLayer && std::memcmp(&world, &watch.last, sizeof(Mat4)) == 0) {
            watch.version = watch.node->WorldVersion();
            continue;
        }
        SyncWatched(i);
    }
}

void WorldImpl::SyncSettings(BodyRecord& record) {
    if (!record.rigid) return;
    const int layer = record.component->Owner().Layer();
    if (layer != record.proxy.layer) {
        record.proxy.layer = layer;
        if (record.inWorld) {
            RemoveFromWorld(record);
            AddToWorld(record);
            if (!record.applied.isKinematic) record.rigid->activate(true);
        }
    }
    ApplySettings(record);
}

void WorldImpl::SyncFields(ColliderRecord& record) {
    record.fieldsChanged = false;
    if (!record.resolved) return;
    const Collider& collider = *record.component;
    if (collider.IsTrigger() != record.appliedTrigger) {
        // A trigger has a collision object of its own; a solid collider of a body is part of
        // the body's compound. Build it again from scratch.
        record.resolved = false;
        _structureDirty = true;
        return;
    }
    const ColliderShape shape = collider.Shape();
    if (!(shape == record.applied)) {
        record.applied = shape;
        if (record.object) {
            // The centre may have moved too; the bounds follow when the object joins again.
            record.object->setWorldTransform(OwnObjectPose(record));
            RebuildShape(record);
        } else if (record.body) {
            record.body->shapeDirty = true;
            _structureDirty = true;
        }
    }
}

void WorldImpl::SyncPose(BodyRecord& record) {
    if (!record.inWorld) return;
    const SceneNode& node = record.component->Node();
    btRigidBody& rigid = *record.rigid;
    const bool still = record.versionKnown && node.WorldVersion() == record.lastVersion;
    const Mat4& world = node.LocalToWorld();
    record.lastVersion = node.WorldVersion();
    record.versionKnown = true;
    if (!still && world != record.lastWorld) {
        // Code moved the node (or its parents): the body goes where the node is.
        record.lastWorld = world;
        const btTransform pose = ToBullet(node.Position(), node.Rotation());
        rigid.setWorldTransform(pose);
        if (!record.applied.isKinematic) {
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
            record.restWritten = false;
        }
        const Vec3 scale = node.LossyScale();
        if (ScaledShape::ScaleChanged(record.lastScale, scale)) {
            record.lastScale = scale;
            RebuildCompound(record);
        } else {
            _world->updateSingleAabb(&rigid);
        }
    }
    // Colliders on child nodes move with their nodes inside the body.
    for (std::size_t i = 0; i < record.children.size(); ++i) {
        ColliderRecord& child = *record.children[i];
        const SceneNode& childNode = child.component->Node();
        if (&childNode == &node) continue;
        if (ScaledShape::ScaleChanged(child.scale, childNode.LossyScale())) {
            RebuildCompound(record);
            break;
        }
        const btTransform local = ChildPose(record, child);
        if (!SamePose(local, child.local)) {
            child.local = local;
            record.compound->updateChildTransform(static_cast<int>(i), local, true);
            if (record.inWorld) _world->updateSingleAabb(&rigid);
        }
    }
}

void WorldImpl::SyncWatched(std::size_t index) {
    PoseWatch& watch = _watched[index];
    ColliderRecord& record = *watch.record;
    const int layer = watch.owner->Layer();
    if (layer != watch.layer) {
        watch.layer = layer;
        record.proxy.layer = layer;
        if (record.inWorld) {
            WakeTouching(record.object.get());
            RemoveFromWorld(record);
            AddToWorld(record);
        }
    }
    const Mat4& world = watch.node->LocalToWorld();
    watch.version = watch.node->WorldVersion();
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit, as above
    if (std::memcmp(&world, &watch.last, sizeof(Mat4)) == 0) return;
    watch.last = world;
    if (!record.inWorld) return;
    if (ScaledShape::ScaleChanged(record.scale, watch.node->LossyScale())) RebuildShape(record);
    record.object->setWorldTransform(OwnObjectPose(record));
    if (!record.proxy.mobile) {
        // A collider that code moves starts meeting the other static colliders and triggers.
        record.proxy.mobile = true;
        RemoveFromWorld(record);
        UpdateActivation(record);
        AddToWorld(record);
    } else {
        _world->updateSingleAabb(record.object.get());
    }
}

btTransform WorldImpl::OwnObjectPose(const ColliderRecord& record) const {
    const SceneNode& node = record.component->Node();
    const Vec3 centre = node.TransformPoint(record.applied.center);
    return ToBullet(centre, node.Rotation());
}

btTransform WorldImpl::ChildPose(const BodyRecord& body, const ColliderRecord& child) const {
    const SceneNode& bodyNode = body.component->Node();
    const SceneNode& node = child.component->Node();
    const Quat inverse = glm::conjugate(bodyNode.Rotation());
    const Vec3 centre = node.TransformPoint(child.applied.center);
    return ToBullet(inverse * (centre - bodyNode.Position()), inverse * node.Rotation());
}

void WorldImpl::WriteBack() {
    for (auto& body : _bodies) {
        BodyRecord& record = *body;
        if (!record.inWorld || record.applied.isKinematic) continue;
        const btRigidBody& rigid = *record.rigid;
        const bool resting = !rigid.isActive();
        if (resting && record.restWritten) continue;
        record.restWritten = resting;
        const btTransform& pose = rigid.getWorldTransform();
        SceneNode& node = record.component->Node();
        node.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        record.lastWorld = node.LocalToWorld();
        record.lastVersion = node.WorldVersion();
        record.versionKnown = true;
    }
}

}  // namespace bw
