#pragma once
// An axis-aligned box (mesh extents, culling volumes).

#include <span>

#include "platform/core/Math.h"

namespace bw {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    // The smallest box holding every point; a zero box at the origin when there are none.
    static Bounds Of(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
    // The box around this one after `transform` (all eight corners moved).
    Bounds Transformed(const Mat4& transform) const;
};

}  // namespace bw
