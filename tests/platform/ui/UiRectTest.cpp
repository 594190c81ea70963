// Rectangles: anchors, pivots and sizes on screens of several shapes, the node positions they
// drive, and code that moves nodes directly.

#include <cmath>

#include "platform/core/Template.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Checks where UI rectangles land on the screen and how they and their scene nodes drive each
// other. The cases build elements under the fixture's canvas and compare screen rectangles, with y
// growing upwards, to values worked out by hand. Some cases then go the other way: they move,
// scale or turn the node and read the anchored position, corners or hit tests back. Where a case
// resizes the screen, a frame is stepped before anything is read. The last case covers safe-area
// anchors and the parsing of area texts.
void ExpectRect(const Rectangle& actual, const Rectangle& expected, const std::string& what) {
    const float tolerance = 0.02f;
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << what;
}

using UiRectTest = UiTestScene;

TEST_F(UiRectTest, CanvasScaleBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int width, height;
        float scale;
    };
    // The expected scale is the geometric mean of width / 1080 and height / 1920. At 540x960 both
    // ratios are 0.5, so the scale is 0.5; at 1920x1080 they are 1.78 and 0.5625, whose product is
    // 1.
    const Case cases[] = {
        {1080, 1920, 1.0f},
        {540, 960, 0.5f},
        // Tall phone: width ratio 1, height ratio 1.25 -> sqrt(1.25).
        {1080, 2400, std::sqrt(1.25f)},
        // Tablet: sqrt(1536/1080 * 2048/1920).
        {1536, 2048, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
        // Landscape window.
        {1920, 1080, 1.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        // The canvas measures itself in units, so its size times the scale must give back the
        // pixels: 1080x2400 at scale 1.118 is about 966 by 2147 units.
        const Vec2 size = canvas->Rect().Size();
        EXPECT_NEAR(size.x * c.scale, c.width, 0.01f);
        EXPECT_NEAR(size.y * c.scale, c.height, 0.01f);
        ExpectRect(canvas->Rect().ScreenRect(), {0, 0, float(c.width), float(c.height)},
                   "canvas covers the screen");
    }
}

TEST_F(UiRectTest, AnchorsPivotAndSizePlaceElementsOnEveryScreen) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        // Expected screen rectangle from the screen size and the scale.
        Rectangle (*expected)(float w, float h, float s);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case; a new case can use only the width, height and scale passed in.
    const Case cases[] = {
        {"stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         [](float w, float h, float) {
             return Rectangle{0, 0, w, h};
         }},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-60, -80},
         [](float w, float h, float s) {
             // With stretched anchors the size is added to the parent's, so the element is 60
             // units narrower and 80 lower than the canvas. Centred, that leaves 30 and 40 at the
             // left and bottom; the shift by -10 makes them 20 and 30.
             return Rectangle{20 * s, 30 * s, w - 60 * s, h - 80 * s};
         }},
        {"top left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {200, 100},
         [](float, float h, float s) {
             // The pivot is the top-left corner, 20 units below the top; the rectangle's y is its
             // bottom edge, another 100 down, hence 120.
             return Rectangle{10 * s, h - 120 * s, 200 * s, 100 * s};
         }},
        {"bottom right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 50},
         [](float w, float, float s) {
             return Rectangle{w - 110 * s, 10 * s, 100 * s, 50 * s};
         }},
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -50},
         {300, 200},
         [](float w, float h, float s) {
             return Rectangle{w / 2 + (100 - 150) * s, h / 2 + (-50 - 100) * s, 300 * s, 200 * s};
         }},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {-100, 150},
         [](float w, float h, float s) {
             // The anchors stretch across x but meet in y, so -100 shortens the width while 150 is
             // the height itself.
             return Rectangle{50 * s, h - 150 * s, w - 100 * s, 150 * s};
         }},
        {"pivot off the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {80, 40},
         [](float w, float h, float s) {
             return Rectangle{w / 2, h / 2, 80 * s, 40 * s};
         }},
    };
    const Vec2 screens[] = {{1080, 1920}, {540, 960}, {1080, 2400}, {1536, 2048}};
    for (const Vec2 screen : screens) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Frame();
        // The scale is taken from the canvas, so these cases check placement alone; the scale's
        // own value is checked in the test above.
        const float s = canvas->ScaleFactor();
        for (const Case& c : cases) {
            UiRect& rect = Element(c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
            const std::string what = std::string(c.name) + " on " + std::to_string(int(screen.x)) + "x" +
                                     std::to_string(int(screen.y));
            ExpectRect(rect.ScreenRect(), c.expected(screen.x, screen.y, s), what);
            // The node's world position is the pivot's point on the screen.
            const Rectangle r = rect.ScreenRect();
            const Vec3 world = rect.Node().Position();
            EXPECT_NEAR(world.x, r.x + r.width * c.pivot.x, 0.02f) << what;
            EXPECT_NEAR(world.y, r.y + r.height * c.pivot.y, 0.02f) << what;
            // This has to come last in the loop body, because rect refers to a component of the
            // object destroyed here.
            scene->DestroyImmediate(rect.Owner());
        }
    }
}

