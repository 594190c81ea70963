#pragma once
// A live scene with one screen-space canvas, for the UI tests: elements are made with a
// call, pointer input goes through the real queue and event system, frames are stepped.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace bw::test {

class UiTestScene : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::Reset();
        InputQueue::Main().Clear();
        engine.Scenes().Register("S", [](Scene&) {});
        engine.Scenes().LoadNow("S");
        scene = engine.ActiveScene();
        SceneObject& root = scene->CreateObject("Canvas");
        root.SetLayer(5);
        root.AddComponent<UiRect>();
        canvas = &root.AddComponent<Canvas>();
    }
    void TearDown() override {
        InputQueue::Main().Clear();
        Screen::Reset();
    }

    SceneObject& CanvasObject() { return canvas->Owner(); }

    // A rectangle under `parent` (the canvas when null).
    UiRect& Element(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                    Vec2 size, SceneObject* parent = nullptr) {
        UiRect& rect = UiRect::Create(parent ? *parent : CanvasObject(), name);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // A centred image of `size` at `position` from the parent's centre.
    Image& Picture(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        UiRect& rect = Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, parent);
        return rect.Owner().AddComponent<Image>();
    }

    void Frame(int count = 1) { engine.RunFrames(count); }
    void Down(Vec2 p, int id = 0) { InputQueue::Main().PointerDown(p, id); }
    void Move(Vec2 p, int id = 0) { InputQueue::Main().PointerMove(p, id); }
    void Up(Vec2 p, int id = 0) { InputQueue::Main().PointerUp(p, id); }
    void Tap(Vec2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
        Frame();
    }
    EventSystem& Events() { return scene->System<EventSystem>(); }

    Engine engine;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace bw::test
