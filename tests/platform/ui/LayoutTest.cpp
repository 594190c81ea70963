// Layout groups and content size fitters, and the component registry of the UI.

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

using LayoutTest = UiTestScene;

// Checks where layout groups place the children of a UI element and what size they report, and
// that the UI's components can be created and inspected by name. The layout tests build a small
// tree with Element, set the group's fields, run a layout pass through UiLayout::Refresh or Frame,
// and only then read rectangles; a later field change gets a pass of its own before it is checked.
// Screen y grows upwards from the bottom of a 1080 by 1920 screen, so places near the top are
// written as 1920 minus a distance. The last test needs no scene: it fills its own registry and
// collects field names with a visitor.
TEST_F(LayoutTest, RowsPlaceChildrenWithPaddingAndSpacing) {
    UiRect& row = Element("Row", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 100});
    auto& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 5, 5};
    group.spacing = 20;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    UiRect& a = Element("A", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, &row.Owner());
    UiRect& b = Element("B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 50}, &row.Owner());
    UiRect& skipped =
        Element("Skipped", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7}, {10, 10}, &row.Owner());
    skipped.Owner().AddComponent<LayoutElement>().ignoreLayout = true;
    UiLayout::Refresh(*scene);
    // The first two padding values are for the sides, the last two for top and bottom. A's lower
    // edge is therefore 5 + 50 = 55 below the top, and its own centred anchors no longer matter.
    EXPECT_EQ(a.ScreenRect(), Rectangle(10, 1920 - 55, 100, 50));
    // B starts after the left padding, A and one gap: 10 + 100 + 20 = 130.
    EXPECT_EQ(b.ScreenRect(), Rectangle(130, 1920 - 55, 150, 50));
    // An ignored child keeps the position it was given, and it is also left out of the preferred
    // size below, which comes to 290 by 60.
    EXPECT_EQ(skipped.AnchoredPosition(), Vec2(7, 7));
    EXPECT_EQ(group.PreferredSize(), Vec2(10 + 100 + 20 + 150 + 10, 5 + 50 + 5));

    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    UiLayout::Refresh(*scene);
    // Padding leaves 600 - 20 = 580; the two children and their gap take 100 + 20 + 150 = 270. The
    // remaining 310 is split evenly, so A grows by 155 to 255.
    EXPECT_NEAR(a.Size().x, 100 + (580 - 270) / 2.0f, 1e-3f) << "the free space is shared";
}

TEST_F(LayoutTest, ColumnsWithAFitterGrowWithTheirCells) {
    // Anchored to both top corners with a zero size, the element takes its width from the parent
    // and has no height until the fitter supplies one.
    UiRect& content = Element("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = content.Owner().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.childForceExpandHeight = false;
    content.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i)
        Element("Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, &content.Owner());
    Frame();
    // Five cells have four gaps between them, so the height is 500 + 40 = 540.
    EXPECT_NEAR(content.Size().y, 5 * 100 + 4 * 10, 1e-3f);
    EXPECT_NEAR(content.Size().x, 1080, 1e-3f) << "the width stays stretched";
}

TEST_F(LayoutTest, GridsFillRowsFromTheirCorner) {
    UiRect& panel = Element("Panel", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 330});
    auto& grid = panel.Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<UiRect*> cells;
    cells.reserve(9);
    for (int i = 0; i < 9; ++i)
        cells.push_back(
            &Element("Chest", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}, &panel.Owner()));
    UiLayout::Refresh(*scene);
    EXPECT_EQ(cells[0]->ScreenRect(), Rectangle(0, 1920 - 100, 100, 100));
    EXPECT_EQ(cells[2]->ScreenRect(), Rectangle(220, 1920 - 100, 100, 100));
    // Cells fill a row before the next one starts, so index 4 is the second column of the second
    // row: x is 100 + 10 and the lower edge is 2 * 100 + 10 = 210 below the top.
    EXPECT_EQ(cells[4]->ScreenRect(), Rectangle(110, 1920 - 210, 100, 100));
    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    UiLayout::Refresh(*scene);
    // The start corner changes the order within the block of cells, not the place of the block.
    // Three cells and two gaps make 320, which stays at the panel's upper left, so the first cell
    // lands at x = 220 and not flush with the panel's right edge at 230.
    EXPECT_EQ(cells[0]->ScreenRect(), Rectangle(220, 1920 - 320, 100, 100));
    EXPECT_EQ(grid.PreferredSize(), Vec2(320, 320));
}

TEST(UiTypesTest, EveryComponentIsRegisteredWithItsFields) {
    ComponentRegistry registry;
    RegisterUiTypes(registry);
    for (const char* name :
         {"UiRect", "Canvas", "CanvasGroup", "Image", "RawImage", "Text", "Shadow", "Outline", "RectMask",
          "Button", "Slider", "ScrollView", "EventTrigger", "LayoutElement", "HorizontalLayoutGroup",
          "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter"}) {
        auto component = registry.Create(name);
        // ASSERT leaves the test on a null component, because the next line dereferences it. It
        // also covers the lambda below, which creates types from this same list without checking
        // them again.
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(registry.NameOf(*component), name);
    }
    // Field names as scene data spells them.
    struct Names : FieldVisitor {
        // The visitor is handed string views; copying them into strings keeps the names usable
        // once Fields has returned.
        std::vector<std::string> seen;
        void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
        void Value(std::string_view n, int&) override { seen.emplace_back(n); }
        void Value(std::string_view n, float&) override { seen.emplace_back(n); }
        void Value(std::string_view n, std::string&) override { seen.emplace_back(n); }
        void Value(std::string_view n, Vec2&) override { seen.emplace_back(n); }
        void Value(std::string_view n, Color&) override { seen.emplace_back(n); }
        void Reference(std::string_view n, RefBase&) override { seen.emplace_back(n); }
        void AssetField(std::string_view n, AssetSlot&) override { seen.emplace_back(n); }
        // A record or a list counts as a field under its own name, which is noted before the
        // visitor answers false.
        bool BeginRecord(std::string_view n) override {
            seen.emplace_back(n);
            return false;
        }
        bool BeginList(std::string_view n, std::size_t&) override {
            seen.emplace_back(n);
            return false;
        }
    };
    // Every call uses a fresh component and a fresh visitor, so names from one type cannot satisfy
    // another. Only missing names fail: a type may report more fields than are listed.
    auto has = [&](const char* type, const std::vector<std::string>& fields) {
        auto component = registry.Create(type);
        Names names;
        component->Fields(names);
        for (const auto& f : fields) {
            EXPECT_NE(std::find(names.seen.begin(), names.seen.end(), f), names.seen.end())
                << type << "." << f;
        }
    };
    has("UiRect", {"anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"});
    has("Image", {"color", "raycastTarget", "sprite", "type", "fillMethod", "fillOrigin", "fillClockwise",
                  "fillAmount", "preserveAspect"});
    has("Text", {"text", "fontSize", "alignment", "supportRichText", "lineSpacing"});
    has("Button", {"interactable", "colors", "targetGraphic", "onClick"});
    has("ScrollView", {"content", "viewport", "movementType", "elasticity", "inertia", "decelerationRate"});
    has("Slider", {"fillRect", "handleRect", "minValue", "maxValue", "value"});
    has("Outline", {"effectColor", "effectDistance"});
}

}  // namespace
}  // namespace bw::test
