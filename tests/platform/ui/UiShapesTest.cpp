// Shapes a game adds to the UI's atlas: a place of their own next to the built-in ones, painted
// on first use, found by name; bad additions are refused without touching the atlas.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/ui/ShapePainter.h"
#include "platform/ui/UiShapes.h"

namespace {

using bw::Color;
using bw::ShapePainter;
using bw::UiShape;
using bw::UiShapes;

// Checks how shapes are added to the atlas that UiShapes shares between all its callers. The two
// painters fill a shape with one flat colour each, so a single pixel read by Middle tells which
// painter ran. A shape goes through two stages: Add reserves an identifier and a name, and the
// pixels follow when the shape is first asked for or PaintAll runs. The atlas is static state that
// outlives a single test, so every test adds shapes under names of its own.
void PaintOrange(ShapePainter& p) {
    // The fill takes a signed distance, negative inside the shape. A constant -10 puts every pixel
    // well inside, so the whole area is covered with no soft edge.
    p.Fill([](bw::Vec2) { return -10.0f; }, Color::Hex(0xFF8000));
}

void PaintTeal(ShapePainter& p) {
    p.Fill([](bw::Vec2) { return -10.0f; }, Color::Hex(0x00A0A0));
}

// The atlas pixel at the middle of a shape's sprite.
Color Middle(UiShape shape) {
    // Get comes first because it paints a shape that has not been painted yet.
    const auto& sprite = UiShapes::Get(shape);
    const bw::Vec4 r = sprite->Rect();
    // The rectangle holds x, y, width and height; for a shape of 100 by 60 this is the pixel 50
    // right of and 30 above or below its origin, depending on the texture's row order.
    return sprite->GetTexture()->GetPixel(static_cast<int>(r.x + r.z * 0.5f),
                                          static_cast<int>(r.y + r.w * 0.5f));
}

bool Overlap(bw::Vec4 a, bw::Vec4 b) {
    // Strict comparisons let neighbours share an edge: a shape ending at x = 100 does not overlap
    // one starting at 100.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

void ExpectNear(Color a, Color b) {
    // The tolerance is wider than one step of an 8-bit channel, about 0.004, so rounding in
    // storage does not fail the test.
    EXPECT_NEAR(a.r, b.r, 0.01f);
    EXPECT_NEAR(a.g, b.g, 0.01f);
    EXPECT_NEAR(a.b, b.b, 0.01f);
    EXPECT_NEAR(a.a, b.a, 0.01f);
}

TEST(UiShapesTest, AddedShapesTakePlacesOfTheirOwnInTheSharedAtlas) {
    const UiShape orange = UiShapes::Add("test/orange", 100, 60, 0, PaintOrange);
    const UiShape teal = UiShapes::Add("test/teal", 256, 256, 12, PaintTeal);
    // Added shapes are numbered from Count upwards, so they never share a number with a built-in
    // one.
    EXPECT_GE(static_cast<int>(orange), static_cast<int>(UiShape::Count));
    EXPECT_NE(orange, teal);

    EXPECT_EQ(UiShapes::Get(orange)->GetTexture(), UiShapes::Atlas()) << "drawn in one batch with the rest";
    EXPECT_EQ(UiShapes::Get(orange)->Size(), (bw::Vec2{100, 60}));
    // The single border argument applies to all four sides.
    EXPECT_EQ(UiShapes::Get(teal)->border, (bw::Vec4{12, 12, 12, 12}));
    EXPECT_EQ(UiShapes::Name(teal), "test/teal");
    EXPECT_EQ(UiShapes::Find("test/teal"), UiShapes::Get(teal));
    EXPECT_EQ(UiShapes::PaintedSize(orange), (bw::Vec2{100, 60}));

    UiShapes::PaintAll();
    ExpectNear(Middle(orange), Color::Hex(0xFF8000));
    ExpectNear(Middle(teal), Color::Hex(0x00A0A0));
    ExpectNear(Middle(UiShape::Rect), Color::White());
    for (int i = 0; i < static_cast<int>(UiShape::Count); ++i) {
        const bw::Vec4 builtIn = UiShapes::Get(static_cast<UiShape>(i))->Rect();
        EXPECT_FALSE(Overlap(builtIn, UiShapes::Get(orange)->Rect()))
            << UiShapes::Name(static_cast<UiShape>(i));
        EXPECT_FALSE(Overlap(builtIn, UiShapes::Get(teal)->Rect()))
            << UiShapes::Name(static_cast<UiShape>(i));
    }
    EXPECT_FALSE(Overlap(UiShapes::Get(orange)->Rect(), UiShapes::Get(teal)->Rect()));

    // Painted elsewhere by the same painter.
    ShapePainter copy(100, 60);
    UiShapes::Paint(orange, copy);
    ExpectNear(copy.At(50, 30), Color::Hex(0xFF8000));
}

TEST(UiShapesTest, BadAdditionsAreRefusedAndLeaveTheAtlasAsItWas) {
    const UiShape before = UiShapes::Add("test/first", 16, 16, 0, PaintOrange);
    // A name can be used once, and built-in names count as taken. The refused call offers the
    // other colour, so the check of the first shape below would also notice a replaced painter.
    EXPECT_THROW(UiShapes::Add("test/first", 16, 16, 0, PaintTeal), std::invalid_argument);
    EXPECT_THROW(UiShapes::Add("ui/rect", 16, 16, 0, PaintTeal), std::invalid_argument);
    EXPECT_THROW(UiShapes::Add("test/empty", 0, 16, 0, PaintTeal), std::invalid_argument);
    EXPECT_THROW(UiShapes::Add("test/unpainted", 16, 16, 0, nullptr), std::invalid_argument);
    // A shape too large for the atlas is told apart from a bad argument by its exception type, and
    // its name must not stay behind.
    EXPECT_THROW(UiShapes::Add("test/wide", 4096, 16, 0, PaintTeal), std::length_error);
    EXPECT_EQ(UiShapes::Find("test/wide"), nullptr);

    const UiShape after = UiShapes::Add("test/second", 16, 16, 0, PaintTeal);
    EXPECT_EQ(static_cast<int>(after), static_cast<int>(before) + 1) << "the refused ones took no place";
    ExpectNear(Middle(before), Color::Hex(0xFF8000));
    ExpectNear(Middle(after), Color::Hex(0x00A0A0));
}

TEST(UiShapesTest, AShapeFirstAskedForAfterTheAtlasWasUploadedChangesTheAtlas) {
    // The renderer uploads the atlas when its version changes, reading its pixels to do so.
    const std::shared_ptr<bw::Texture>& atlas = UiShapes::Atlas();
    UiShapes::Get(UiShape::Circle);
    (void)atlas->Pixels();
    // Read after the pixels, in the renderer's order, so that later differences come from the
    // calls below.
    const std::uint64_t uploaded = atlas->Version();

    const UiShape late = UiShapes::Add("test/late", 40, 40, 0, PaintTeal);
    EXPECT_EQ(atlas->Version(), uploaded) << "a shape only added changes nothing yet";
    // Called for its effect: the first request paints the shape into the atlas, which must raise a
    // new version or the renderer would keep its old copy.
    UiShapes::Get(late);
    EXPECT_NE(atlas->Version(), uploaded) << "asked for, it must reach the screen";
    ExpectNear(Middle(late), Color::Hex(0x00A0A0));
}

TEST(UiShapesTest, AShapeThatIsNotThereDrawsTheWhiteSquare) {
    // Far above any number handed out here, so it stands for no shape; lookups answer with a
    // fallback instead of failing.
    const auto unknown = static_cast<UiShape>(100000);
    EXPECT_EQ(UiShapes::Get(unknown), UiShapes::White());
    EXPECT_EQ(UiShapes::Name(unknown), "");
    EXPECT_EQ(UiShapes::PaintedSize(unknown), (bw::Vec2{0, 0}));
}

}  // namespace
