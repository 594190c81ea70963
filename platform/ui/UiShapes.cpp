#include "platform/ui/UiShapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/ShapePainter.h"

namespace bw {
namespace {

using P = ShapePainter;
constexpr float S = UiShapes::IconSize;
constexpr Vec2 Mid{S * 0.5f, S * 0.5f};
constexpr int Pad = 2;
constexpr int AtlasWidth = 2048;
constexpr int AtlasHeight = 1024;

Color Rgb(unsigned hex, float alpha = 1.0f) {
    return Color::Hex(hex, alpha);
}

// Plain shapes get a light rim so that they keep some depth when tinted.
void Bevelled(P& p, const P::Distance& d, float rim = 10.0f) {
    p.Fill(d, Color{0.82f, 0.82f, 0.82f, 1});
    p.Fill([&](Vec2 q) { return d(q) + rim; }, Color::White());
}

void PaintRounded(P& p, float radius) {
    const Vec2 half{p.Width() * 0.5f - 1.0f, p.Height() * 0.5f - 1.0f};
    const Vec2 c{p.Width() * 0.5f, p.Height() * 0.5f};
    p.Fill([=](Vec2 q) { return P::Box(q, c, half, radius); }, Color::White());
}

void PaintFrame(P& p, float radius, float thickness) {
    const Vec2 half{p.Width() * 0.5f - 1.0f, p.Height() * 0.5f - 1.0f};
    const Vec2 c{p.Width() * 0.5f, p.Height() * 0.5f};
    p.Fill(
        [=](Vec2 q) {
            const float outer = P::Box(q, c, half, radius);
            const float inner =
                P::Box(q, c, half - Vec2{thickness, thickness}, std::max(1.0f, radius - thickness));
            return P::Subtract(outer, inner);
        },
        Color::White());
}

void PaintGem(P& p) {
    const Vec2 t0{70, 206}, tm{128, 206}, t3{186, 206};
    const Vec2 g0{18, 156}, g1{73, 156}, g2{128, 156}, g3{183, 156}, g4{238, 156};
    const Vec2 culet{128, 22};
    const std::vector<Vec2> outline{t0, t3, g4, culet, g0};
    p.Fill([&](Vec2 q) { return P::Polygon(q, outline) - 4.0f; }, Rgb(0x1D5A9C));
    p.Fill([&](Vec2 q) { return P::Polygon(q, outline); }, Rgb(0x5FC4F2));
    struct Facet {
        std::vector<Vec2> points;
        unsigned color;
    };
    const std::array<Facet, 8> facets{{
        {{g0, t0, g1}, 0xB5EEFF},
        {{t0, tm, g2, g1}, 0xE8FDFF},
        {{tm, t3, g3, g2}, 0xA0E6FF},
        {{t3, g4, g3}, 0x74CFF7},
        {{g0, g1, culet}, 0x52B8EE},
        {{g1, g2, culet}, 0x8FDFFF},
        {{g2, g3, culet}, 0x3FA3DF},
        {{g3, g4, culet}, 0x2D85C6},
    }};
    // Facets sit slightly inside each other's edges, so thin seams show between them.
    for (const Facet& f : facets) {
        p.Fill([&](Vec2 q) { return P::Polygon(q, f.points) + 1.5f; }, Rgb(f.color));
    }
    // A glint on the upper left facet.
    const Vec2 s{100, 188};
    p.Fill(
        [&](Vec2 q) {
            return P::Union(P::Segment(q, s - Vec2{16, 0}, s + Vec2{16, 0}, 2.5f),
                            P::Segment(q, s - Vec2{0, 16}, s + Vec2{0, 16}, 2.5f));
        },
        Color::White());
    p.Fill([&](Vec2 q) { return P::Circle(q, s, 5.0f); }, Color::White());
}

void PaintKey(P& p) {
    auto key = [](Vec2 q) {
        q = P::Rotate(q, Mid, 40.0f);
        const float bow = P::Circle(q, {70, 128}, 46);
        const float shaft = P::Box(q, {166, 128}, {56, 11}, 4);
        const float tooth1 = P::Box(q, {192, 104}, {8, 16}, 2);
        const float tooth2 = P::Box(q, {214, 110}, {8, 11}, 2);
        const float body = P::Union(P::Union(bow, shaft), P::Union(tooth1, tooth2));
        return P::Subtract(body, P::Circle(q, {70, 128}, 18));
    };
    p.Fill([&](Vec2 q) { return key(q) - 5.0f; }, Rgb(0x8E5F0E));
    p.Fill(key, Rgb(0xF4C23F));
    p.Fill(
        [&](Vec2 q) {
            const Vec2 r = P::Rotate(q, Mid, 40.0f);
            return P::Intersect(key(q) + 6.0f, 128.0f - r.y);
        },
        Rgb(0xFFE38A));
}

void PaintLock(P& p) {
    auto shackle = [](Vec2 q) {
        const float arc = P::Intersect(std::abs(P::Circle(q, {128, 150}, 50)) - 11.0f, 150.0f - q.y);
        const float legs =
            P::Union(P::Segment(q, {78, 150}, {78, 120}, 11), P::Segment(q, {178, 150}, {178, 120}, 11));
        return P::Union(arc, legs);
    };
    auto body = [](Vec2 q) { return P::Box(q, {128, 88}, {80, 60}, 18); };
    p.Fill([&](Vec2 q) { return shackle(q) - 4.0f; }, Rgb(0x555E68));
    p.Fill(shackle, Rgb(0xC8D0D8));
    p.Fill([&](Vec2 q) { return body(q) - 5.0f; }, Rgb(0x8A580F));
    p.Fill(body, Rgb(0xF0B43A));
    p.Fill([&](Vec2 q) { return P::Intersect(body(q) + 8.0f, 112.0f - q.y); }, Rgb(0xFFD775));
    const std::vector<Vec2> slot{{120, 98}, {136, 98}, {133, 58}, {123, 58}};
    p.Fill(
        [&](Vec2 q) {
            return P::Union(P::Circle(q, {128, 104}, 15), P::Polygon(q, slot));
        },
        Rgb(0x3A2810));
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        const float a = (90.0f + 36.0f * k) * std::numbers::pi_v<float> / 180.0f;
        const float r = (k % 2 == 0) ? outer : inner;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return points;
}

void PaintStar(P& p) {
    const std::vector<Vec2> star = StarPoints({128, 120}, 114, 47);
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
        return P::Heart({(q.x - 128.0f) / k, (q.y - 22.0f) / k}) * k;
    };
    Bevelled(p, heart, 11.0f);
}

void PaintChest(P& p) {
    auto body = [](Vec2 q) { return P::Box(q, {128, 86}, {96, 52}, 10); };
    auto lid = [](Vec2 q) {
        return P::Union(P::Box(q, {128, 170}, {96, 26}, 24), P::Box(q, {128, 150}, {96, 16}, 0));
    };
    auto whole = [&](Vec2 q) { return P::Union(body(q), lid(q)); };
    const Color dark = Rgb(0x4A2A12);
    const Color gold = Rgb(0xF3C443);
    p.Fill([&](Vec2 q) { return whole(q) - 6.0f; }, dark);
    p.Fill(lid, Rgb(0xB8743A));
    p.Fill(body, Rgb(0x9A5C2D));
    p.Fill([&](Vec2 q) { return P::Intersect(P::Box(q, {128, 186}, {82, 5}, 5), lid(q)); }, Rgb(0xD4914F));
    for (const float x : {68.0f, 188.0f}) {
        auto band = [&, x](Vec2 q) { return P::Intersect(P::Box(q, {x, 116}, {10, 90}, 0), whole(q)); };
        p.Fill([&](Vec2 q) { return band(q) - 2.0f; }, dark);
        p.Fill(band, gold);
    }
    p.Fill([](Vec2 q) { return P::Box(q, {128, 138}, {96, 4}, 0); }, dark);
    auto plate = [](Vec2 q) { return P::Box(q, {128, 128}, {20, 26}, 5); };
    p.Fill([&](Vec2 q) { return plate(q) - 3.0f; }, dark);
    p.Fill(plate, gold);
    p.Fill(
        [](Vec2 q) {
            return P::Union(P::Circle(q, {128, 133}, 6), P::Box(q, {128, 121}, {3, 8}, 1));
        },
        dark);
}

std::vector<Vec2> ShieldPoints() {
    std::vector<Vec2> points{{40, 212}, {128, 234}, {216, 212}, {216, 132}};
    auto curve = [&](Vec2 a, Vec2 c, Vec2 b) {
        for (int i = 1; i <= 12; ++i) {
            const float t = i / 12.0f;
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
    p.FillCoverage(
        [](Vec2 q) {
            const float r = glm::length(q - Mid) / 124.0f;
            const float t = std::max(0.0f, 1.0f - r);
            return std::pow(t, 2.2f);
        },
        Color::White());
}

struct Entry {
    std::string_view name;
    int width;
    int height;
    float border;
    void (*paint)(P&);
};

const std::array<Entry, static_cast<std::size_t>(UiShape::Count)>& Entries() {
    static const std::array<Entry, static_cast<std::size_t>(UiShape::Count)> entries{{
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
             p.Fill([](Vec2 q) { return std::abs(P::Circle(q, Mid, 112)) - 12.0f; }, Color::White());
         }},
        {"ui/gem", 256, 256, 0, PaintGem},
        {"ui/key", 256, 256, 0, PaintKey},
        {"ui/lock", 256, 256, 0, PaintLock},
        {"ui/star", 256, 256, 0, PaintStar},
        {"ui/check", 256, 256, 0, PaintCheck},
        {"ui/cross", 256, 256, 0, PaintCross},
        {"ui/play", 256, 256, 0, PaintPlay},
        {"ui/gear", 256, 256, 0, PaintGear},
        {"ui/heart", 256, 256, 0, PaintHeart},
        {"ui/chest", 256, 256, 0, PaintChest},
        {"ui/shield", 256, 256, 0, PaintShield},
        {"ui/arrow", 256, 256, 0, PaintArrow},
        {"ui/glow", 256, 256, 0, PaintGlow},
    }};
    return entries;
}

// The atlas: every shape has its place from the start; a shape asked for is painted there
// once the atlas's pixels are needed (the first time it is drawn), with every other shape
// asked for by then.
struct ShapeAtlas {
    std::shared_ptr<Texture> texture;
    std::array<std::shared_ptr<Sprite>, static_cast<std::size_t>(UiShape::Count)> sprites;
    std::array<Vec2, static_cast<std::size_t>(UiShape::Count)> places{};
    std::array<bool, static_cast<std::size_t>(UiShape::Count)> painted{};

