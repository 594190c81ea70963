#include "app/harness/ScriptedPointerInput.h"

#include "gameplay/SwipeControl.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace app {

void ScriptedPointerInput::SetScript(PointerScript script) {
    _script = std::move(script);
    _next = 0;
    _pointer = {};
    _pointer.position = bw::Screen::Size() * 0.5f;
    _pointer.pressPosition = _pointer.position;
}

void ScriptedPointerInput::DispatchInput() {
    const auto& events = _script.Events();
    const double now = bw::Time::Now() + 1e-9;
    while (_next < events.size() && events[_next].t <= now) {
        const ScriptedPointerEvent& event = events[_next++];
        Runtime::SwipeControl* surface = Runtime::SwipeControl::Init.Get();
        if (!surface || surface->GetScene() != &_scene) continue;
        bw::SceneObject& target = surface->Owner();
        _pointer.delta = {event.dx, event.dy};
        _pointer.position += _pointer.delta;
        if (event.kind == bw::PointerEventKind::PointerDown) _pointer.pressPosition = _pointer.position;
        _pointer.pointerPress = target;
        _pointer.pointerDrag = target;
        _pointer.dragging =
            event.kind == bw::PointerEventKind::Drag || event.kind == bw::PointerEventKind::BeginDrag;
        _pointer.used = false;
        bw::EventSystem::Send(event.kind, target, _pointer);
    }
}

}  // namespace app
