#pragma once
// An axis-aligned rectangle: lower-left corner and size (canvas units or screen pixels,
// y up).

#include <algorithm>

#include "platform/core/Math.h"

namespace bw {

struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(float left, float bottom, float w, float h)
        : x(left), y(bottom), width(w), height(h) {}
    static Rectangle FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }

    // Edges count as inside, so a point on the border of two neighbours hits both.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const Rectangle& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    // The common part; zero size when they do not meet.
    Rectangle Intersect(const Rectangle& o) const {
        const float x0 = std::max(x, o.x);
        const float y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width);
        const float y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // A point at normalised coordinates (0,0 lower left, 1,1 upper right).
    Vec2 PointAt(Vec2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace bw
