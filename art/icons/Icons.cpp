/*
 * Paints four UI icons from distance functions: a value below zero is inside the shape, so
 * subtracting a number grows it and adding one shrinks it. Each painter fills back to front,
 * usually a grown dark copy as the rim, then the body, then highlights and details, so the order
 * of fills matters. Coordinates run upwards and the drawings are centred near 128. Added registers
 * all four painters together, and the public getters read its result.
 */
#include "art/icons/Icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/ui/ShapePainter.h"

namespace art {
namespace {

using P = bw::ShapePainter;
constexpr bw::Vec2 IconMid{bw::UiShapes::IconSize * 0.5f, bw::UiShapes::IconSize * 0.5f};

bw::Color IconColour(unsigned hex) {
    return bw::Color::Hex(hex);
}

void PaintGemIcon(P& p) {
    const bw::Vec2 t0{70, 206}, tm{128, 206}, t3{186, 206};
    const bw::Vec2 g0{18, 156}, g1{73, 156}, g2{128, 156}, g3{183, 156}, g4{238, 156};
    const bw::Vec2 culet{128, 22};
    // The silhouette alone; it is filled twice, first 4 units larger as the dark rim.
    const std::vector<bw::Vec2> outline{t0, t3, g4, culet, g0};
    p.Fill([&](bw::Vec2 q) { return P::Polygon(q, outline) - 4.0f; }, IconColour(0x1D5A9C));
    p.Fill([&](bw::Vec2 q) { return P::Polygon(q, outline); }, IconColour(0x5FC4F2));
    struct Facet {
        std::vector<bw::Vec2> points;
        unsigned color;
    };
    // Four upper facets, then four lower ones that meet at the culet. Neighbours share corner
    // points, so moving one point means checking every facet that uses it.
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
        // Each facet gives up 1.5 units, so a seam is about 3 wide and shows the base colour.
        p.Fill([&](bw::Vec2 q) { return P::Polygon(q, f.points) + 1.5f; }, IconColour(f.color));
    }
    // A glint on the upper left facet.
    const bw::Vec2 s{100, 188};
    p.Fill(
        [&](bw::Vec2 q) {
            return P::Union(P::Segment(q, s - bw::Vec2{16, 0}, s + bw::Vec2{16, 0}, 2.5f),
                            P::Segment(q, s - bw::Vec2{0, 16}, s + bw::Vec2{0, 16}, 2.5f));
        },
        bw::Color::White());
    p.Fill([&](bw::Vec2 q) { return P::Circle(q, s, 5.0f); }, bw::Color::White());
}

void PaintKeyIcon(P& p) {
    auto key = [](bw::Vec2 q) {
        // The key is modelled lying flat and the sample point is turned instead, so the parts
        // below keep simple axis-aligned numbers.
        q = P::Rotate(q, IconMid, 40.0f);
        const float bow = P::Circle(q, {70, 128}, 46);
        const float shaft = P::Box(q, {166, 128}, {56, 11}, 4);
        const float tooth1 = P::Box(q, {192, 104}, {8, 16}, 2);
        const float tooth2 = P::Box(q, {214, 110}, {8, 11}, 2);
        const float body = P::Union(P::Union(bow, shaft), P::Union(tooth1, tooth2));
        // The hole is cut after the parts are joined. In the rim fill, which grows the key by 5,
        // its radius shrinks from 18 to about 13, leaving a dark ring.
        return P::Subtract(body, P::Circle(q, {70, 128}, 18));
    };
    p.Fill([&](bw::Vec2 q) { return key(q) - 5.0f; }, IconColour(0x8E5F0E));
    p.Fill(key, IconColour(0xF4C23F));
    p.Fill(
        [&](bw::Vec2 q) {
            // The same turn as in key, so the highlight's edge follows the key's length; it covers
            // the half above 128, inset by 6.
            const bw::Vec2 r = P::Rotate(q, IconMid, 40.0f);
            return P::Intersect(key(q) + 6.0f, 128.0f - r.y);
        },
        IconColour(0xFFE38A));
}

void PaintLockIcon(P& p) {
    auto shackle = [](bw::Vec2 q) {
        // Taking the absolute distance to a circle of radius 50 and subtracting 11 gives a ring
        // from 39 to 61; the second term keeps the part above 150.
        const float arc = P::Intersect(std::abs(P::Circle(q, {128, 150}, 50)) - 11.0f, 150.0f - q.y);
        // The legs stand at 128 plus and minus 50, continuing the ring; the body is painted later
        // and hides their lower ends.
        const float legs =
            P::Union(P::Segment(q, {78, 150}, {78, 120}, 11), P::Segment(q, {178, 150}, {178, 120}, 11));
        return P::Union(arc, legs);
    };
    auto body = [](bw::Vec2 q) { return P::Box(q, {128, 88}, {80, 60}, 18); };
    p.Fill([&](bw::Vec2 q) { return shackle(q) - 4.0f; }, IconColour(0x555E68));
    p.Fill(shackle, IconColour(0xC8D0D8));
    p.Fill([&](bw::Vec2 q) { return body(q) - 5.0f; }, IconColour(0x8A580F));
    p.Fill(body, IconColour(0xF0B43A));
    p.Fill([&](bw::Vec2 q) { return P::Intersect(body(q) + 8.0f, 112.0f - q.y); }, IconColour(0xFFD775));
    const std::vector<bw::Vec2> slot{{120, 98}, {136, 98}, {133, 58}, {123, 58}};
    p.Fill(
        [&](bw::Vec2 q) {
            return P::Union(P::Circle(q, {128, 104}, 15), P::Polygon(q, slot));
        },
        IconColour(0x3A2810));
}

void PaintChestIcon(P& p) {
    auto body = [](bw::Vec2 q) { return P::Box(q, {128, 86}, {96, 52}, 10); };
    auto lid = [](bw::Vec2 q) {
        // The square-cornered box fills out the lid's rounded lower corners where it meets the
        // body.
        return P::Union(P::Box(q, {128, 170}, {96, 26}, 24), P::Box(q, {128, 150}, {96, 16}, 0));
    };
    auto whole = [&](bw::Vec2 q) { return P::Union(body(q), lid(q)); };
    const bw::Color dark = IconColour(0x4A2A12);
    const bw::Color gold = IconColour(0xF3C443);
    p.Fill([&](bw::Vec2 q) { return whole(q) - 6.0f; }, dark);
    p.Fill(lid, IconColour(0xB8743A));
    p.Fill(body, IconColour(0x9A5C2D));
    p.Fill(
        [&](bw::Vec2 q) {
            return P::Intersect(P::Box(q, {128, 186}, {82, 5}, 5), lid(q));
        },
        IconColour(0xD4914F));
    for (const float x : {68.0f, 188.0f}) {
        // The band is taller than the chest, 26 to 206, and takes its end shape from the clip to
        // the silhouette.
        auto band = [&, x](bw::Vec2 q) { return P::Intersect(P::Box(q, {x, 116}, {10, 90}, 0), whole(q)); };
        p.Fill([&](bw::Vec2 q) { return band(q) - 2.0f; }, dark);
        p.Fill(band, gold);
    }
    // Painted after the bands so the lid's seam crosses them; the lock plate then covers its
    // middle.
    p.Fill([](bw::Vec2 q) { return P::Box(q, {128, 138}, {96, 4}, 0); }, dark);
    auto plate = [](bw::Vec2 q) { return P::Box(q, {128, 128}, {20, 26}, 5); };
    p.Fill([&](bw::Vec2 q) { return plate(q) - 3.0f; }, dark);
    p.Fill(plate, gold);
    p.Fill(
        [](bw::Vec2 q) {
            return P::Union(P::Circle(q, {128, 133}, 6), P::Box(q, {128, 121}, {3, 8}, 1));
        },
        dark);
}

// The icons, added to the shape atlas together the first time one is asked for.
struct AddedIcons {
    bw::UiShape gem;
    bw::UiShape key;
    bw::UiShape lock;
    bw::UiShape chest;
};

const AddedIcons& Added() {
    // A local static is initialised once, on the first call, and the braces add the shapes in the
    // order listed.
    static const AddedIcons icons{
        bw::UiShapes::Add("ui/gem", bw::UiShapes::IconSize, bw::UiShapes::IconSize, 0, PaintGemIcon),
        bw::UiShapes::Add("ui/key", bw::UiShapes::IconSize, bw::UiShapes::IconSize, 0, PaintKeyIcon),
        bw::UiShapes::Add("ui/lock", bw::UiShapes::IconSize, bw::UiShapes::IconSize, 0, PaintLockIcon),
        bw::UiShapes::Add("ui/chest", bw::UiShapes::IconSize, bw::UiShapes::IconSize, 0, PaintChestIcon),
    };
    return icons;
}

}  // namespace

// Asking for one icon registers all four.
bw::UiShape Icons::Gem() {
    return Added().gem;
}

bw::UiShape Icons::Key() {
    return Added().key;
}

bw::UiShape Icons::Lock() {
    return Added().lock;
}

bw::UiShape Icons::Chest() {
    return Added().chest;
}

// Later calls add nothing, since the static is already set.
void Icons::AddAll() {
    (void)Added();
}

}  // namespace art
