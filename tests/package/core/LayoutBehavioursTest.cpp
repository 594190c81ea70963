// The small layout behaviours of the screens: the render-layer check and its authoring
// command, the safe-area fit, and the element that hides itself with an animation.

#include <gtest/gtest.h>

#include <string>

#include "package/core/ScreenSafeArea.h"
#include "package/core/UIBaseClass.h"
#include "package/core/UIScreensLayer.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/ui/Screen.h"
#include "tests/package/core/support/ScreenLayer.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::ScreenPreset::ScreenSafeArea;
using Packages::Scripts::Runtime::ScreenPreset::UIBaseClass;
using Packages::Scripts::Runtime::ScreenPreset::UIScreensLayer;

// Counts its frames, to show that the game goes on after a failed check.
class FrameCounter : public bw::Behaviour {
    BW_COMPONENT(FrameCounter)
  public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// The expected texts are matched against the component's own wording, so a rewording there has to
// be repeated here.
const std::string WrongLayer =
    "This object must be on the UIScreen layer. Run the editor of the SetLayer method in this script";
// Serves two paths: the error logged by the start check and the what() of the exception thrown by
// SetLayer. It names the layer Overlay, so it fits only checks whose LayerName is "Overlay".
const std::string MissingLayer =
    "Layer Overlay must be assigned in Layer Manager. Or change the name of the layer in this script and run "
    "the "
    "method SetLayer again";

TEST(UIScreensLayerTest, TheStartCheckLogsAWrongOrMissingLayerAndTheGameGoesOn) {
    struct Case {
        int objectLayer;
        std::string layerName;
        std::string expectedError;  // empty: no error
    };
    // One case for each outcome: object layer and name agree, the name exists but the object is on
    // another layer, and the name itself is unknown although the object is on the right layer.
    const Case cases[] = {
        {bwtest::package::ScreenLayer, "UIScreen", ""},
        {bw::Layers::Default, "UIScreen", WrongLayer},
        {bwtest::package::ScreenLayer, "Overlay", MissingLayer},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one case's components and layer out of the next. The log
        // capture is created after the scene, so lines logged while the scene is built do not
        // count.
        bwtest::package::ScreenTestScene s;
        bw::LogCapture log;
        bw::SceneObject& root = s.Provider().Owner();
        root.SetLayer(c.objectLayer);
        auto& check = root.AddComponent<UIScreensLayer>();
        // The name is assigned after AddComponent, so the error about Overlay can only come from a
        // check that runs later than AddComponent and reads the name then.
        check.LayerName = c.layerName;
        auto& counter = root.AddComponent<FrameCounter>();
        s.Frame(3);
        if (c.expectedError.empty()) {
            // GoogleTest evaluates the streamed text only when the expectation fails, so front()
            // is not called on an empty list.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        } else {
            EXPECT_TRUE(log.Contains(c.expectedError, bw::LogLevel::Error)) << c.layerName;
        }
        // The counter sits on the same object and joins before the first frame, so three frames
        // must give three calls, with or without a logged error.
        EXPECT_EQ(counter.frames, 3);
    }
}

TEST(UIScreensLayerTest, SetLayerPutsTheWholeTreeOnTheLayerAndLimitsItsLightsToIt) {
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& root = s.Provider().Owner();
    root.SetLayer(bw::Layers::Default);
    bw::SceneObject& screen = s.AddScreen("ChestRoomScreen");
    bw::SceneObject& model = screen.CreateChild("ChestModel");
    // The model starts on a layer of its own, two levels below the root. That shows both that a
    // failed call leaves it alone and that a successful one reaches past the direct children.
    model.SetLayer(bw::Layers::TransparentFX);
    auto& light = model.CreateChild("Light").AddComponent<bw::Light>();
    auto& check = root.AddComponent<UIScreensLayer>();

    check.LayerName = "Overlay";
    try {
        check.SetLayer();
        // Reached only if SetLayer did not throw. FAIL returns from the test, so the second half
        // runs only after the expected exception.
        FAIL() << "a missing layer is an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), MissingLayer);
    }
    // The name must be resolved before the first object is touched; otherwise a failed call would
    // leave the tree half moved.
    EXPECT_EQ(model.Layer(), bw::Layers::TransparentFX) << "nothing changed";

    check.LayerName = "UIScreen";
    // Called by its name this time, so the test also covers the lookup of the command by the text
    // "SetLayer".
    EXPECT_TRUE(root.SendMessage("SetLayer"));
    for (bw::SceneObject* o : {&root, &screen, &model, &light.Owner()})
        EXPECT_EQ(o->Layer(), bwtest::package::ScreenLayer);
    // The mask has one bit per layer, so a layer numbered 5 would give 32. Equality means the
    // other bits were cleared, not that one bit was added to the old mask.
    EXPECT_EQ(light.cullingMask, 1u << bwtest::package::ScreenLayer);
}

class ScreenSafeAreaTest : public ::testing::Test {
  protected:
    // A full-screen panel whose safe-area fit is made with the given flags.
    bw::UiRect& FittedPanel(bool safeTop, bool safeBottom, bw::Vec2 anchorMin = {0, 0},
                            bw::Vec2 anchorMax = {1, 1}) {
        // The tests read the anchors straight after this helper, with no frame between. The build
        // scope lasts until the return, so the anchors and both flags are in place before the
        // component fits the panel.
        bw::SceneBuild build(s.Scene());
        bw::UiRect& panel = s.AddStretched(s.Provider().Owner(), "Panel");
        panel.SetAnchors(anchorMin, anchorMax);
        auto& fit = panel.Owner().AddComponent<ScreenSafeArea>();
        fit.SetSafeTop(safeTop);
        fit.SetSafeButtom(safeBottom);
        return panel;
    }

