// Shapes painted at another size or place: the same picture, scaled, with edges as soft.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ShapePainter.h"
#include "platform/ui/UiShapes.h"

namespace {

using bw::ShapePainter;

float Coverage(const ShapePainter& p, int i, int j) {
    return p.At(i, j).a;
}

TEST(ShapePainter, APlacementScalesAndMovesTheShape) {
    // A circle of radius 10 about (16, 16) in units of 2 pixels from (8, 8): radius 20 about (40, 40).
    ShapePainter placed(80, 80);
    placed.SetPlacement({8, 8}, 2.0f);
    placed.Fill([](bw::Vec2 q) { return ShapePainter::Circle(q, {16, 16}, 10); }, bw::Color::White());
    ShapePainter direct(80, 80);
    direct.Fill([](bw::Vec2 q) { return ShapePainter::Circle(q, {40, 40}, 20); }, bw::Color::White());
    for (int j = 0; j < 80; ++j) {
        for (int i = 0; i < 80; ++i) {
            ASSERT_NEAR(Coverage(placed, i, j), Coverage(direct, i, j), 1e-4f) << "pixel " << i << ", " << j;
        }
    }
    // The edge is one pixel soft at the larger size too, not two: full half a pixel inside,
    // none one and a half pixels outside.
    EXPECT_NEAR(Coverage(placed, 40, 59), 1.0f, 0.01f);  // its centre 19.5 px from the circle's
    EXPECT_FLOAT_EQ(Coverage(placed, 40, 61), 0.0f);     // 21.5 px
}

TEST(ShapePainter, AnAtlasShapePaintsAtTwiceItsSize) {
    const bw::Vec2 size = bw::UiShapes::PaintedSize(bw::UiShape::Star);
    ASSERT_EQ(size, (bw::Vec2{256, 256}));
    ShapePainter small(256, 256);
    bw::UiShapes::Paint(bw::UiShape::Star, small);
    ShapePainter large(512, 512);
    large.SetPlacement({0, 0}, 2.0f);
    bw::UiShapes::Paint(bw::UiShape::Star, large);
    // Away from the edges the big picture shows what the small one shows at half the place.
    int compared = 0;
    for (int j = 8; j < 256; j += 16) {
        for (int i = 8; i < 256; i += 16) {
            const bw::Color a = small.At(i, j);
            const bw::Color b = large.At(2 * i, 2 * j);
            if (a.a < 1.0f || std::abs(a.a - small.At(i + 2, j).a) > 0 ||
                std::abs(a.r - small.At(i + 2, j).r) > 0.01f)
                continue;
            EXPECT_NEAR(a.r, b.r, 0.02f) << i << ", " << j;
            EXPECT_NEAR(a.b, b.b, 0.02f) << i << ", " << j;
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
