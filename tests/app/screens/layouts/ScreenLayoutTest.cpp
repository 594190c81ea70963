// Where the screens land on real screen sizes: a phone (540 x 960 and 1080 x 1920 share one
// canvas), a tall phone (1080 x 2400) and a tablet (1536 x 2048). Every shown element stays on
// the screen, no two buttons of a layout overlap, the safe area keeps the screens and the
// shared panels off a notch, and the diamond counter sits exactly where flying diamonds go.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"
#include "tests/app/screens/ScreenPlay.h"
#include "tests/app/screens/ScreensScene.h"

namespace screenstest {
namespace {

struct Size {
    int width;
    int height;
};

const std::vector<Size> Sizes = {{540, 960}, {1080, 2400}, {1536, 2048}};

bool Overlap(const bw::Rectangle& a, const bw::Rectangle& b) {
    // A few pixels of touching borders and shadows are fine.
    constexpr float Slack = 3.0f;
    return a.x + Slack < b.XMax() && b.x + Slack < a.XMax() && a.y + Slack < b.YMax() &&
           b.y + Slack < a.YMax();
}

bool Covers(const bw::Rectangle& rect, bw::Vec2 screen) {
    return rect.width >= screen.x * 0.95f && rect.height >= screen.y * 0.95f;
}

std::string Describe(const bw::Rectangle& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

class ScreenLayoutTest : public ::testing::TestWithParam<Size> {};

TEST_P(ScreenLayoutTest, ShownElementsStayOnScreenAndButtonsDoNotOverlap) {
    const Size size = GetParam();
    for (bool adsReady : {true, false}) {
        for (const std::string& name : ShownScreens()) {
            SCOPED_TRACE(name + " at " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                         (adsReady ? ", advert ready" : ", no advert"));
            SceneSetup setup;
            setup.width = size.width;
            setup.height = size.height;
            ScreensScene s(setup);
            ScreensRig& rig = s.Rig();
            rig.ads->ready = adsReady;
            rig.Open(name);
            s.RunFor(1.8);
            const bw::Vec2 screen = bw::Screen::Size();
            auto* variant = PlayedVariant(rig, name);
            ASSERT_NE(variant, nullptr);

            std::vector<std::pair<std::string, bw::Rectangle>> buttons;
            std::set<const bw::Button*> seen;
            for (const ShownElement& e : Elements(*variant)) {
                if (!e.visible) continue;
                const bw::Rectangle r = e.rect->ScreenRect();
                const std::string element = e.rect->Owner().Name();
                if (Covers(r, screen)) continue;
                EXPECT_GE(r.x, -2.0f) << element << " " << Describe(r);
                EXPECT_GE(r.y, -2.0f) << element << " " << Describe(r);
                EXPECT_LE(r.XMax(), screen.x + 2.0f) << element << " " << Describe(r);
                EXPECT_LE(r.YMax(), screen.y + 2.0f) << element << " " << Describe(r);
                // Advert badges sit on their buttons' corners: they must stay on the screen too.
                for (bw::UiRect* part : e.rect->Owner().GetComponentsInChildren<bw::UiRect>()) {
                    const std::string& partName = part->Owner().Name();
                    if (partName.find("AdBadge") == std::string::npos && partName.rfind("image_ads", 0) != 0)
                        continue;
                    const bw::Rectangle b = part->ScreenRect();
                    EXPECT_TRUE(b.x >= -2.0f && b.XMax() <= screen.x + 2.0f && b.y >= -2.0f &&
                                b.YMax() <= screen.y + 2.0f)
                        << partName << " of " << element << " " << Describe(b);
                }
                for (bw::Button* button : e.rect->Owner().GetComponentsInChildren<bw::Button>()) {
                    if (!seen.insert(button).second) continue;
                    const bw::Rectangle b = button->GetComponent<bw::UiRect>()->ScreenRect();
                    if (!Covers(b, screen)) buttons.emplace_back(button->Owner().Name(), b);
                }
            }
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    EXPECT_FALSE(Overlap(buttons[i].second, buttons[j].second))
                        << buttons[i].first << " " << Describe(buttons[i].second) << " and "
                        << buttons[j].first << " " << Describe(buttons[j].second);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(Sizes), [](const auto& test) {
    return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
});

// Flying diamonds are parented to the canvas and aimed at the counter's place in the shared
// panels' parent: the two frames must agree wherever the panels are.
bw::Vec2 FlightTargetOnScreen(ScreensScene& s) {
    ScreensRig& rig = s.Rig();
    const bw::Vec3 target = rig.counter->LocalParentPosition();
    bw::UiRect& probe = bw::UiRect::Create(*s.set.canvas, "Probe");
    probe.SetSizeDelta({2, 2});
    probe.SetAnchoredPosition({target.x, target.y});
    s.Frames(1);
    return probe.ScreenRect().Center();
}

TEST(ScreenLayoutSafeArea, TheCounterIsWhereTheDiamondsFlyOnEveryScreen) {
    struct Case {
        Size size;
        std::optional<bw::Rectangle> safe;
    };
    const std::vector<Case> cases = {{{1080, 1920}, std::nullopt},
                                     {{1080, 2400}, std::nullopt},
                                     {{1080, 2400}, bw::Rectangle{0, 80, 1080, 2220}},
                                     {{1536, 2048}, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height) +
                     (c.safe ? " with a notch" : ""));
        SceneSetup setup;
        setup.width = c.size.width;
        setup.height = c.size.height;
        setup.safeArea = c.safe;
        ScreensScene s(setup);
        s.Rig().Open("FinalScreen");
        s.RunFor(1.8);
        const bw::Vec2 panel =
            s.set.reusable.counterProvider->GetComponent<bw::UiRect>()->ScreenRect().Center();
        const bw::Vec2 target = FlightTargetOnScreen(s);
        // A glide stops within a unit of its place, so the panel may be a pixel or two off.
        EXPECT_NEAR(target.x, panel.x, 2.0f);
        EXPECT_NEAR(target.y, panel.y, 2.0f);
    }
}

TEST(ScreenLayoutSafeArea, ScreensAndTheSharedPanelsKeepOffTheNotch) {
    SceneSetup setup;
    setup.width = 1080;
    setup.height = 2400;
    setup.safeArea = bw::Rectangle{0, 80, 1080, 2220};  // 100 pixels of notch, 80 of home bar
    ScreensScene s(setup);
    s.Rig().Open("StartScreen");
    s.RunFor(1.8);
    const bw::UiRect& start = *s.set.start.root->GetComponent<bw::UiRect>();
    EXPECT_NEAR(start.AnchorMin().y, 80.0f / 2400.0f, 1e-4f);
    EXPECT_NEAR(start.AnchorMax().y, 2300.0f / 2400.0f, 1e-4f);
    for (bw::SceneObject* panel :
         {&s.set.reusable.counterProvider->Owner(), &s.set.reusable.levelText->Owner()}) {
        SCOPED_TRACE(panel->Name());
        const bw::Rectangle r = panel->GetComponent<bw::UiRect>()->ScreenRect();
        EXPECT_LE(r.YMax(), 2300.0f);
        EXPECT_GT(r.YMax(), 2150.0f) << "the panels stay near the top";
    }
    // Buttons of the screen stay clear of the notch and of the home bar.
    for (bw::Button* button : s.set.start.root->GetComponentsInChildren<bw::Button>()) {
        const bw::Rectangle r = button->GetComponent<bw::UiRect>()->ScreenRect();
        EXPECT_LE(r.YMax(), 2300.0f) << button->Owner().Name();
        EXPECT_GE(r.y, 80.0f) << button->Owner().Name();
    }
}

}  // namespace
}  // namespace screenstest
