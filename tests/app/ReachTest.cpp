// What a finger can reach (app/harness/Reach.h): a button that is on, in the window, seen and
// on top; not one under a backdrop, switched off, faded out, moved out of the window or locked.

#include <gtest/gtest.h>

#include <string>

#include "app/harness/Reach.h"
#include "app/ui/UiNode.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"

namespace {

using app::ui::UiNode;

// Gives each test an engine with one otherwise empty scene, holding a canvas and a "Screen" node
// stretched over it, in a 540 x 960 window. Buttons are added under that node.
class ReachTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The screen size is not part of the engine, so it is kept here and put back in TearDown
        // for the tests that follow.
        _size = bw::Screen::Size();
        bw::Screen::SetSize(540, 960);
        engine.Scenes().Register("UI", [](bw::Scene&) {});
        engine.Scenes().LoadNow("UI");
        scene = engine.ActiveScene();
        bw::SceneObject& canvas = app::ui::MakeCanvas(*scene, "Canvas", 0);
        screen = &UiNode::Stretch(canvas, "Screen").Object();
    }
    bw::SceneObject& AddButton(const std::string& name, bw::Vec2 at) {
        UiNode button = UiNode::Stretch(*screen, name);
        button.Centre(at, {200, 100}).Button("Go");
        return button.Object();
    }
    void TearDown() override {
        // After this `scene` and `screen` no longer point to anything usable.
        engine.Scenes().Unload();
        bw::Screen::SetSize(static_cast<int>(_size.x), static_cast<int>(_size.y));
    }
    bool Reachable(const bw::SceneObject& object) { return app::Reach::PointOn(*scene, object).has_value(); }
    bw::Vec2 _size{0.0f};

    bw::Engine engine;
    bw::Scene* scene = nullptr;
    bw::SceneObject* screen = nullptr;
};

TEST_F(ReachTest, AButtonOnTopCanBeTappedAtItsMiddle) {
    bw::SceneObject& go = AddButton("ButtonGo", {0, 0});
    engine.Frame(1.0f / 60);
    const auto point = app::Reach::PointOn(*scene, go);
    ASSERT_TRUE(point);
    const auto targets = app::Reach::Targets(*scene);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].object.Get(), &go);
    EXPECT_EQ(app::Reach::PathOf(go), "Canvas/Screen/ButtonGo");
}

// Each case first shows that the button can be reached, then hides it and runs a frame, so a
// failure can only come from that one change.
TEST_F(ReachTest, WhatAFingerCannotReachIsNoTarget) {
    struct Case {
        const char* name;
        void (*hide)(bw::SceneObject& button, bw::SceneObject& screen);
    };
    const Case cases[] = {
        {"switched off", [](bw::SceneObject& b, bw::SceneObject&) { b.SetActive(false); }},
        {"locked",
         [](bw::SceneObject& b, bw::SceneObject&) { b.GetComponent<bw::Button>()->interactable = false; }},
        {"faded out",
         [](bw::SceneObject& b, bw::SceneObject&) { b.AddComponent<bw::CanvasGroup>().alpha = 0.1f; }},
        {"out of the window",
         [](bw::SceneObject& b, bw::SceneObject&) {
             // The window is 540 wide, so a 200 wide button centred 2000 to the side lies wholly
             // outside it.
             UiNode::Wrap(b).Centre({2000, 0}, {200, 100});
         }},
        {"under a backdrop",
         [](bw::SceneObject&, bw::SceneObject& s) {
             // Made after the button under the same parent, so it is drawn over it.
             UiNode::Stretch(s, "Backdrop").Image(bw::Color(0, 0, 0, 0.5f), bw::UiShape::Rect, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bw::SceneObject& go = AddButton(std::string("Button") + c.name, {0, 0});
        engine.Frame(1.0f / 60);
        ASSERT_TRUE(Reachable(go));
        c.hide(go, *screen);
        engine.Frame(1.0f / 60);
        EXPECT_FALSE(Reachable(go));
        // The next case needs a clear screen: a backdrop left behind could cover its button. Only
        // the last case makes one, so Find gives null in the others.
        bw::DestroyImmediate(go);
        if (bw::SceneNode* backdrop = screen->Node().Find("Backdrop"))
            bw::DestroyImmediate(backdrop->Owner());
    }
}

}  // namespace
