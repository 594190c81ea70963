// Every screen in every layout it plays, on the shapes of the phones and tablets the game runs
// on, held either way: portrait and landscape from 4:3 to 21:9, with and without a notch.
// Checked by the elements' rectangles: every button lies inside the safe area and no two
// overlap, every shown element stays on the screen, and every shown text fits its own box and
// the panel it sits on. Each layout is also drawn (offscreen) into
// build/screens/layouts/<shape>/<screen>.png, to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/screens/layouts/PlaceBadge.h"
#include "package/core/ScreenPresetsChangerImpl.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenStateReaderMono.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/ProgressBar.h"
#include "platform/core/Scene.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "tests/app/screens/ScreenPlay.h"
#include "tests/app/screens/ScreensScene.h"
#include "tests/platform/render/gl/GlFixture.h"

namespace screenstest {
namespace {

using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;

struct Shape {
    std::string name;
    int width;
    int height;
    // The part a notch, rounded corners and the home bar leave (x, y from the lower left).
    std::optional<bw::Rectangle> safe;
};

// Screen points of the devices; the canvas only follows the shape, so points are enough.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    const struct {
        const char* name;
        int width, height;
    } portrait[] = {
        {"phone360x800", 360, 800},       // 20:9, the narrowest common phone
        {"phone390x844", 390, 844},       // 19.5:9
        {"phone430x932", 430, 932},       // the largest phones
        {"phone411x960", 411, 960},       // 21:9
        {"phone540x960", 540, 960},       // 16:9
        {"tablet768x1024", 768, 1024},    // 4:3
        {"tablet834x1194", 834, 1194},    // 10:7
        {"tablet1024x1366", 1024, 1366},  // 4:3, the largest
    };
    for (const auto& p : portrait) {
        shapes.push_back({std::string(p.name) + "-portrait", p.width, p.height, std::nullopt});
        shapes.push_back({std::string(p.name) + "-landscape", p.height, p.width, std::nullopt});
    }
    // A notch at the top and the home bar below, and the same phone on its side.
    shapes.push_back({"notch390x844-portrait", 390, 844, bw::Rectangle{0, 34, 390, 763}});
    shapes.push_back({"notch390x844-landscape", 844, 390, bw::Rectangle{47, 21, 750, 369}});
    return shapes;
}

// One layout of one screen: the screen opened, then one of its presets played (or, for the
// native shop, one of its two kinds).
struct Layout {
    std::string screen;
    std::string preset;
    int shopKind = -1;
    // The daily bonus's fifth-day chest: 1 closed, 2 opened (as the flow opens it).
    int bonusChest = 0;

    std::string Name() const {
        std::string name = screen;
        if (!preset.empty()) name += "-" + preset;
        if (shopKind >= 0) name += shopKind == 0 ? "-Offers" : "-RewardCases";
        if (bonusChest > 0) name += bonusChest == 1 ? "-Chest" : "-ChestOpened";
        return name;
    }
};

// Every screen with every preset object below it (the default one first).
std::vector<Layout> Layouts() {
    SceneSetup setup;
    ScreensScene s(setup);
    std::vector<Layout> layouts;
    std::vector<std::string> screens = ShownScreens();
    screens.push_back("DailyBonus");
    layouts.push_back({"DailyBonus", "", -1, 1});
    layouts.push_back({"DailyBonus", "", -1, 2});
    for (const std::string& screen : screens) {
        if (screen == "NativeShopScreen") {
            layouts.push_back({screen, "", 0});
            layouts.push_back({screen, "", 1});
            continue;
        }
        layouts.push_back({screen, ""});
        bw::SceneNode* node = s.set.provider->Owner().Node().Find(screen);
        if (!node) continue;
        auto* changer = s.Rig().Changer(screen);
        const bw::SceneObject* first = changer ? changer->ActivePresetGo() : nullptr;
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            bw::SceneObject& child = node->Child(i).Owner();
            if (!child.GetComponent<ScreenStateReaderMono>() || &child == first) continue;
            layouts.push_back({screen, child.Name()});
        }
    }
    return layouts;
}

