/*
 * Grows axis-aligned boxes from points: Of, the box overload of Encapsulate and Transformed all
 * end in the one-point Encapsulate.
 */
#include "platform/render/Bounds.h"

namespace bw {

Bounds Bounds::Of(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starts from the first point, since the default zero box would pull the origin in.
    Bounds b{points[0], points[0]};
    for (const Vec3& p : points)
        b.Encapsulate(p);
    return b;
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

bool Bounds::Contains(Vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick max or min: 5 gives max x, min y, max z.
        const Vec3 local{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        corners[i] = Vec3(transform * Vec4(local, 1.0f));
    }
    return Of(corners);
}

}  // namespace bw
