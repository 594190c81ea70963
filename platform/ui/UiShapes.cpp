/*
 * Draws the UI's built-in pictures from distance functions and keeps them in one shared atlas
 * texture. A shape is first given a slot by Place, which only reserves room; asking for it through
 * Get, Find or PaintAll makes its sprite, marks it wanted and leaves a painter on the texture.
 * When the texture runs that painter, PaintWanted fills in the shapes that are wanted and not yet
 * painted. All public calls work on the single ShapeAtlas returned by Shared, where a UiShape
 * value is the index of its entry.
 */
#include "platform/ui/UiShapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ShapePainter.h"

namespace bw {
namespace {

using P = ShapePainter;
constexpr float S = UiShapes::IconSize;
constexpr Vec2 Mid{S * 0.5f, S * 0.5f};
// Free pixels kept on each side of a shape, so a 16 pixel square takes a 20 pixel slot and two
// neighbours lie 4 pixels apart.
constexpr int Pad = 2;
constexpr int AtlasWidth = 2048;
constexpr int AtlasHeight = 1024;

// Plain shapes get a light rim so that they keep some depth when tinted.
void Bevelled(P& p, const P::Distance& d, float rim = 10.0f) {
    // Distances are negative inside a shape. The whole shape is filled grey first, then adding
    // `rim` shrinks it for the white pass: with a rim of 7, a point 5 inside gives 2 and stays
    // grey, while one 10 inside gives -3 and turns white.
    p.Fill(d, Color{0.82f, 0.82f, 0.82f, 1});
    p.Fill([&](Vec2 q) { return d(q) + rim; }, Color::White());
}

// The box stops one pixel short of the picture's edge, which leaves room for the smooth edge. That
// pixel is why the sliced borders in BuiltIn are the radius plus one.
void PaintRounded(P& p, float radius) {
    const Vec2 half{static_cast<float>(p.Width()) * 0.5f - 1.0f,
                    static_cast<float>(p.Height()) * 0.5f - 1.0f};
    const Vec2 c{static_cast<float>(p.Width()) * 0.5f, static_cast<float>(p.Height()) * 0.5f};
    p.Fill([=](Vec2 q) { return P::Box(q, c, half, radius); }, Color::White());
}

// Cuts a smaller box out of the outer one. The inner radius shrinks with the thickness so that the
// band stays equally wide round the corners: radius 16 and thickness 5 give an inner radius of 11.
// It is held at 1 or more for frames thicker than their radius.
void PaintFrame(P& p, float radius, float thickness) {
    const Vec2 half{static_cast<float>(p.Width()) * 0.5f - 1.0f,
                    static_cast<float>(p.Height()) * 0.5f - 1.0f};
    const Vec2 c{static_cast<float>(p.Width()) * 0.5f, static_cast<float>(p.Height()) * 0.5f};
    p.Fill(
        [=](Vec2 q) {
            const float outer = P::Box(q, c, half, radius);
            const float inner =
                P::Box(q, c, half - Vec2{thickness, thickness}, std::max(1.0f, radius - thickness));
            return P::Subtract(outer, inner);
        },
        Color::White());
}

// Ten corners, 36 degrees apart, starting at 90 degrees so that the first tip points along +y.
// Even corners lie on the outer radius and odd ones on the inner, so the second sits at 126
// degrees on the inner one.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        const float a = (90.0f + 36.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
        const float r = (k % 2 == 0) ? outer : inner;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return points;
}

void PaintStar(P& p) {
    const std::vector<Vec2> star = StarPoints({128, 120}, 114, 47);
    // Taking 6 off the distance moves the edge outward and rounds the sharp tips; the play
    // triangle, shield and arrow head use the same step.
    Bevelled(p, [&](Vec2 q) { return P::Polygon(q, star) - 6.0f; });
}

void PaintCheck(P& p) {
    Bevelled(
        p,
        [](Vec2 q) {
            return P::Union(P::Segment(q, {54, 134}, {104, 82}, 20),
                            P::Segment(q, {104, 82}, {206, 188}, 20));
        },
        7.0f);
}

void PaintCross(P& p) {
    Bevelled(
        p,
        [](Vec2 q) {
            return P::Union(P::Segment(q, {62, 62}, {194, 194}, 21), P::Segment(q, {62, 194}, {194, 62}, 21));
        },
        7.0f);
}

void PaintPlay(P& p) {
    const std::vector<Vec2> tri{{92, 62}, {92, 194}, {206, 128}};
    Bevelled(p, [&](Vec2 q) { return P::Polygon(q, tri) - 12.0f; });
}

void PaintGear(P& p) {
    auto gear = [](Vec2 q) {
        const Vec2 d = q - Mid;
        const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        // Folds the circle into eight equal sectors, so one tooth on the +x side serves for all of
        // them: a point at 100 degrees has 90 as its nearest multiple of 45 and is turned back to
        // 10.
        const float nearest = std::round(angle / 45.0f) * 45.0f;
        const Vec2 local = P::Rotate(q, Mid, -nearest) - Mid;
        // The teeth reach well into the body, so the rim does not cut them off it.
        const float tooth = P::Box(local, {92, 0}, {28, 24}, 7);
        const float body = P::Union(P::Circle(q, Mid, 86), tooth);
        return P::Subtract(body, P::Circle(q, Mid, 32));
    };
    Bevelled(p, gear, 8.0f);
}

void PaintHeart(P& p) {
    auto heart = [](Vec2 q) {
        const float k = 190.0f;
        // The heart is evaluated in small units with its origin at (128, 22). Multiplying the
        // result by `k` turns it back into pixels, which the rim width relies on.
        return P::Heart({(q.x - 128.0f) / k, (q.y - 22.0f) / k}) * k;
    };
    Bevelled(p, heart, 11.0f);
}

std::vector<Vec2> ShieldPoints() {
    std::vector<Vec2> points{{40, 212}, {128, 234}, {216, 212}, {216, 132}};
    // Adds a quadratic Bezier curve from `a` to `b`, pulled towards `c`, as 12 points. It starts
    // at i = 1 because `a` is already the last point in the list. Half way along the first curve
    // the point is (191, 66).
    auto curve = [&](Vec2 a, Vec2 c, Vec2 b) {
        for (int i = 1; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            points.push_back(a * (1 - t) * (1 - t) + c * 2.0f * t * (1 - t) + b * t * t);
        }
    };
    curve({216, 132}, {210, 56}, {128, 20});
    curve({128, 20}, {46, 56}, {40, 132});
    return points;
}

void PaintShield(P& p) {
    const std::vector<Vec2> shield = ShieldPoints();
    Bevelled(
        p, [&](Vec2 q) { return P::Polygon(q, shield) - 4.0f; }, 14.0f);
}

void PaintArrow(P& p) {
    const std::vector<Vec2> head{{146, 62}, {146, 194}, {214, 128}};
    Bevelled(
        p,
        [&](Vec2 q) {
            return P::Union(P::Box(q, {98, 128}, {58, 22}, 8), P::Polygon(q, head) - 10.0f);
        },
        8.0f);
}

void PaintGlow(P& p) {
    // Coverage falls from 1 in the middle to 0 at 124 pixels; half way out it is 0.5 to the power
    // 2.2, about 0.22. The clamp matters in the corners, where 1 - r is negative and the power
    // would not be a number.
    p.FillCoverage(
        [](Vec2 q) {
            const float r = glm::length(q - Mid) / 124.0f;
            const float t = std::max(0.0f, 1.0f - r);
            return std::pow(t, 2.2f);
        },
        Color::White());
}

struct Entry {
    std::string name;
    int width;
    int height;
    float border;
    UiShapes::Painting paint;
};

// The built-in shapes, in the order of UiShape.
std::vector<Entry> BuiltIn() {
    // A rounded shape of radius r is 2r + 4 pixels wide with a border of r + 1, which leaves 2
    // pixels in the middle to stretch: 36 - 2 x 17 = 2 for radius 16. A new row must go where its
    // UiShape value stands, since the value is used as the index.
    std::vector<Entry> entries{
        {"ui/rect", 16, 16, 0, [](P& p) { p.Fill([](Vec2) { return -10.0f; }, Color::White()); }},
        {"ui/rounded8", 20, 20, 9, [](P& p) { PaintRounded(p, 8); }},
        {"ui/rounded16", 36, 36, 17, [](P& p) { PaintRounded(p, 16); }},
        {"ui/rounded32", 68, 68, 33, [](P& p) { PaintRounded(p, 32); }},
        {"ui/rounded64", 132, 132, 65, [](P& p) { PaintRounded(p, 64); }},
        {"ui/roundedFrame16", 36, 36, 17, [](P& p) { PaintFrame(p, 16, 5); }},
        {"ui/roundedFrame32", 68, 68, 33, [](P& p) { PaintFrame(p, 32, 8); }},
        {"ui/circle", 256, 256, 0,
         [](P& p) { p.Fill([](Vec2 q) { return P::Circle(q, Mid, 124); }, Color::White()); }},
        {"ui/ring", 256, 256, 0,
         [](P& p) {
             // The absolute distance to the circle of radius 112, less 12, is negative from radius
             // 100 to 124, which is the ring.
             p.Fill([](Vec2 q) { return std::abs(P::Circle(q, Mid, 112)) - 12.0f; }, Color::White());
         }},
        {"ui/star", 256, 256, 0, PaintStar},
        {"ui/check", 256, 256, 0, PaintCheck},
        {"ui/cross", 256, 256, 0, PaintCross},
        {"ui/play", 256, 256, 0, PaintPlay},
        {"ui/gear", 256, 256, 0, PaintGear},
        {"ui/heart", 256, 256, 0, PaintHeart},
        {"ui/shield", 256, 256, 0, PaintShield},
        {"ui/arrow", 256, 256, 0, PaintArrow},
        {"ui/glow", 256, 256, 0, PaintGlow},
    };
    return entries;
}

// The atlas: every shape has its place from the moment it is known (the built-in ones from
// the start, added ones when they are added). A shape asked for is painted there once the
// atlas's pixels are needed (the first time it is drawn), with every other shape asked for by
// then. The texture and the sprites are made when first asked for: sizes and painters alone
// need no atlas.
struct ShapeAtlas {
    // These lists run in parallel: index i means the same shape in each, and Place extends them
    // together. `places` is where the pixels are written and `rects` what the sprite shows; they
    // differ for entry 0, written at (2, 2) but shown from (6, 6).
    std::vector<Entry> entries;
    std::vector<Vec2> places;
    std::vector<Vec4> rects;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<bool> wanted;
    std::vector<bool> painted;
    // Where the next shape goes: shapes fill the atlas row by row.
    int x = 0;
    int y = 0;
    int rowHeight = 0;

