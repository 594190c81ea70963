/*
 * Each test moves the ray into the shape's own frame, where the shape is centred on the origin and
 * lined up with the axes, solves for the entry there and turns the normal back. Turning and moving
 * keep lengths, so the distance needs no conversion. The solvers rely on a unit direction and
 * report nothing for an origin inside the shape or an entry beyond the limit. RayExitFromBox clips
 * against the faces as RayBox does but returns the far end, so its origin may lie inside.
 */
#include "platform/physics/bullet/RayIntersection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace bw {
namespace {

constexpr float Tiny = 1e-12f;

// Each axis gives the stretch of the ray between two opposite faces, and the ray is in the box
// where all stretches overlap. With half extents of 1, origin (-3, 0, 0) and direction (1, 0, 0),
// x gives 2 to 4, so the hit is at 2 with normal (-1, 0, 0).
std::optional<RayShapeHit> RayBox(Vec3 half, Vec3 origin, Vec3 direction, float maxDistance) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces is between them for its whole length or not at all;
        // dividing by the tiny component would be meaningless.
        if (std::abs(direction[i]) < Tiny) {
            if (std::abs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        float near = (-half[i] - origin[i]) / direction[i];
        float far = (half[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        // The face entered last is the one hit, and its normal points against the ray. On an exact
        // edge the lower axis wins.
        if (near > enter) {
            enter = near;
            normal = Vec3{0, 0, 0};
            normal[i] = direction[i] > 0 ? -1.0f : 1.0f;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // A negative entry means that the origin is inside the box or the box lies behind it.
    if (enter < 0.0f || enter > maxDistance) return std::nullopt;
    return RayShapeHit{enter, normal};
}

// Entry of a ray into a sphere; the origin is known to be outside.
std::optional<float> SphereEntry(Vec3 centre, float radius, Vec3 origin, Vec3 direction) {
    const Vec3 oc = origin - centre;
    const float b = glm::dot(oc, direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    // A unit direction reduces the quadratic to t * t + 2 * b * t + c = 0. From (-5, 0, 0) along x
    // to a sphere of radius 1 at the origin, b is -5, c is 24 and disc is 1, so the entry is at 4.
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    // From outside, both roots have the same sign, so a negative first root puts the whole sphere
    // behind the origin.
    if (t < 0.0f) return std::nullopt;
    return t;
}

std::optional<RayShapeHit> RaySphere(float radius, Vec3 origin, Vec3 direction, float maxDistance) {
    if (glm::dot(origin, origin) < radius * radius) return std::nullopt;
    const auto t = SphereEntry(Vec3{0, 0, 0}, radius, origin, direction);
    if (!t || *t > maxDistance) return std::nullopt;
    return RayShapeHit{*t, glm::normalize(origin + direction * *t)};
}

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping picks the nearest point on the segment itself, not on its endless line. A segment
    // of no length counts as the point a.
    const float s = length2 > Tiny ? glm::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + ab * s));
}

std::optional<RayShapeHit> RayCapsule(float radius, float halfSegment, int axis, Vec3 origin, Vec3 direction,
                                      float maxDistance) {
    Vec3 a{0, 0, 0};
    a[axis] = -halfSegment;
    const Vec3 b = -a;
    // Being within the radius of the core segment is the same as being inside the capsule. Past
    // this check the origin is outside both caps, as SphereEntry requires.
    if (DistanceToSegment(origin, a, b) < radius) return std::nullopt;

    // The capsule is the union of a finite cylinder and two spheres; the ray enters it where it
    // first enters one of them.
    float best = std::numeric_limits<float>::infinity();
    Vec3 bestNormal{0, 1, 0};
    const Vec3 ba = b - a;
    const Vec3 oa = origin - a;
    const float baba = glm::dot(ba, ba);
    if (baba > Tiny) {
        const float bard = glm::dot(ba, direction);
        const float baoa = glm::dot(ba, oa);
        // The cylinder's quadratic is scaled by baba, which saves normalising the axis. For radius
        // 1, ends at y -1 and 1, and a ray from (-3, 0, 0) along x: qa is 4, qb -12, qc 32 and h
        // 16, so t is 2. A ray along the axis makes qa nearly zero and is left to the caps.
        const float qa = baba - bard * bard;
        const float qb = baba * glm::dot(direction, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (qa > Tiny && h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            const float y = baoa + t * bard;
            // The quadratic describes an endless cylinder; y runs from 0 at a to baba at b, and
            // entries outside that range are left to the caps.
            if (t >= 0.0f && y > 0.0f && y < baba) {
                best = t;
                const Vec3 point = origin + direction * t;
                bestNormal = glm::normalize(point - (a + ba * (y / baba)));
            }
        }
    }
    for (const Vec3& centre : {a, b}) {
        if (const auto t = SphereEntry(centre, radius, origin, direction); t && *t < best) {
            best = *t;
            bestNormal = glm::normalize(origin + direction * *t - centre);
        }
    }
    // A miss leaves best at infinity, so maxDistance has to be finite for it to be rejected here.
    if (best > maxDistance) return std::nullopt;
    return RayShapeHit{best, bestNormal};
}

}  // namespace

std::optional<RayShapeHit> IntersectRay(const ScaledShape& shape, Vec3 position, Quat rotation, Vec3 origin,
                                        Vec3 direction, float maxDistance) {
    // Build makes an empty shape of these, so rays and contacts agree that nothing is there.
    if (!shape.Usable()) return std::nullopt;
    // Work in the shape's own frame, then turn the normal back.
    const Quat inverse = glm::conjugate(rotation);
    const Vec3 localOrigin = inverse * (origin - position);
    const Vec3 localDirection = inverse * direction;
    std::optional<RayShapeHit> hit;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            hit = RayBox(shape.halfExtents, localOrigin, localDirection, maxDistance);
            break;
        case ColliderShape::Kind::Sphere:
            hit = RaySphere(shape.radius, localOrigin, localDirection, maxDistance);
            break;
        case ColliderShape::Kind::Capsule:
            hit = RayCapsule(shape.radius, shape.halfSegment, shape.axis, localOrigin, localDirection,
                             maxDistance);
            break;
    }
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

std::optional<float> RayExitFromBox(Vec3 boxMin, Vec3 boxMax, Vec3 origin, Vec3 direction) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < Tiny) {
            if (origin[i] < boxMin[i] || origin[i] > boxMax[i]) return std::nullopt;
            continue;
        }
        float near = (boxMin[i] - origin[i]) / direction[i];
        float far = (boxMax[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // The box lies wholly behind the origin.
    if (leave < 0.0f) return std::nullopt;
    return leave;
}

}  // namespace bw
