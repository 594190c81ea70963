/*
 * Builds quads and triangle fans for image shapes, in a space where y runs up while v runs down
 * the texture. Filled shapes cut the picture instead of squeezing it: each new vertex gets its
 * texture coordinates from its position in the full area through `UvAt`. For radial fills,
 * `RadialFill` first turns the image settings into a centre, a start angle and a sweep, which
 * `FilledRadial` then walks around the border of the rectangle.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace bw {
namespace {

// The bottom edge maps to uv.w and the top edge to uv.y. A side of zero length maps to the left or
// bottom edge instead of dividing by zero.
Vec2 UvAt(Rectangle r, Vec4 uv, Vec2 p) {
    const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
    const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * tx, uv.w + (uv.y - uv.w) * ty};
}

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // `fmod` keeps the sign of its input, so -90 arrives here as -90 and leaves as 270.
    if (d < 0) d += 360.0f;
    return d;
}

// Where a ray from `c` (inside or on the border of `r`) leaves the rectangle.
Vec2 ExitPoint(Rectangle r, Vec2 c, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::max();
    // The nearest side in the ray's direction wins. Nearly zero components are ignored because the
    // cosine of 90 degrees comes out as a tiny negative float: with `c` on the left edge, that
    // side would give a distance of 0 and pin the point to `c` instead of letting it reach the
    // top.
    if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t == std::numeric_limits<float>::max()) t = 0;
    Vec2 p = c + d * std::max(0.0f, t);
    // Takes off rounding error, so the point and its texture coordinates stay within the picture.
    p.x = std::clamp(p.x, r.x, r.XMax());
    p.y = std::clamp(p.y, r.y, r.YMax());
    return p;
}

}  // namespace

Rectangle ImageGeometry::PreserveAspect(Rectangle r, Vec2 spriteSize, Vec2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = r.width / r.height;
    // A sprite wider in proportion than the area keeps the width and loses height. A 2:1 sprite in
    // a 100 by 100 area becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void ImageGeometry::Simple(UiMesh& mesh, Rectangle area, Vec4 uv, Color color) {
    mesh.AddQuad(area, uv, color);
}

void ImageGeometry::Sliced(UiMesh& mesh, Rectangle r, Vec4 uv, Vec4 border, Vec4 uvBorder, bool fillCenter,
                           Color color) {
    // Borders that do not fit shrink in proportion, as a panel smaller than its corners.
    const float horizontal = border.x + border.z;
    if (horizontal > r.width && horizontal > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5. `uvBorder` stays
        // as it is, so the corner pictures are squeezed, not cropped.
        const float k = std::max(0.0f, r.width) / horizontal;
        border.x *= k;
        border.z *= k;
    }
    const float vertical = border.y + border.w;
    if (vertical > r.height && vertical > 0) {
        const float k = std::max(0.0f, r.height) / vertical;
        border.y *= k;
        border.w *= k;
    }
    const std::array<float, 4> xs{r.x, r.x + border.x, r.XMax() - border.z, r.XMax()};
    const std::array<float, 4> ys{r.y, r.y + border.y, r.YMax() - border.w, r.YMax()};
    const std::array<float, 4> us{uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    // v runs down the texture: the bottom of the area is the largest v.
    const std::array<float, 4> vs{uv.w, uv.w - uvBorder.y, uv.y + uvBorder.w, uv.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            const Rectangle cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Borders that use up the whole width or height leave no middle patches, and a side
            // without a border has no patch of its own.
            if (cell.width <= 0 || cell.height <= 0) continue;
            // Rows go upwards while `vs` falls, so the upper edge, j + 1, holds the smaller v.
            mesh.AddQuad(cell, {us[i], vs[j + 1], us[i + 1], vs[j]}, color);
        }
    }
}

void ImageGeometry::FilledLinear(UiMesh& mesh, Rectangle r, Vec4 uv, bool vertical, bool fromEnd,
                                 float amount, Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Rectangle part = r;
    if (!vertical) {
        part.width = r.width * amount;
        if (fromEnd) part.x = r.XMax() - part.width;
    } else {
        part.height = r.height * amount;
        if (fromEnd) part.y = r.YMax() - part.height;
    }
    // The smallest v is at the top, hence the top left corner here and the bottom right one next.
    // Keeping 0.25 from the end of a 200 wide area leaves x from 150 to 200 and the last quarter
    // of the u range.
    const Vec2 uvMin = UvAt(r, uv, {part.x, part.YMax()});
    const Vec2 uvMax = UvAt(r, uv, {part.XMax(), part.y});
    mesh.AddQuad(part, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}, color);
}

void ImageGeometry::FilledRadial(UiMesh& mesh, Rectangle r, Vec4 uv, Vec2 center, float start, float sweep,
                                 Color color) {
    if (std::abs(sweep) < 1e-4f || r.width <= 0 || r.height <= 0) return;
    sweep = std::clamp(sweep, -360.0f, 360.0f);
    // `center` is normalised, so (0.5, 0) is the middle of the bottom edge.
    const Vec2 c = r.PointAt(center);
    struct Corner {
        Vec2 point;
        float progress;
    };
    std::array<Corner, 4> corners{};
    int count = 0;
    const std::array<Vec2, 4> points{r.Min(), Vec2{r.x, r.YMax()}, r.Max(), Vec2{r.XMax(), r.y}};
    const float span = std::abs(sweep);
    for (const Vec2& p : points) {
        const Vec2 d = p - c;
        // A corner at the hub itself has no angle and adds no area.
        if (glm::length(d) < 1e-4f) continue;
        const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        const float progress = sweep > 0 ? Wrap360(angle - start) : Wrap360(start - angle);
        // Progress is the angle from the start in the direction of the sweep. Corners at either
        // end are left out because the exit points already supply them. From the centre of a
        // square, starting at 270 and sweeping by -180, the lower left corner lies at 45 and the
        // upper left at 135, while the other two, at 225 and 315, fall outside.
        if (progress > 1e-3f && progress < span - 1e-3f) corners[count++] = {p, progress};
    }
    // At most four corners: an insertion sort by how far along the sweep each lies.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && corners[j].progress < corners[j - 1].progress; --j)
            std::swap(corners[j], corners[j - 1]);
    }

    // The fan joins each border point to the one before it, which is why the corners had to be
    // sorted. The example above gives three triangles: bottom middle to lower left, to upper left,
    // to top middle.
    const std::uint32_t hub = mesh.AddVertex(c, UvAt(r, uv, c), color);
    auto add = [&](Vec2 p) { return mesh.AddVertex(p, UvAt(r, uv, p), color); };
    std::uint32_t previous = add(ExitPoint(r, c, start));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t next = add(corners[i].point);
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
    const std::uint32_t last = add(ExitPoint(r, c, start + sweep));
    mesh.AddTriangle(hub, previous, last);
}

ImageGeometry::Radial ImageGeometry::RadialFill(int quarterTurns, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Wraps any origin into 0..3, negative ones too, so it can index the tables: -1 becomes 3 and
    // 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    Radial radial{};
    const float turn = 90.0f * static_cast<float>(quarterTurns);
    const float direction = clockwise ? -1.0f : 1.0f;
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep: a quarter of a
    // whole turn is -90.
    radial.sweep = direction * turn * amount;
    if (quarterTurns == 1) {
        // Origins: lower left, upper left, upper right, lower right.
        static constexpr std::array<Vec2, 4> centers{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
        static constexpr std::array<float, 4> clockwiseStart{90, 0, 270, 180};
        radial.center = centers[origin];
        // The counter-clockwise fill starts where the clockwise one ends. From the lower left,
        // clockwise runs from 90 down to 0 and the other way from 0 up to 90, both staying inside
        // the rectangle.
        radial.start = clockwise ? clockwiseStart[origin] : clockwiseStart[origin] - 90.0f;
    } else if (quarterTurns == 2) {
        // Origins: bottom, left, top, right edge.
        static constexpr std::array<Vec2, 4> centers{Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 1},
                                                     Vec2{1, 0.5f}};
        static constexpr std::array<float, 4> clockwiseStart{180, 90, 0, 270};
        radial.center = centers[origin];
        // The same swap over a half turn: from the bottom edge, clockwise runs from 180 to 0 and
        // counter-clockwise from 0 to 180.
        radial.start = clockwise ? clockwiseStart[origin] : clockwiseStart[origin] - 180.0f;
    } else {
        // Origins: bottom, right, top, left.
        static constexpr std::array<float, 4> starts{270, 0, 90, 180};
        radial.center = {0.5f, 0.5f};
        // A whole turn begins at the origin in both directions, so the start needs no shift.
        radial.start = starts[origin];
    }
    return radial;
}

}  // namespace bw
