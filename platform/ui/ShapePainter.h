#pragma once
// Paints antialiased shapes given by signed distance functions (negative inside, in pixels)
// onto a small picture, layer over layer. The UI's procedural sprites are made with it.

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace bw {

class ShapePainter {
  public:
    using Distance = std::function<float(Vec2)>;
    using Paint = std::function<Color(Vec2)>;

    // Pixel (i, j) has its centre at (i + 0.5, j + 0.5); j counts up from the bottom row.
    ShapePainter(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Shapes and paints given from now on are in units of `unit` pixels, from `origin` (in
    // pixels): a picture drawn for one size painted at another, or inside a bigger one.
    // Distances stay in the shape's units, so edges stay one pixel soft at any scale.
    void SetPlacement(Vec2 origin, float unit);

    void Fill(const Distance& shape, Color color);
    void Fill(const Distance& shape, const Paint& paint);
    // Paints `color` with the alpha `coverage` gives at each point (soft shapes).
    void FillCoverage(const std::function<float(Vec2)>& coverage, Color color);
    // Cuts a shape out of everything painted so far.
    void Erase(const Distance& shape);

    // Writes the picture into `texture` with its top-left corner at (x, y), and repeats its
    // outer rows and columns `pad` pixels outwards so filtering at the edges stays clean.
    // Fully transparent pixels take `bleed` as their colour.
    void CopyTo(Texture& texture, int x, int y, int pad, Color bleed) const;
    // The painted colour at a pixel (straight alpha).
    Color At(int i, int j) const;

    // Distance functions.
    static float Circle(Vec2 p, Vec2 center, float radius);
    static float Box(Vec2 p, Vec2 center, Vec2 half, float cornerRadius = 0);
    static float Segment(Vec2 p, Vec2 a, Vec2 b, float radius);
    static float Polygon(Vec2 p, const std::vector<Vec2>& points);
    // A heart of height about 1.1 with its tip at the origin.
    static float Heart(Vec2 p);
    static Vec2 Rotate(Vec2 p, Vec2 center, float degrees);
    static float Union(float a, float b) { return a < b ? a : b; }
    static float Subtract(float a, float b) { return a > -b ? a : -b; }
    static float Intersect(float a, float b) { return a > b ? a : b; }

  private:
    void Blend(int index, Color color, float coverage);

    // A pixel's centre in the units of the current placement.
    Vec2 Place(Vec2 pixel) const { return (pixel - _origin) / _unit; }

    int _width;
    int _height;
    Vec2 _origin{0, 0};
    float _unit = 1.0f;
    // Premultiplied colour per pixel.
    std::vector<Vec4> _pixels;
};

}  // namespace bw
