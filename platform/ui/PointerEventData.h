#pragma once
// One pointer event as handlers receive it: where the pointer is (screen pixels, origin
// lower left, y up), how far it moved since the previous event of this pointer (`delta`),
// where it went down, and what it pressed and drags.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a screen point hits on the UI.
struct UiRaycastHit {
    Ref<SceneObject> object;
    Vec2 screenPosition{0, 0};
    int sortingOrder = 0;
    // Drawing order within its canvas; higher is on top.
    int depth = 0;
    explicit operator bool() const { return static_cast<bool>(object); }
};

struct PointerEventData {
    // The mouse is pointer -1; touches count from 0.
    static constexpr int MouseId = -1;

    int pointerId = MouseId;
    PointerButton button = PointerButton::Left;
    Vec2 position{0, 0};
    // Movement since the previous event of this pointer. The first drag event carries the
    // whole movement since the press, so the drags of one gesture add up to it.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    // Presses on the same object in quick succession count up.
    int clickCount = 0;
    double clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may switch the threshold off (sliders do).
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    Ref<SceneObject> pointerEnter;
    // The object that received the press (its handler), and the object actually hit.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    UiRaycastHit pointerCurrentRaycast;
    UiRaycastHit pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

}  // namespace bw
