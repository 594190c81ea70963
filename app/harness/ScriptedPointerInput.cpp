/*
 * Turns due script events into Down, Up and Move calls on the scene's event system. DispatchInput
 * compares the shared cursor's clock with the event times and hands named targets to Tap, the rest
 * to Touch. Both keep the pointer's position in the cursor, so a relative move starts from the
 * last one even in a new load given the same cursor. A relaunch stops the loop without being
 * consumed, so later events wait until the owner of the launches moves the cursor past it.
 */
#include "app/harness/ScriptedPointerInput.h"

#include <glm/common.hpp>

#include "app/harness/Reach.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace app {

double PointerScriptCursor::Now() const {
    return launchStart + bw::Time::Now() + 1e-9;
}

bool PointerScriptCursor::RelaunchDue() const {
    const auto& events = script.Events();
    return next < events.size() && events[next].relaunch && events[next].t <= Now();
}

std::shared_ptr<PointerScriptCursor> StartPointerScript(PointerScript script) {
    auto cursor = std::make_shared<PointerScriptCursor>();
    cursor->script = std::move(script);
    cursor->pointer = bw::Screen::Size() * 0.5f;
    return cursor;
}

void ScriptedPointerInput::SetScript(PointerScript script) {
    _cursor = StartPointerScript(std::move(script));
}

void ScriptedPointerInput::Tap(const ScriptedPointerEvent& event) {
    bw::SceneObject* target = _scene.Find(event.target);
    if (!target) {
        bw::Log::Error("Scripted tap: '" + event.target + "' is not on screen");
        return;
    }
    const auto* rect = target->GetComponent<bw::UiRect>();
    const bw::Vec2 point = rect ? rect->ScreenRect().Center() : bw::Screen::Size() * 0.5f;
    bw::EventSystem& events = _scene.System<bw::EventSystem>();
    const bw::UiRaycastHit hit = events.Raycast(point);
    bw::SceneObject* over = hit.object.Get();
    bw::SceneObject* handler =
        over ? bw::EventSystem::FindHandler(bw::PointerEventKind::PointerClick, *over) : nullptr;
    // The mismatch is reported, but the tap still goes out below, so whatever lies on top gets it.
    if (handler != target) {
        bw::Log::Error("Scripted tap: '" + event.target + "' is covered by '" +
                       (over ? Reach::PathOf(*over) : std::string("nothing")) + "'");
    }
    _cursor->pointer = point;
    events.Process({bw::PointerInput::Kind::Down, bw::PointerEventData::MouseId, point});
    events.Process({bw::PointerInput::Kind::Up, bw::PointerEventData::MouseId, point});
}

void ScriptedPointerInput::Touch(const ScriptedPointerEvent& event) {
    bw::Vec2& pointer = _cursor->pointer;
    // A given position replaces the old one before the offset is added, and the clamped result is
    // what is kept: on a screen 1000 wide, 950 dragged by 200 stops at 1000, and a drag back by
    // 100 then gives 900.
    if (event.at) pointer = *event.at;
    // A pointer stays on the screen, however far a script drags it.
    pointer = glm::clamp(pointer + bw::Vec2{event.dx, event.dy}, bw::Vec2(0.0f), bw::Screen::Size());
    bw::EventSystem& events = _scene.System<bw::EventSystem>();
    const int id = bw::PointerEventData::MouseId;
    switch (event.kind) {
        case bw::PointerEventKind::PointerDown:
            events.Process({bw::PointerInput::Kind::Down, id, pointer});
            break;
        case bw::PointerEventKind::PointerUp:
            events.Process({bw::PointerInput::Kind::Up, id, pointer});
            break;
        case bw::PointerEventKind::PointerClick:
            events.Process({bw::PointerInput::Kind::Down, id, pointer});
            events.Process({bw::PointerInput::Kind::Up, id, pointer});
            break;
        default:
            // A drag is the pointer moving; the event system tells a drag from a press.
            events.Process({bw::PointerInput::Kind::Move, id, pointer});
            break;
    }
}

void ScriptedPointerInput::DispatchInput() {
    if (!_cursor) return;
    PointerScriptCursor& c = *_cursor;
    const auto& events = c.script.Events();
    const double now = c.Now();
    while (c.next < events.size() && events[c.next].t <= now) {
        const ScriptedPointerEvent& event = events[c.next];
        // A relaunch belongs to the runner of the launches (HeadlessGame.h).
        if (event.relaunch) return;
        // Moved on before the event is played, so a tap whose target is missing counts as
        // delivered and is not tried again.
        ++c.next;
        if (!event.target.empty()) {
            Tap(event);
        } else {
            Touch(event);
        }
    }
}

}  // namespace app