std::string Where(const bw::Rectangle& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

bool Overlapping(const bw::Rectangle& a, const bw::Rectangle& b) {
    // A pixel or two of touching borders and shadows is fine.
    constexpr float Slack = 2.0f;
    return a.x + Slack < b.XMax() && b.x + Slack < a.XMax() && a.y + Slack < b.YMax() &&
           b.y + Slack < a.YMax();
}

bool Inside(const bw::Rectangle& inner, const bw::Rectangle& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

// A surface that takes a tap anywhere ("tap to continue"), not a button among others.
bool CoversScreen(const bw::Rectangle& r, bw::Vec2 screen) {
    return r.width >= screen.x * 0.95f && r.height >= screen.y * 0.95f;
}

// The visible bounds of a text's glyphs on the screen.
std::optional<bw::Rectangle> GlyphBounds(const bw::Text& text) {
    const bw::UiRect* rect = text.GetComponent<bw::UiRect>();
    const bw::TextLayout& layout = text.Layout();
    if (!rect || layout.Glyphs().empty()) return std::nullopt;
    const bw::Vec2 size = layout.TextSize();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    bw::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& line : layout.Lines()) {
        if (line.width <= 0) continue;
        for (const bw::Vec2 corner : {bw::Vec2{line.x, line.baseline - line.descent},
                                      bw::Vec2{line.x + line.width, line.baseline + line.ascent}}) {
            const bw::Vec3 world = rect->Node().TransformPoint({corner.x, corner.y, 0});
            low = glm::min(low, bw::Vec2(world));
            high = glm::max(high, bw::Vec2(world));
        }
    }
    if (low.x > high.x) return std::nullopt;
    return bw::Rectangle::FromMinMax(low, high);
}

bool Shown(const bw::SceneObject& object) {
    return object.ActiveInHierarchy();
}

// What of `rect` a scroll view's mask lets through; none when it is scrolled out of view.
std::optional<bw::Rectangle> Unmasked(const bw::SceneObject& object, bw::Rectangle rect) {
    for (const bw::SceneObject* o = object.Parent(); o; o = o->Parent()) {
        const auto* mask = o->GetComponent<bw::RectMask>();
        if (!mask || !mask->Enabled()) continue;
        rect = rect.Intersect(o->GetComponent<bw::UiRect>()->ScreenRect());
        if (rect.width <= 1.0f || rect.height <= 1.0f) return std::nullopt;
    }
    return rect;
}

// The panel a text is written on: the nearest object above it with a picture that is not a
// full-screen one.
const bw::UiRect* PanelOf(const bw::SceneObject& text, bw::Vec2 screen) {
    for (const bw::SceneObject* o = text.Parent(); o; o = o->Parent()) {
        const auto* image = o->GetComponent<bw::Image>();
        const auto* rect = o->GetComponent<bw::UiRect>();
        if (!image || !rect || !image->Enabled()) continue;
        if (image->color.a < 0.05f) continue;
        if (CoversScreen(rect->ScreenRect(), screen)) return nullptr;
        return rect;
    }
    return nullptr;
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
  protected:
    void Check(ScreensScene& s, const Layout& layout) {
        const bw::Vec2 screen = bw::Screen::Size();
        const bw::Rectangle safe = bw::Screen::SafeArea();
        bw::SceneObject* root = s.set.provider->Owner().Node().Find(layout.screen)
                                    ? &s.set.provider->Owner().Node().Find(layout.screen)->Owner()
                                    : nullptr;
        ASSERT_NE(root, nullptr);

        // The buttons: inside the safe area, apart from each other.
        std::vector<std::pair<std::string, bw::Rectangle>> buttons;
        for (bw::SceneObject* top : {root, s.set.reusable.root.Get()}) {
            for (bw::Selectable* selectable : top->GetComponentsInChildren<bw::Selectable>()) {
                if (!Shown(selectable->Owner()) || !selectable->IsInteractable()) continue;
                const auto seen =
                    Unmasked(selectable->Owner(), selectable->GetComponent<bw::UiRect>()->ScreenRect());
                if (!seen) continue;
                const bw::Rectangle r = *seen;
                if (CoversScreen(r, screen)) continue;
                const std::string name = selectable->Owner().Name();
                EXPECT_TRUE(Inside(r, safe, 2.0f))
                    << name << " " << Where(r) << " leaves the safe area " << Where(safe);
                buttons.emplace_back(name, r);
            }
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlapping(buttons[i].second, buttons[j].second))
                    << buttons[i].first << " " << Where(buttons[i].second) << " and " << buttons[j].first
                    << " " << Where(buttons[j].second);
            }
        }

        // The elements the layout shows stay on the screen (full-screen pictures reach past it).
        const bw::Rectangle whole{0, 0, screen.x, screen.y};
        if (auto* variant = PlayedVariant(s.Rig(), layout.screen)) {
            for (const ShownElement& e : Elements(*variant)) {
                if (!e.rect || !Shown(e.rect->Owner())) continue;
                const bw::Rectangle r = e.rect->ScreenRect();
                if (CoversScreen(r, screen)) continue;
                EXPECT_TRUE(Inside(r, whole, 2.0f)) << e.rect->Owner().Name() << " " << Where(r);
            }
        }

        // Texts fit their boxes and the panels they are written on, and no two cover each other.
        std::vector<std::pair<std::string, bw::Rectangle>> written;
        std::vector<bw::Text*> texts = root->GetComponentsInChildren<bw::Text>();
        for (bw::Text* text : s.set.reusable.root->GetComponentsInChildren<bw::Text>())
            texts.push_back(text);
        for (bw::Text* text : texts) {
            if (!Shown(text->Owner()) || !text->Enabled() || text->text.empty()) continue;
            const std::string name = text->Owner().Parent()->Name() + "/" + text->Owner().Name();
            EXPECT_TRUE(text->Layout().Fits()) << name << " \"" << text->text << "\" does not fit its box";
            const auto bounds = GlyphBounds(*text);
            const auto glyphs = bounds ? Unmasked(text->Owner(), *bounds) : std::nullopt;
            if (!glyphs) continue;
            EXPECT_TRUE(Inside(*glyphs, whole, 2.0f))
                << name << " " << Where(*glyphs) << " leaves the screen";
            for (const auto& [other, at] : written) {
                EXPECT_FALSE(Overlapping(*glyphs, at))
                    << name << " \"" << text->text << "\" " << Where(*glyphs) << " runs into " << other << " "
                    << Where(at);
            }
            written.emplace_back(name, *glyphs);
            if (const bw::UiRect* panel = PanelOf(text->Owner(), screen)) {
                EXPECT_TRUE(Inside(*glyphs, panel->ScreenRect(), 4.0f))
                    << name << " \"" << text->text << "\" " << Where(*glyphs) << " runs out of "
                    << panel->Owner().Name() << " " << Where(panel->ScreenRect());
            }
        }
    }
};