    ShapeAtlas() : texture(std::make_shared<Texture>("ui/shapes", AtlasWidth, AtlasHeight)) {
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        const auto& entries = Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const int w = e.width + 2 * Pad;
            const int h = e.height + 2 * Pad;
            if (x + w > AtlasWidth) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            places[i] = {static_cast<float>(x + Pad), static_cast<float>(y + Pad)};
            // The plain square is sampled well inside its edges, so it stays white when stretched.
            const Vec4 rect = i == 0 ? Vec4{x + Pad + 4.0f, y + Pad + 4.0f, 8.0f, 8.0f}
                                     : Vec4{static_cast<float>(x + Pad), static_cast<float>(y + Pad),
                                            static_cast<float>(e.width), static_cast<float>(e.height)};
            auto sprite = std::make_shared<Sprite>(std::string(e.name), texture, rect);
            sprite->border = Vec4{e.border, e.border, e.border, e.border};
            sprites[i] = std::move(sprite);
            x += w;
            rowHeight = std::max(rowHeight, h);
        }
    }

    std::array<bool, static_cast<std::size_t>(UiShape::Count)> wanted{};

    const std::shared_ptr<Sprite>& Painted(std::size_t i) {
        if (!wanted[i]) {
            wanted[i] = true;
            if (!texture->WaitsForPainter()) texture->SetPainter([this](Texture&) { PaintWanted(); });
        }
        return sprites[i];
    }