    ShapeAtlas() {
        for (Entry& e : BuiltIn())
            Place(std::move(e));
    }

    const std::shared_ptr<Texture>& Pixels() {
        if (!_texture) _texture = std::make_shared<Texture>("ui/shapes", AtlasWidth, AtlasHeight);
        return _texture;
    }

    std::size_t Place(Entry e) {
        const int w = e.width + 2 * Pad;
        const int h = e.height + 2 * Pad;
        // The new position is worked out in locals, so a throw below leaves the atlas as it was.
        // The built-in shapes up to "ui/play" fill the first row to x = 1964; "ui/gear" needs 260
        // more, which passes 2048, so it starts the next row at y = 260.
        int atX = x;
        int atY = y;
        int row = rowHeight;
        if (atX + w > AtlasWidth) {
            atX = 0;
            atY += row;
            row = 0;
        }
        if (w > AtlasWidth || atY + h > AtlasHeight)
            throw std::length_error("The UI shape atlas has no room left for \"" + e.name + "\"");
        const std::size_t i = entries.size();
        places.push_back({static_cast<float>(atX + Pad), static_cast<float>(atY + Pad)});
        // The plain square is sampled well inside its edges, so it stays white when stretched.
        rects.push_back(i == 0 ? Vec4{static_cast<float>(atX + Pad) + 4.0f,
                                      static_cast<float>(atY + Pad) + 4.0f, 8.0f, 8.0f}
                               : Vec4{static_cast<float>(atX + Pad), static_cast<float>(atY + Pad),
                                      static_cast<float>(e.width), static_cast<float>(e.height)});
        sprites.push_back(nullptr);
        wanted.push_back(false);
        painted.push_back(false);
        entries.push_back(std::move(e));
        x = atX + w;
        y = atY;
        rowHeight = std::max(row, h);
        return i;
    }