TEST_F(UiRectTest, ChildrenFollowTheirParentWhenTheScreenChanges) {
    UiRect& panel = Element("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    // The panel is inset by 50 on each side. The badge's top-right corner sits 5 further in and
    // the badge is 40 wide, so its left edge is at 1080 - 50 - 5 - 40 = 985.
    UiRect& badge = Element("Badge", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, &panel.Owner());
    ExpectRect(badge.ScreenRect(), {1080 - 50 - 45, 1920 - 50 - 45, 40, 40}, "on the reference screen");
    Screen::SetSize(540, 960);
    Frame();
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-5, -5)) << "anchored positions survive a resize";
    ExpectRect(badge.ScreenRect(), {(1080 - 95) * 0.5f, (1920 - 95) * 0.5f, 20, 20}, "at half size");
}

TEST_F(UiRectTest, MovingTheNodeMovesTheAnchoredPosition) {
    UiRect& parent = Element("Parent", {0, 1}, {0, 1}, {0, 1}, {100, -100}, {400, 400});
    UiRect& child =
        Element("Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, &parent.Owner());
    // Parent pivot top-left: its centre is (200, -200) in its own space.
    EXPECT_EQ(child.Node().LocalPosition(), Vec3(200, -200, 0));

    child.Node().SetLocalPosition({230, -180, 7});
    // The anchored position is the local position less the anchor point (200, -200), so (230,
    // -180) gives (30, 20).
    EXPECT_EQ(child.AnchoredPosition(), Vec2(30, 20));
    EXPECT_EQ(child.Node().LocalPosition().z, 7) << "depth stays the node's own";

    // World placement in screen pixels, as the flying diamonds do.
    child.Node().SetPosition({600, 1000, 0});
    // The parent's pivot is at (100, 1820) on the screen. Taking that and the anchor point (200,
    // -200) from (600, 1000) leaves (300, -620); pixels and units agree because the scale is 1
    // here.
    const Vec2 expected = Vec2{600, 1000} - Vec2{100, 1920 - 100} - Vec2{200, -200};
    EXPECT_NEAR(child.AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(child.AnchoredPosition().y, expected.y, 1e-3f);

    // A later parent resize keeps that anchored position.
    parent.SetSizeDelta({800, 800});
    EXPECT_NEAR(child.AnchoredPosition().x, expected.x, 1e-3f);
    // The wider parent moves its centre from 200 to 400, so the node goes to 400 + 300 = 700 while
    // the anchored x stays 300.
    EXPECT_NEAR(child.Node().LocalPosition().x, 400 + expected.x, 1e-3f);
}

TEST_F(UiRectTest, AnElementPlacedByItsNodeBeforeItIsLiveKeepsThatPlace) {
    // As a flying diamond: made under a hidden panel, put at a world point, shown later.
    UiRect& panel = Element("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.Owner().SetActive(false);
    SceneObject& diamond = scene->CreateObject("Diamond", &panel.Owner());
    UiRect& rect = diamond.AddComponent<UiRect>();
    // The position is set while the panel is still inactive; activating it and stepping a frame
    // must not put the diamond back at a default place.
    diamond.Node().SetPosition({700, 1500, 0});
    panel.Owner().SetActive(true);
    Frame();
    EXPECT_NEAR(rect.Node().Position().x, 700, 1e-3f);
    EXPECT_NEAR(rect.Node().Position().y, 1500, 1e-3f);
    // No anchors are set on this rectangle, so the expected value relies on new ones being
    // anchored at the parent's centre: 700 - 540 = 160.
    EXPECT_NEAR(rect.AnchoredPosition().x, 700 - 540, 1e-3f);
}

TEST_F(UiRectTest, CopiesUnderANewParentKeepTheirAnchoredPlace) {
    Template cell("Cell");
    UiRect& original = cell.Root().AddComponent<UiRect>();
    original.SetAnchors({0, 1}, {0, 1});
    original.SetPivot({0, 1});
    original.SetSizeDelta({100, 100});
    original.SetAnchoredPosition({10, -10});

    UiRect& shelf = Element("Shelf", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The values were set on the template's root, away from the canvas, so the copy has to work
    // out its place from its new parent, the shelf.
    SceneObject& copy = Instantiate(cell, shelf.Owner());
    UiRect& rect = *copy.GetComponent<UiRect>();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(10, -10));
    ExpectRect(rect.ScreenRect(), {10, 1920 - 110, 100, 100}, "copy at the shelf's top-left corner");
}

TEST_F(UiRectTest, SizeHelpersKeepAnchorsAndOffsets) {
    UiRect& strip = Element("Strip", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    const float width = strip.Size().x;
    // Widening the right edge by two shelves, as the shelf builder does.
    strip.SetOffsetMax({2 * 820.0f, strip.OffsetMax().y});
    EXPECT_NEAR(strip.Size().x, width + 1640, 1e-3f);
    EXPECT_NEAR(strip.OffsetMin().x, 0, 1e-3f) << "the left edge stays";
    EXPECT_EQ(strip.AnchorMax(), Vec2(1, 1));

    UiRect& bar = Element("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10});
    bar.SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 300);
    EXPECT_NEAR(bar.Size().x, 300, 1e-3f);
    // The bar is stretched across a parent 1080 wide, so a width of 300 is stored as a size delta
    // of -780.
    EXPECT_NEAR(bar.SizeDelta().x, 300 - 1080, 1e-3f);

    UiRect& tab = Element("Tab", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    tab.SetInsetAndSizeFromParentEdge(UiRect::Edge::Right, 20, 100);
    // Only the horizontal axis changes: the left edge is 1080 - 20 - 100 = 960, while the height
    // of 10 stays centred on y 960.
    ExpectRect(tab.ScreenRect(), {1080 - 120, 960 - 5, 100, 10}, "20 from the right edge");
}

TEST_F(UiRectTest, NodeScaleAndRotationApplyToCornersAndHitTests) {
    UiRect& gem = Element("Gem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    gem.Node().SetLocalScale({2, 2, 1});
    ExpectRect(gem.ScreenRect(), {540 - 100, 960 - 100, 200, 200}, "scaled up around its pivot");
    // The point is 90 from the centre: outside the unscaled half width of 50, inside the scaled
    // one of 100.
    EXPECT_TRUE(gem.ContainsScreenPoint({540 + 90, 960}));
    gem.Node().SetLocalEulerAngles({0, 0, 45});
    // This point is about 127 from the centre along a diagonal. Unturned, the square reaches 141
    // that way; turned by 45 degrees it reaches only 100. Along x it is the reverse, so the point
    // 130 out is now inside.
    EXPECT_FALSE(gem.ContainsScreenPoint({540 + 90, 960 + 90})) << "the corner turned away";
    EXPECT_TRUE(gem.ContainsScreenPoint({540 + 130, 960}));
    gem.Node().SetLocalScale({0, 0, 0});
    Vec2 local;
    EXPECT_FALSE(gem.ScreenPointToLocal({540, 960}, local)) << "a zero scale hits nothing";
}

TEST_F(UiRectTest, SafeAreaAnchorsFitThePanel) {
    struct Case {
        Rectangle safe;
        bool bottom, top;
        Vec2 min, max;
    };
    // These differ from the safe-area results below, so an edge that keeps its current anchor can
    // be told from one that was recomputed.
    const Vec2 currentMin{0, 0.1f};
    const Vec2 currentMax{1, 0.9f};
    // The flags choose whether the bottom and top anchors follow the safe area or keep their
    // current values; left and right follow it in every case. For the area from 96 to 1824 of
    // 1920, the anchors are 0.05 and 0.95.
    const Case cases[] = {
        {{0, 0, 1080, 1920}, true, true, {0, 0}, {1, 1}},
        {{0, 96, 1080, 1728}, true, true, {0, 0.05f}, {1, 0.95f}},
        {{0, 96, 1080, 1728}, false, true, {0, 0.1f}, {1, 0.95f}},
        {{0, 96, 1080, 1728}, true, false, {0, 0.05f}, {1, 0.9f}},
        {{54, 0, 972, 1920}, false, false, {0.05f, 0.1f}, {0.95f, 0.9f}},
        // Reported beyond the screen: cut to it.
        {{-20, -20, 1200, 2000}, true, true, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.safe);
        const Screen::Anchors a = Screen::SafeAreaAnchors(currentMin, currentMax, c.bottom, c.top);
        EXPECT_NEAR(a.min.x, c.min.x, 1e-5f);
        EXPECT_NEAR(a.min.y, c.min.y, 1e-5f);
        EXPECT_NEAR(a.max.x, c.max.x, 1e-5f);
        EXPECT_NEAR(a.max.y, c.max.y, 1e-5f);
    }
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), Rectangle(0, 0, 1080, 1920));

    EXPECT_EQ(Screen::ParseArea("0,48,540,864"), std::optional<Rectangle>(Rectangle(0, 48, 540, 864)));
    EXPECT_EQ(Screen::ParseArea(" 10, 20 ,30.5,40"), std::optional<Rectangle>(Rectangle(10, 20, 30.5f, 40)));
    // Refused are too few or too many numbers, a field that is empty or no number, and a zero or
    // negative size; spaces around numbers are accepted above.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4", "1,,3,4"}) {
        EXPECT_EQ(Screen::ParseArea(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace bw::test