    bwtest::package::ScreenTestScene s;
};

TEST_F(ScreenSafeAreaTest, TheAnchorsFitTheSafeAreaWithTopAndBottomOnlyWhenAsked) {
    struct Case {
        const char* name;
        // Written as x, y, width, height, with y counted from the bottom: {40, 60, 1000, 1800}
        // spans x 40 to 1040 and y 60 to 1860.
        bw::Rectangle safeArea;  // on a 1080 x 1920 screen
        bool top;
        bool bottom;
        bw::Vec2 min;
        bw::Vec2 max;
    };
    // A flag that is off keeps the panel's own y anchor on that edge, 0.95 at the top or 0.05 at
    // the bottom, while x is fitted in each case. For the notch, 1800 / 1920 gives 0.9375.
    const Case cases[] = {
        {"whole screen", {0, 0, 1080, 1920}, true, true, {0, 0}, {1, 1}},
        {"notch at the top", {0, 0, 1080, 1800}, true, true, {0, 0}, {1, 0.9375f}},
        {"rounded corners",
         {40, 60, 1000, 1800},
         true,
         true,
         {40 / 1080.0f, 60 / 1920.0f},
         {1040 / 1080.0f, 1860 / 1920.0f}},
        {"top off", {40, 60, 1000, 1800}, false, true, {40 / 1080.0f, 60 / 1920.0f}, {1040 / 1080.0f, 0.95f}},
        {"bottom off",
         {40, 60, 1000, 1800},
         true,
         false,
         {40 / 1080.0f, 0.05f},
         {1040 / 1080.0f, 1860 / 1920.0f}},
    };
    for (const Case& c : cases) {
        // Has to come before the panel is made, because the fit reads the safe area at creation
        // and no frame follows to repeat it.
        bw::Screen::SetSafeArea(c.safeArea);
        // The panel's own anchors before the fit: y 0.05 .. 0.95.
        bw::UiRect& panel = FittedPanel(c.top, c.bottom, {0.2f, 0.05f}, {0.8f, 0.95f});
        // The panel started with x anchors 0.2 and 0.8, which no case expects, so a fit that
        // skipped x would show here.
        EXPECT_NEAR(panel.AnchorMin().x, c.min.x, 1e-6f) << c.name;
        EXPECT_NEAR(panel.AnchorMin().y, c.min.y, 1e-6f) << c.name;
        EXPECT_NEAR(panel.AnchorMax().x, c.max.x, 1e-6f) << c.name;
        EXPECT_NEAR(panel.AnchorMax().y, c.max.y, 1e-6f) << c.name;
        bw::DestroyImmediate(panel.Owner());
    }
}

TEST_F(ScreenSafeAreaTest, AnObjectWithoutARectangleLogsTheArgumentError) {
    bw::LogCapture log;
    // No frame runs before the log is read, so the error must be logged while the component is
    // being added.
    s.Scene().CreateObject("NoRect").AddComponent<ScreenSafeArea>();
    EXPECT_TRUE(log.Contains("self rect not found", bw::LogLevel::Error));
}

TEST_F(ScreenSafeAreaTest, SetToChildScreensFitsEveryScreenButTheReusableUIAndThenRemovesItself) {
    bw::Screen::SetSafeArea({0, 0, 1080, 1800});
    bw::SceneObject& start = s.AddScreen("StartScreen");
    bw::SceneObject& reusable = s.AddScreen("ReusableUI");
    // A child without a rectangle must be passed over silently; an error for it would break the
    // count of one log line below.
    s.Provider().Owner().CreateChild("NoRect");
    bw::SceneObject& fitted = s.AddScreen("AlreadyFitted");
    fitted.AddComponent<ScreenSafeArea>();
    bw::SceneObject& root = s.Provider().Owner();
    root.AddComponent<ScreenSafeArea>();

    // Capturing starts only after the components above were added by hand, so the log holds just
    // what the command writes.
    bw::LogCapture log;
    EXPECT_TRUE(root.SendMessage("SetToChildScreens"));
    EXPECT_NE(start.GetComponent<ScreenSafeArea>(), nullptr);
    // 1800 / 1920 is 0.9375. The test sets no flags, so this also relies on the top being fitted
    // by default.
    EXPECT_NEAR(start.GetComponent<bw::UiRect>()->AnchorMax().y, 0.9375f, 1e-6f);
    EXPECT_EQ(reusable.GetComponent<ScreenSafeArea>(), nullptr);
    EXPECT_EQ(fitted.GetComponents<ScreenSafeArea>().size(), 1u);
    EXPECT_EQ(root.GetComponent<ScreenSafeArea>(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "SafeArea added toStartScreen");
    EXPECT_EQ(log.Lines()[0].level, bw::LogLevel::Info);
    // The removed component is freed at the end of the frame, before the scene goes.
    s.Frame();
}

class UIBaseClassTest : public ::testing::Test {
  protected:
    UIBaseClass& Element(bool withController, bool withHideTrigger) {
        bw::UiRect& rect = s.AddRect(s.Provider().Owner(), "Element");
        if (withController) {
            bw::AnimatorBuilder builder("Element");
            if (withHideTrigger) builder.Trigger("Hide");
            // Tick exists in each controller built here, so a controller without Hide still has a
            // trigger. The only transition listens to Tick, so no state change uses up a Hide that
            // was set.
            builder.Trigger("Tick")
                .State("Idle")
                .State("Hidden")
                .Transition("Idle", "Hidden")
                .OnTrigger("Tick");
            rect.Owner().AddComponent<bw::AnimationController>().SetController(builder.Build());
        }
        return rect.Owner().AddComponent<UIBaseClass>();
    }
    bwtest::package::ScreenTestScene s;
};

TEST_F(UIBaseClassTest, AHideTriggerPlaysTheExitAndSwitchesTheElementOffAFifthOfASecondLater) {
    UIBaseClass& element = Element(true, true);
    auto* controller = element.GetComponent<bw::AnimationController>();
    s.Frame();
    element.Hide();
    EXPECT_TRUE(controller->GetTrigger("Hide"));
    // 0.18 s and then 0.21 s after Hide lie on either side of the 0.2 s delay, which leaves room
    // for the length of a frame.
    s.RunFor(0.18);
    EXPECT_TRUE(element.Owner().ActiveSelf());
    EXPECT_TRUE(controller->IsPlaying());
    s.RunFor(0.03);
    EXPECT_FALSE(element.Owner().ActiveSelf());
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(UIBaseClassTest, WithoutAHideTriggerTheElementSwitchesOffAtOnce) {
    // Two ways to have nothing to play: no controller at all, and a controller that lacks the Hide
    // trigger. No frame runs between Hide and the check, so the switch must happen inside the
    // call.
    for (const auto& [withController, withTrigger] : {std::pair{false, false}, std::pair{true, false}}) {
        UIBaseClass& element = Element(withController, withTrigger);
        element.Hide();
        EXPECT_FALSE(element.Owner().ActiveSelf()) << "controller " << withController;
        bw::DestroyImmediate(element.Owner());
    }
    UIBaseClass& element = Element(true, true);
    EXPECT_TRUE(element.CheckAnimatorTrigger("Hide", element.GetComponent<bw::AnimationController>()));
    EXPECT_FALSE(element.CheckAnimatorTrigger("Hide", nullptr));
    EXPECT_FALSE(element.CheckAnimatorTrigger("Open", element.GetComponent<bw::AnimationController>()));
    // Only the parent is switched off. The same call that returned true above must now return
    // false, although the element itself is unchanged.
    s.Provider().Owner().SetActive(false);
    EXPECT_FALSE(element.CheckAnimatorTrigger("Hide", element.GetComponent<bw::AnimationController>()))
        << "not active in the hierarchy";
}

}  // namespace