    // Hands out the sprite at once; its pixels follow when the texture's painter runs.
    const std::shared_ptr<Sprite>& Painted(std::size_t i) {
        if (!sprites[i]) {
            const Entry& e = entries[i];
            auto sprite = std::make_shared<Sprite>(e.name, Pixels(), rects[i]);
            sprite->border = Vec4{e.border, e.border, e.border, e.border};
            sprites[i] = std::move(sprite);
        }
        if (!wanted[i]) {
            wanted[i] = true;
            const std::shared_ptr<Texture>& texture = Pixels();
            if (!texture->WaitsForPainter()) {
                // One waiting painter is enough for several requests, because PaintWanted reads
                // the wanted list only when it runs. It holds `this`, so the atlas must not move
                // or be copied.
                texture->SetPainter([this](Texture& into) { PaintWanted(into); });
                // A texture already on the screen is read again for the new shape.
                texture->MarkChanged();
            }
        }
        return sprites[i];
    }

    void PaintWanted(Texture& into) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Shapes painted in an earlier run are skipped, so `into` must still hold their
            // pixels.
            if (!wanted[i] || painted[i]) continue;
            painted[i] = true;
            const Entry& e = entries[i];
            P painter(e.width, e.height);
            e.paint(painter);
            painter.CopyTo(into, static_cast<int>(places[i].x), static_cast<int>(places[i].y), Pad,
                           Color::White());
        }
    }

    // The entry of `shape`; nullptr for one that is not in the atlas.
    const Entry* Find(UiShape shape) const {
        const auto index = static_cast<std::size_t>(shape);
        return index < entries.size() ? &entries[index] : nullptr;
    }

  private:
    std::shared_ptr<Texture> _texture;
};

