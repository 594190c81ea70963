/*
 * Paints on the CPU into a buffer of premultiplied colours, bottom row first. The fills and Erase
 * evaluate a function at pixel centres mapped by Place(), turn the result into coverage and change
 * the buffer at once, so the order of calls is the order of layers and SetPlacement affects only
 * later ones. CopyTo reads the result through At(), which restores straight alpha, and flips the
 * rows for the texture.
 */
#include "platform/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw {

ShapePainter::ShapePainter(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(static_cast<std::size_t>(_width) * _height, Vec4{0, 0, 0, 0}) {}

void ShapePainter::SetPlacement(Vec2 origin, float unit) {
    _origin = origin;
    // Place() divides by the unit, so zero and negative values become 1.
    _unit = unit > 0 ? unit : 1.0f;
}

void ShapePainter::Blend(int index, Color c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Vec4& dst = _pixels[index];
    // Premultiplied "over": half-transparent red on opaque blue gives {0.5, 0, 0, 0.5} + {0, 0, 1,
    // 1} * 0.5 = {0.5, 0, 0.5, 1}.
    dst = Vec4{c.r * a, c.g * a, c.b * a, a} + dst * (1.0f - a);
}

void ShapePainter::Fill(const Distance& shape, Color color) {
    Fill(shape, [color](Vec2) { return color; });
}

void ShapePainter::Fill(const Distance& shape, const Paint& paint) {
    // Tiles whose centre lies farther outside than their half diagonal hold no pixel of the
    // shape (the distance functions never overstate the distance).
    constexpr int Tile = 8;
    // Half the tile's diagonal, about 5.66 pixels, plus the half pixel by which the soft edge
    // reaches past the outline.
    const float reach = Tile * 0.7072f + 0.5f;
    for (int tj = 0; tj < _height; tj += Tile) {
        for (int ti = 0; ti < _width; ti += Tile) {
            if (shape(Place({static_cast<float>(ti) + Tile * 0.5f, static_cast<float>(tj) + Tile * 0.5f})) *
                    _unit >
                reach)
                continue;
            const int jEnd = std::min(_height, tj + Tile);
            const int iEnd = std::min(_width, ti + Tile);
            for (int j = tj; j < jEnd; ++j) {
                for (int i = ti; i < iEnd; ++i) {
                    const Vec2 p = Place({static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f});
                    // One pixel of smooth edge, centred on the outline.
                    const float coverage = std::clamp(0.5f - shape(p) * _unit, 0.0f, 1.0f);
                    // Coverage is 0.5 on the outline, 0.75 a quarter pixel inside and 0 from half
                    // a pixel outside. The paint sees the same placed point as the shape.
                    if (coverage > 0) Blend(j * _width + i, paint(p), coverage);
                }
            }
        }
    }
}

// Coverage says nothing about distance, so no tile can be skipped and the function runs for every
// pixel.
void ShapePainter::FillCoverage(const std::function<float(Vec2)>& coverage, Color color) {
    for (int j = 0; j < _height; ++j) {
        for (int i = 0; i < _width; ++i) {
            const float c = std::clamp(
                coverage(Place({static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f})), 0.0f, 1.0f);
            if (c > 0) Blend(j * _width + i, color, c);
        }
    }
}

void ShapePainter::Erase(const Distance& shape) {
    for (int j = 0; j < _height; ++j) {
        for (int i = 0; i < _width; ++i) {
            const float coverage = std::clamp(
                0.5f - shape(Place({static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f})) * _unit,
                0.0f, 1.0f);
            // Scaling all four channels keeps the pixel premultiplied: its straight colour stays
            // and only its alpha drops.
            if (coverage > 0) _pixels[j * _width + i] *= (1.0f - coverage);
        }
    }
}

Color ShapePainter::At(int i, int j) const {
    i = std::clamp(i, 0, _width - 1);
    j = std::clamp(j, 0, _height - 1);
    const Vec4 p = _pixels[j * _width + i];
    // Avoids dividing by an alpha of almost zero.
    if (p.w <= 1e-6f) return {0, 0, 0, 0};
    return {p.x / p.w, p.y / p.w, p.z / p.w, p.w};
}

void ShapePainter::CopyTo(Texture& texture, int x, int y, int pad, Color bleed) const {
    std::vector<std::uint8_t>& out = texture.MutablePixels();
    const int tw = texture.Width();
    const int th = texture.Height();
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int row = -pad; row < _height + pad; ++row) {
        const int ty = y + row;
        // Parts of the picture or its padding that fall outside the texture are dropped.
        if (ty < 0 || ty >= th) continue;
        // Texture rows run top down; the painter's rows bottom up.
        const int j = std::clamp(_height - 1 - row, 0, _height - 1);
        for (int col = -pad; col < _width + pad; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= tw) continue;
            const int i = std::clamp(col, 0, _width - 1);
            Color c = At(i, j);
            // At() gives black for empty pixels, which filtering would mix into the edges as a
            // dark fringe.
            if (c.a <= 0) c = bleed.WithAlpha(0);
            std::uint8_t* px = &out[(static_cast<std::size_t>(ty) * tw + tx) * 4];
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(c.a);
        }
    }
}

float ShapePainter::Circle(Vec2 p, Vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float ShapePainter::Box(Vec2 p, Vec2 center, Vec2 half, float r) {
    // q is measured from the centre of the corner's arc. With half {10, 5} and r = 2, a point 13
    // to the right of the centre has q = {5, -3}, so the distance is 5 + 0 - 2 = 3. Inside, the
    // length is 0 and the larger, negative component counts.
    const Vec2 q = glm::abs(p - center) - half + Vec2{r, r};
    return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float ShapePainter::Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    // The nearest point's position along the segment, held between its ends. When a equals b this
    // is 0 and the shape becomes a circle.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(1e-9f, glm::dot(ba, ba)), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float ShapePainter::Polygon(Vec2 p, const std::vector<Vec2>& v) {
    const std::size_t n = v.size();
    // Too few points for an area: so far away that nothing is painted.
    if (n < 3) return 1e9f;
    // Squared until the final root, which saves a root per edge.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(1e-9f, glm::dot(e, e)), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Flips the sign for each edge crossed by a ray from p towards +x, so either winding
        // works. The half-open test on y counts a shared corner once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float ShapePainter::Heart(Vec2 p) {
    p.x = std::abs(p.x);
    auto dot2 = [](Vec2 v) { return glm::dot(v, v); };
    // The right half stands for both. Beyond the line x + y = 1 the outline is an arc around
    // (0.25, 0.75); below it, the nearest point is the notch at (0, 1) or lies on the diagonal x =
    // y, no lower than the tip.
    if (p.y + p.x > 1.0f) return std::sqrt(dot2(p - Vec2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4.0f;
    const float m = std::max(p.x + p.y, 0.0f) * 0.5f;
    const float d = std::sqrt(std::min(dot2(p - Vec2{0.0f, 1.0f}), dot2(p - Vec2{m, m})));
    return p.x - p.y >= 0 ? d : -d;
}

Vec2 ShapePainter::Rotate(Vec2 p, Vec2 c, float degrees) {
    // Counter-clockwise with y up: 90 degrees takes (1, 0) to (0, 1) around the origin. Rotating
    // the point handed to a distance function turns the shape the other way.
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    const Vec2 d = p - c;
    return c + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
}

}  // namespace bw
