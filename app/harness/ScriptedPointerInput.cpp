#include "app/harness/ScriptedPointerInput.h"

#include "gameplay/SwipeControl.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Log.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace app {

std::shared_ptr<PointerScriptCursor> StartPointerScript(PointerScript script) {
    auto cursor = std::make_shared<PointerScriptCursor>();
    cursor->script = std::move(script);
    cursor->pointer.position = bw::Screen::Size() * 0.5f;
    cursor->pointer.pressPosition = cursor->pointer.position;
    return cursor;
}

void ScriptedPointerInput::SetScript(PointerScript script) {
    _cursor = StartPointerScript(std::move(script));
}

void ScriptedPointerInput::Tap(const std::string& path) {
    bw::SceneObject* target = _scene.Find(path);
    if (!target) {
        bw::Log::Error("Scripted tap: '" + path + "' is not on screen");
        return;
    }
    bw::PointerEventData tap;
    bw::Vec2 centre = bw::Screen::Size() * 0.5f;
    if (auto* rect = target->GetComponent<bw::UiRect>()) centre = rect->ScreenRect().Center();
    tap.position = centre;
    tap.pressPosition = centre;
    tap.pointerPress = *target;
    bw::EventSystem::Send(bw::PointerEventKind::PointerDown, *target, tap);
    bw::EventSystem::Send(bw::PointerEventKind::PointerUp, *target, tap);
    bw::EventSystem::Send(bw::PointerEventKind::PointerClick, *target, tap);
}

void ScriptedPointerInput::DispatchInput() {
    if (!_cursor) return;
    PointerScriptCursor& c = *_cursor;
    const auto& events = c.script.Events();
    const double now = bw::Time::Now() + 1e-9;
    bw::PointerEventData& pointer = c.pointer;
    while (c.next < events.size() && events[c.next].t <= now) {
        const ScriptedPointerEvent& event = events[c.next++];
        if (!event.target.empty()) {
            Tap(event.target);
            continue;
        }
        Runtime::SwipeControl* surface = Runtime::SwipeControl::Init.Get();
        if (!surface || surface->GetScene() != &_scene) continue;
        bw::SceneObject& target = surface->Owner();
        pointer.delta = {event.dx, event.dy};
        // A pointer stays on the screen, however far a script drags it.
        pointer.position = glm::clamp(pointer.position + pointer.delta, bw::Vec2(0.0f), bw::Screen::Size());
        if (event.kind == bw::PointerEventKind::PointerDown) pointer.pressPosition = pointer.position;
        pointer.pointerPress = target;
        pointer.pointerDrag = target;
        pointer.dragging =
            event.kind == bw::PointerEventKind::Drag || event.kind == bw::PointerEventKind::BeginDrag;
        pointer.used = false;
        bw::EventSystem::Send(event.kind, target, pointer);
    }
}

}  // namespace app