ShapeAtlas& Shared() {
    static ShapeAtlas atlas;
    return atlas;
}

}  // namespace

// A value outside the atlas gives the white square instead of failing. The reference points into a
// list that a later Add may move, so copy the pointer to keep it.
const std::shared_ptr<Sprite>& UiShapes::Get(UiShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    if (index >= Shared().entries.size()) return Shared().Painted(0);
    return Shared().Painted(index);
}

// Finding a shape also asks for it to be painted, as Get does.
std::shared_ptr<Sprite> UiShapes::Find(std::string_view name) {
    ShapeAtlas& atlas = Shared();
    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        if (atlas.entries[i].name == name) return atlas.Painted(i);
    }
    return nullptr;
}

// The view reads the entry's own string, so it holds only until the next Add, which may move the
// entries.
std::string_view UiShapes::Name(UiShape shape) {
    const Entry* entry = Shared().Find(shape);
    return entry ? std::string_view(entry->name) : std::string_view();
}

// The checks come before Place, so a refused shape takes no room. The first added shape gets the
// value of UiShape::Count, and later ones follow in the order they are added. It is not painted
// until asked for.
UiShape UiShapes::Add(std::string_view name, int width, int height, float border, Painting paint) {
    if (width <= 0 || height <= 0 || !paint)
        throw std::invalid_argument("A UI shape needs a size and a painter: \"" + std::string(name) + "\"");
    ShapeAtlas& atlas = Shared();
    for (const Entry& e : atlas.entries) {
        if (e.name == name)
            throw std::invalid_argument("A UI shape is already named \"" + std::string(name) + "\"");
    }
    return static_cast<UiShape>(atlas.Place(Entry{std::string(name), width, height, border, paint}));
}

const std::shared_ptr<Texture>& UiShapes::Atlas() {
    return Shared().Pixels();
}

// Covers the shapes known at this moment; one added afterwards still has to be asked for.
void UiShapes::PaintAll() {
    for (std::size_t i = 0; i < Shared().entries.size(); ++i)
        Shared().Painted(i);
}

Vec2 UiShapes::PaintedSize(UiShape shape) {
    const Entry* entry = Shared().Find(shape);
    if (!entry) return {0, 0};
    return {static_cast<float>(entry->width), static_cast<float>(entry->height)};
}

// Runs the shape's painter straight on the caller's `painter`, without touching the atlas texture.
// A shape that is not in the atlas paints nothing.
void UiShapes::Paint(UiShape shape, ShapePainter& painter) {
    if (const Entry* entry = Shared().Find(shape)) entry->paint(painter);
}

}  // namespace bw