TEST_P(ScreenShapesTest, EveryLayoutFitsItsButtonsAndTextsOnTheScreen) {
    const Shape shape = GetParam();
    std::string noContext;
    bw::GlWindow* window = bwtest::GlFixture::Window(&noContext);
    const std::filesystem::path folder = std::filesystem::path(BW_SCREENS_DIR) / "layouts" / shape.name;
    if (window) std::filesystem::create_directories(folder);

    for (const Layout& layout : Layouts()) {
        for (bool adsReady : {true, false}) {
            SCOPED_TRACE(layout.Name() + " on " + shape.name + (adsReady ? ", advert ready" : ", no advert"));
            SceneSetup setup;
            setup.width = shape.width;
            setup.height = shape.height;
            setup.safeArea = shape.safe;
            ScreensScene s(setup);
            ScreensRig& rig = s.Rig();
            rig.ads->ready = adsReady;
            rig.finish->SetReward(50);
            rig.finish->SetMultiplier(3);
            s.set.dailyBonus.screen->daysForWaiting = 0;
            s.set.game.progressBar->SetSliderCount(3);
            s.set.game.progressBar->UpdateProgressValue(1.4f);
            s.set.provider->Owner()
                .Node()
                .Find("FinalScreen/LevelCompleted")
                ->Owner()
                .GetComponent<app::screens::PlaceBadge>()
                ->Show(2);
            rig.Open(layout.screen);
            if (layout.shopKind >= 0) s.set.nativeShop.shop->OpenNativeShop(layout.shopKind);
            if (layout.bonusChest > 0) {
                // The fifth day collected, the chest opening for free as the flow opens it;
                // paid, its collect button shows.
                s.RunFor(0.5);
                s.set.dailyBonus.chestBox->SetOpenForFree(true);
                s.set.dailyBonus.controller->ShowTodayBonus({"1", "2", "3", "4", "5"});
                s.set.dailyBonus.controller->GiveOutBonus();
                s.Frames(2);
                if (layout.bonusChest == 2) s.set.dailyBonus.chestNext->Owner().SetActive(true);
            }
            if (!layout.preset.empty()) {
                bw::SceneNode* node =
                    s.set.provider->Owner().Node().Find(layout.screen + "/" + layout.preset);
                ASSERT_NE(node, nullptr);
                rig.Changer(layout.screen)->SetActivePreset(&node->Owner(), true, true);
            }
            // Long enough for every preset to settle; larger steps keep the test quick.
            s.engine.RunFor(1.8, 1.0f / 30.0f);
            Check(s, layout);

            if (window && adsReady) {
                window->MakeCurrent();
                bw::GlRendererOptions options;
                options.present = false;
                bw::GlRenderer renderer(options);
                renderer.SetTargetSize(shape.width, shape.height);
                s.engine.SetRenderer(&renderer);
                s.engine.Frame(1.0f / 60.0f);
                s.engine.SetRenderer(nullptr);
                renderer.SaveScreenshot(folder / (layout.Name() + ".png"));
            }
        }
    }
    if (!window) GTEST_SKIP() << "checked, but no pictures: no OpenGL ES 3.0 context (" << noContext << ")";
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenShapesTest, ::testing::ValuesIn(Shapes()), [](const auto& test) {
    std::string name = test.param.name;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
});

}  // namespace
}  // namespace screenstest
