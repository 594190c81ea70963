/*
 * A cast goes from coarse to exact. Cast cuts the ray at the edge of the broadphase's bounds, lets
 * the broadphase list the objects whose bounds the shortened ray crosses, and hands each collider
 * behind them to IntersectRay. The user pointer of an object leads there, either to one collider
 * or to the children of a body. The candidate list is a member that each cast refills, so one
 * caster must finish a cast before it starts the next.
 */
#include "platform/physics/bullet/RayCaster.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BodyRecord.h"
#include "platform/physics/bullet/ColliderRecord.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/ProxyInfo.h"
#include "platform/physics/bullet/RayIntersection.h"

namespace bw {
namespace {

// Collects every collision object whose bounds the ray crosses (into a list the world keeps).
struct BoundsOnRay final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& found;

    BoundsOnRay(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& into)
        : found(into) {
        found.clear();
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero. The sign tells the box test which bound the ray meets first: direction (0, 0,
            // -1) gives signs 0, 0, 1.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // A unit vector dotted with the whole ray is the ray's length, so boxes farther away are
        // left out: from the origin to (0, 3, 4) it is 5.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Slack around the world's bounds, so that a ray of unlimited length ends past everything.
constexpr float BoundsSlack = 1.0f;

// The pose comes from Bullet and not from the node, so the exact test sees the collider where the
// broadphase has it. A collider inside a compound has only a pose relative to its body, hence the
// product.
void ShapePose(const ColliderRecord& record, Vec3& position, Quat& rotation) {
    btTransform pose;
    if (record.object) {
        pose = record.object->getWorldTransform();
    } else if (record.body && record.body->rigid) {
        pose = record.body->rigid->getWorldTransform() * record.local;
    } else {
        pose.setIdentity();
    }
    position = FromBullet(pose.getOrigin());
    rotation = FromBullet(pose.getRotation());
}

}  // namespace

void RayCaster::Cast(btBroadphaseInterface& broadphase, Vec3 origin, Vec3 unit, float maxDistance,
                     unsigned layerMask, bool all, std::vector<RaycastHit>& hits) {
    // A ray of unlimited length ends where it leaves the world's bounds.
    btVector3 boundsMin;
    btVector3 boundsMax;
    broadphase.getBroadphaseAabb(boundsMin, boundsMax);
    const Vec3 slack(BoundsSlack);
    const auto exit =
        RayExitFromBox(FromBullet(boundsMin) - slack, FromBullet(boundsMax) + slack, origin, unit);
    if (!exit) return;
    // This keeps the end point finite when maxDistance is infinite: with the exit at 50, the ray
    // ends at 50.
    const float reach = std::min(maxDistance, *exit);

    BoundsOnRay candidates(ToBullet(origin), ToBullet(origin + unit * reach), _candidates);
    broadphase.rayTest(ToBullet(origin), ToBullet(origin + unit * reach), candidates);

    auto test = [&](const ColliderRecord& record) {
        const Collider& collider = *record.component;
        // The mask keeps the shift within 0 to 31, so layer 33 tests bit 1.
        if (!(layerMask & (1u << (static_cast<unsigned>(collider.Owner().Layer()) & 31u)))) return;
        Vec3 position;
        Quat rotation;
        ShapePose(record, position, rotation);
        // In a nearest-only cast the best hit so far becomes the limit, which rejects farther
        // colliders early. A hit left over from an earlier cast would cut the ray short, so the
        // list must start empty.
        const float limit = all || hits.empty() ? reach : hits.front().distance;
        const auto hit = IntersectRay(record.dims, position, rotation, origin, unit, limit);
        if (!hit) return;
        RaycastHit result;
        result.collider = Ref<Collider>(*record.component);
        result.distance = hit->distance;
        result.point = origin + unit * hit->distance;
        result.normal = hit->normal;
        if (all || hits.empty()) {
            hits.push_back(std::move(result));
        } else if (result.distance < hits.front().distance) {
            hits.front() = std::move(result);
        }
    };
    for (const btCollisionObject* object : candidates.found) {
        const auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
        if (!info) continue;
        if (info->collider) {
            test(*info->collider);
        } else if (info->body) {
            for (const ColliderRecord* child : info->body->children)
                test(*child);
        }
    }
    if (all) {
        // Hits at equal distance stay in the order in which they were found.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    }
}

}  // namespace bw
