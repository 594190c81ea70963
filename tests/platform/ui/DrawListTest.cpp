// Image geometry (plain, sliced, filled) and the draw list: order, clipping, colours, markers.

#include <cmath>
#include <numeric>

#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiShapes.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Area covered by a mesh's triangles.
float Area(const UiMesh& mesh) {
    float area = 0;
    // Comparing i + 2 with the size, rather than i with size - 2, keeps an empty mesh from
    // wrapping the unsigned subtraction.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // Overlapping triangles count twice, so a matching total also shows that the patches do
        // not overlap.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Smallest rectangle around the vertices, whether or not an index uses them. The start values are
// inside out, so the mesh needs at least one vertex for a usable result.
Rectangle Bounds(const UiMesh& mesh) {
    Vec2 min{1e9f, 1e9f};
    Vec2 max{-1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    return Rectangle::FromMinMax(min, max);
}

// True when the point lies in at least one triangle. Points on an edge count as inside, so test
// points should keep clear of the edges.
bool Inside(const UiMesh& mesh, Vec2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Positive when q lies to the left of the way from p1 to p2, negative to the right, 0 on
        // the line. Inside a triangle the three signs agree, whichever way it winds.
        auto side = [](Vec2 p1, Vec2 p2, Vec2 q) {
            return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
        const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(ImageGeometryTest, LinearFillsCoverTheirShare) {
    const Rectangle r{0, 0, 200, 100};
    const Vec4 uv{0.25f, 0.5f, 0.75f, 1.0f};
    UiMesh mesh;
    ImageGeometry::FilledLinear(mesh, r, uv, false, false, 0.5f, Color::White());
    // Half of the 200 wide rectangle, from the left.
    EXPECT_EQ(Bounds(mesh), Rectangle(0, 0, 100, 100));
    // Vertex 2 is the upper right corner. The texture range 0.25 to 0.75 is cut at its half: 0.25
    // + 0.5 * 0.5 = 0.5. Squeezing would leave 0.75 here.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.5f, 1e-6f) << "the picture is cut, not squeezed";
    mesh.Clear();
    ImageGeometry::FilledLinear(mesh, r, uv, true, true, 0.25f, Color::White());
    // A quarter of the height is 25, and y runs up, so the strip at the top starts at 75.
    EXPECT_EQ(Bounds(mesh), Rectangle(0, 75, 200, 25)) << "from the top";
    mesh.Clear();
    ImageGeometry::FilledLinear(mesh, r, uv, false, false, 0.0f, Color::White());
    // An amount of 0 gives no vertices at all, not a quad without width.
    EXPECT_TRUE(mesh.Empty());
}

TEST(ImageGeometryTest, RadialFillsSweepTheirAngle) {
    const Rectangle square{-50, -50, 100, 100};
    const Vec4 uv{0, 0, 1, 1};
    struct Case {
        float amount;
        bool clockwise;
        // One point the fill has to cover and one it must leave free, measured from the middle of
        // the square.
        Vec2 inside, outside;
    };
    // 360 from the bottom: clockwise goes to the left first.
    const Case cases[] = {
        {0.25f, true, {-30, -10}, {30, -10}},   {0.25f, false, {30, -10}, {-30, -10}},
        {0.5f, true, {-30, 30}, {30, 30}},      {0.75f, true, {30, 30}, {30, -10}},
        {0.125f, true, {-10, -40}, {-40, -10}},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        // Turns the fill settings into a centre, a start angle and a sweep, which FilledRadial
        // then cuts out of the rectangle. The first argument counts quarter turns: 4 is the full
        // circle, 1 and 2 are used below.
        const auto radial = ImageGeometry::RadialFill(4, 0, c.clockwise, c.amount);
        ImageGeometry::FilledRadial(mesh, square, uv, radial.center, radial.start, radial.sweep,
                                    Color::White());
        // Area follows the amount only at multiples of one eighth, where the cuts run through
        // corners and edge middles: 0.125 gives 1250. At 0.1 the slice would cover about 908, not
        // 1000, so new cases need such amounts too.
        EXPECT_NEAR(Area(mesh), 10000 * c.amount, 1e-1f) << c.amount;
        EXPECT_TRUE(Inside(mesh, c.inside)) << c.amount << (c.clockwise ? " cw" : " ccw");
        EXPECT_FALSE(Inside(mesh, c.outside)) << c.amount << (c.clockwise ? " cw" : " ccw");
    }
    // A quarter circle from the lower left corner, half done: the triangle under the diagonal.
    UiMesh quarter;
    const auto radial = ImageGeometry::RadialFill(1, 0, true, 0.5f);
    ImageGeometry::FilledRadial(quarter, square, uv, radial.center, radial.start, radial.sweep,
                                Color::White());
    EXPECT_NEAR(Area(quarter), 5000, 1e-1f);
    // Seen from the corner at (-50, -50) this point is 10 to the right and 80 up, so it is close
    // to the left edge, where the clockwise sweep starts. The next point, 80 right and 10 up,
    // would be reached last.
    EXPECT_TRUE(Inside(quarter, {-40, 30}));
    EXPECT_FALSE(Inside(quarter, {30, -40}));
    // Half circle from the bottom edge.
    UiMesh half;
    const auto h = ImageGeometry::RadialFill(2, 0, true, 0.5f);
    ImageGeometry::FilledRadial(half, square, uv, h.center, h.start, h.sweep, Color::White());
    // The centre is the middle of the bottom edge. Half of the 180 degrees, going clockwise from
    // the left, covers the left half of the square.
    EXPECT_NEAR(Area(half), 5000, 1e-1f);
    EXPECT_TRUE(Inside(half, {-30, 10}));
}

TEST(ImageGeometryTest, SlicedBordersKeepTheirSize) {
    UiMesh mesh;
    const Vec4 uv{0, 0, 1, 1};
    ImageGeometry::Sliced(mesh, {0, 0, 300, 100}, uv, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, true,
                          Color::White());
    // Three by three patches, each with two triangles of three indices: 54.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    // The lower-left patch is 20 x 20 and shows the texture's lower-left border.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(0, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(20, 20));
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.2f, 1e-6f);
    // The border takes 0.2 of the texture from the bottom, and v is 1 at the bottom edge, so the
    // patch ends at 1 - 0.2 = 0.8.
    EXPECT_NEAR(mesh.vertices[2].uv.y, 0.8f, 1e-6f) << "v runs down";
    mesh.Clear();
    ImageGeometry::Sliced(mesh, {0, 0, 300, 100}, uv, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, false,
                          Color::White());
    EXPECT_EQ(mesh.indices.size(), 8u * 6u) << "a frame without its middle";
    mesh.Clear();
    ImageGeometry::Sliced(mesh, {0, 0, 20, 100}, uv, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, true,
                          Color::White());
    // Left and right borders would need 40 units where only 20 are there. The area of 20 * 100 =
    // 2000 shows that the shrunken patches do not overlap.
    EXPECT_NEAR(Bounds(mesh).width, 20, 1e-4f) << "borders shrink to fit";
    EXPECT_NEAR(Area(mesh), 2000, 1e-2f);
}

TEST(ImageGeometryTest, PreservedAspectFitsInsideByThePivot) {
    // The square grows by min(200 / 50, 100 / 50) = 2 to 100 x 100. The 100 units left over in
    // width are shared out by the pivot: 0.5 of them go to the left.
    EXPECT_EQ(ImageGeometry::PreserveAspect({0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}),
              Rectangle(50, 0, 100, 100));
    // Scale 1 leaves 150 units of height, and pivot y = 1 puts them all below the picture.
    EXPECT_EQ(ImageGeometry::PreserveAspect({0, 0, 100, 200}, {100, 50}, {0, 1}), Rectangle(0, 150, 100, 50));
}

using DrawListTest = UiTestScene;

TEST_F(DrawListTest, ImagesDrawInHierarchyOrderOnScreen) {
    Image& back = Picture("Back", {0, 0}, {400, 400});
    back.color = Color(1, 0, 0, 1);
    Image& front = Picture("Front", {100, 0}, {100, 100});
    Image& child = Picture("Child", {0, 0}, {50, 50}, &back.Owner());
    child.color = Color(0, 0, 1, 1);
    Picture("Hidden", {0, 0}, {50, 50}).Owner().SetActive(false);
    UiDrawList list;
    list.Build(*scene);
    ASSERT_EQ(list.Vertices().size(), 12u) << "three quads; the inactive one is left out";
    EXPECT_EQ(list.Batches().size(), 1u) << "one texture, no clip: one batch";
    EXPECT_EQ(list.Batches()[0].texture, UiShapes::Atlas());
    // Back first, then its child, then the later sibling.
    EXPECT_EQ(list.Vertices()[0].position, Vec2(540 - 200, 960 - 200));
    EXPECT_EQ(list.Vertices()[0].color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Child was created after Front but draws before it, since an object's children come before
    // its next sibling.
    EXPECT_EQ(list.Vertices()[4].color, (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    // Front is centred 100 to the right of the middle (540, 960) and is 100 wide, so its left edge
    // is at 540 + 100 - 50.
    EXPECT_EQ(list.Vertices()[8].position, Vec2(540 + 50, 960 - 50));
    (void)front;
}

TEST_F(DrawListTest, ShapesArePaintedWhenTheAtlasIsFirstRead) {
    // Asking for a shape gives its sprite at once; its pixels come when someone reads them.
    const std::shared_ptr<Sprite>& star = UiShapes::Get(UiShape::Star);
    const Vec4 rect = star->Rect();
    const std::shared_ptr<Texture>& atlas = UiShapes::Atlas();
    EXPECT_EQ(star->GetTexture(), atlas);
    // GetPixel is the read that makes the waiting shapes get painted. The rectangle holds x, y,
    // width and height, so half of z and w leads to the middle of the star.
    const Color middle =
        atlas->GetPixel(static_cast<int>(rect.x + rect.z / 2), static_cast<int>(rect.y + rect.w / 2));
    EXPECT_GT(middle.a, 0.9f) << "the star is painted by the time its pixels are read";
    EXPECT_FALSE(atlas->WaitsForPainter());
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrder) {
    SceneObject& popup = scene->CreateObject("Popup");
    popup.AddComponent<UiRect>();
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    // Below the order of the scene's own canvas, although this one is created later: sorting order
    // has to win over creation order.
    popupCanvas.sortingOrder = -1;
    Picture("Low", {0, 0}, {10, 10}, &popup).color = Color(0, 1, 0, 1);
    Picture("High", {0, 0}, {10, 10}).color = Color(1, 0, 0, 1);
    UiDrawList list;
    list.Build(*scene);
    ASSERT_EQ(list.Canvases().size(), 2u);
    EXPECT_EQ(list.Canvases()[0].canvas.Get(), &popupCanvas);
    EXPECT_EQ(list.Vertices()[0].color[1], 255) << "the lower canvas first";
    EXPECT_EQ(list.Batches().size(), 2u) << "canvases never share a batch";
}

// Four pictures for four outcomes: fully inside the mask, cut by its edge, wholly outside it, and
// just as far out but without a mask above it. Only the third is culled.
TEST_F(DrawListTest, MasksClipAndCull) {
    UiRect& view = Element("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view.Owner().AddComponent<RectMask>();
    Picture("Inside", {0, 0}, {100, 100}, &view.Owner());
    Picture("Partly", {120, 0}, {100, 100}, &view.Owner());
    Picture("Away", {600, 0}, {100, 100}, &view.Owner());
    Picture("Free", {600, 0}, {100, 100});
    UiDrawList list;
    list.Build(*scene);
    EXPECT_EQ(list.CulledGraphics(), 1);
    EXPECT_EQ(list.DrawnGraphics(), 3);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_TRUE(list.Batches()[0].clipped);
    // The 200 x 200 view around (540, 960): 540 - 100 = 440 and 960 - 100 = 860.
    EXPECT_EQ(list.Batches()[0].clip, Rectangle(440, 860, 200, 200));
    // Two quads of 6 indices, Inside and Partly. Partly keeps its full quad and is cut by the clip
    // rectangle when drawn, so both can share the batch.
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_FALSE(list.Batches()[1].clipped);
}

TEST_F(DrawListTest, GroupsFadeAndOutlinesDrawBehind) {
    Image& panel = Picture("Panel", {0, 0}, {100, 100});
    panel.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& outline = panel.Owner().AddComponent<Outline>();
    outline.effectColor = Color(0, 0, 0, 1);
    outline.effectDistance = {3, 3};
    UiDrawList list;
    list.Build(*scene);
    ASSERT_EQ(list.Vertices().size(), 20u) << "four outline copies and the image";
    // The group's alpha also fades the outline: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(list.Vertices()[0].color, (std::array<std::uint8_t, 4>{0, 0, 0, 128}));
    EXPECT_EQ(list.Vertices()[0].position, Vec2(540 - 50 + 3, 960 - 50 + 3));
    // The four outline copies take vertices 0 to 15, so the image itself starts at 16 and covers
    // them.
    EXPECT_EQ(list.Vertices()[16].color, (std::array<std::uint8_t, 4>{255, 255, 255, 128}));
    outline.SetEnabled(false);
    list.Build(*scene);
    EXPECT_EQ(list.Vertices().size(), 4u);
}

// One draw list is built again after each change, so anything it keeps between builds has to
// notice added and removed components.
TEST_F(DrawListTest, ComponentsAddedOrRemovedLaterAreSeen) {
    UiRect& rect = Element("Late", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiDrawList list;
    list.Build(*scene);
    EXPECT_TRUE(list.Vertices().empty());
    Image& image = rect.Owner().AddComponent<Image>();
    list.Build(*scene);
    EXPECT_EQ(list.Vertices().size(), 4u);
    rect.Owner().AddComponent<Outline>();
    list.Build(*scene);
    EXPECT_EQ(list.Vertices().size(), 20u);
    // The Outline stays on the object, but without an image it has nothing to copy, so the list
    // becomes empty.
    scene->DestroyImmediate(image);
    list.Build(*scene);
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_FALSE(UiRaycaster::Raycast(*scene, {540, 960})) << "nothing left to hit";
}

TEST_F(DrawListTest, FilledImagesDrawTheirPart) {
    Image& bar = Picture("Bar", {0, 0}, {400, 40});
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    UiDrawList list;
    list.Build(*scene);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // The bar runs from 340 to 740, so half of it ends at 540; its top is 960 + 20. Vertex 2 is
    // that upper right corner.
    EXPECT_EQ(list.Vertices()[2].position, Vec2(540, 980));
    bar.fillAmount = 0;
    list.Build(*scene);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(DrawListTest, TextDrawsGlyphsFromTheAtlas) {
    UiRect& rect = Element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    Text& text = rect.Owner().AddComponent<Text>();
    text.text = "Hi <color=red>!</color>";
    UiDrawList list;
    list.Build(*scene);
    EXPECT_EQ(list.Vertices().size(), 12u) << "three glyphs; the space draws nothing";
    ASSERT_EQ(list.Batches().size(), 1u);
    // Glyphs come from a different texture than the shapes, so text and images cannot share a
    // batch.
    EXPECT_NE(list.Batches()[0].texture, UiShapes::Atlas());
    // Vertices 8 to 11 belong to the third glyph, the exclamation mark. The tag around it sets its
    // colour and is not drawn itself.
    EXPECT_EQ(list.Vertices()[8].color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(DrawListTest, ModelsUnderElementsGetMarkers) {
    Image& cell = Picture("Cell", {0, 0}, {200, 200});
    SceneObject& model = scene->CreateObject("3dObject", &cell.Owner());
    model.SetLayer(5);
    Picture("Badge", {0, 0}, {20, 20});
    UiDrawList list;
    list.Build(*scene);
    ASSERT_EQ(list.Models().size(), 1u);
    const auto& marker = list.Models()[0];
    EXPECT_EQ(marker.object.Get(), &model);
    // The marker takes the rectangle of the element the model hangs under, not one of its own.
    EXPECT_EQ(marker.rect, Rectangle(440, 860, 200, 200));
    EXPECT_EQ(marker.afterBatches, 1u) << "over the cell, under the badge";
    // Cell and Badge use the same texture and would otherwise form one batch. The marker has to
    // split them, or the model could not be drawn in between.
    EXPECT_EQ(list.Batches().size(), 2u);
}

}  // namespace
}  // namespace bw::test