    void PaintWanted() {
        for (std::size_t i = 0; i < Entries().size(); ++i) {
            if (!wanted[i] || painted[i]) continue;
            painted[i] = true;
            const Entry& e = Entries()[i];
            P painter(e.width, e.height);
            e.paint(painter);
            painter.CopyTo(*texture, static_cast<int>(places[i].x), static_cast<int>(places[i].y), Pad,
                           Color::White());
        }
    }
};

ShapeAtlas& Shared() {
    static ShapeAtlas atlas;
    return atlas;
}

}  // namespace

const std::shared_ptr<Sprite>& UiShapes::Get(UiShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    if (index >= static_cast<std::size_t>(UiShape::Count)) return Shared().Painted(0);
    return Shared().Painted(index);
}

std::shared_ptr<Sprite> UiShapes::Find(std::string_view name) {
    const auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) return Shared().Painted(i);
    }
    return nullptr;
}

std::string_view UiShapes::Name(UiShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    if (index >= Entries().size()) return {};
    return Entries()[index].name;
}

const std::shared_ptr<Texture>& UiShapes::Atlas() {
    return Shared().texture;
}

void UiShapes::PaintAll() {
    for (std::size_t i = 0; i < Entries().size(); ++i)
        Shared().Painted(i);
}

Vec2 UiShapes::PaintedSize(UiShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    if (index >= Entries().size()) return {0, 0};
    return {static_cast<float>(Entries()[index].width), static_cast<float>(Entries()[index].height)};
}

void UiShapes::Paint(UiShape shape, ShapePainter& painter) {
    const auto index = static_cast<std::size_t>(shape);
    if (index < Entries().size()) Entries()[index].paint(painter);
}

}  // namespace bw
