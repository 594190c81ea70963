/*
 * Turns queued pointer input into events on scene objects. DispatchInput refreshes the layout,
 * takes the queued inputs and hands them one by one to Process, which keeps a state for each
 * pointer id and calls Press, Move or Release. These raycast to find the object under the pointer,
 * let FindHandler climb to the nearest parent that reacts, and call its components through
 * Execute. Handlers may destroy objects at any step, so objects are held as weak references and
 * looked up again after each call.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRaycaster.h"

namespace bw {
namespace {

// Calls the handler of `kind` on `component` if it has one; false otherwise.
bool Deliver(PointerEventKind kind, Component& component, PointerEventData& data) {
    // The handler interfaces are separate from Component, hence the dynamic_cast. Execute ignores
    // the result and relies on HasHandler to have picked the receivers, so a new kind needs a case
    // in both switches.
    switch (kind) {
        case PointerEventKind::PointerDown:
            if (auto* h = dynamic_cast<PointerDownHandler*>(&component)) {
                h->OnPointerDown(data);
                return true;
            }
            return false;
        case PointerEventKind::PointerUp:
            if (auto* h = dynamic_cast<PointerUpHandler*>(&component)) {
                h->OnPointerUp(data);
                return true;
            }
            return false;
        case PointerEventKind::PointerClick:
            if (auto* h = dynamic_cast<PointerClickHandler*>(&component)) {
                h->OnPointerClick(data);
                return true;
            }
            return false;
        case PointerEventKind::PointerEnter:
            if (auto* h = dynamic_cast<PointerEnterHandler*>(&component)) {
                h->OnPointerEnter(data);
                return true;
            }
            return false;
        case PointerEventKind::PointerExit:
            if (auto* h = dynamic_cast<PointerExitHandler*>(&component)) {
                h->OnPointerExit(data);
                return true;
            }
            return false;
        case PointerEventKind::InitializePotentialDrag:
            if (auto* h = dynamic_cast<InitializePotentialDragHandler*>(&component)) {
                h->OnInitializePotentialDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::BeginDrag:
            if (auto* h = dynamic_cast<BeginDragHandler*>(&component)) {
                h->OnBeginDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::Drag:
            if (auto* h = dynamic_cast<DragHandler*>(&component)) {
                h->OnDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::EndDrag:
            if (auto* h = dynamic_cast<EndDragHandler*>(&component)) {
                h->OnEndDrag(data);
                return true;
            }
            return false;
    }
    return false;
}

// Asks the same question as Deliver without calling anything, so that receivers can be chosen
// before the first handler runs.
bool HasHandler(PointerEventKind kind, const Component& component) {
    const Component* c = &component;
    switch (kind) {
        case PointerEventKind::PointerDown:
            return dynamic_cast<const PointerDownHandler*>(c) != nullptr;
        case PointerEventKind::PointerUp:
            return dynamic_cast<const PointerUpHandler*>(c) != nullptr;
        case PointerEventKind::PointerClick:
            return dynamic_cast<const PointerClickHandler*>(c) != nullptr;
        case PointerEventKind::PointerEnter:
            return dynamic_cast<const PointerEnterHandler*>(c) != nullptr;
        case PointerEventKind::PointerExit:
            return dynamic_cast<const PointerExitHandler*>(c) != nullptr;
        case PointerEventKind::InitializePotentialDrag:
            return dynamic_cast<const InitializePotentialDragHandler*>(c) != nullptr;
        case PointerEventKind::BeginDrag:
            return dynamic_cast<const BeginDragHandler*>(c) != nullptr;
        case PointerEventKind::Drag:
            return dynamic_cast<const DragHandler*>(c) != nullptr;
        case PointerEventKind::EndDrag:
            return dynamic_cast<const EndDragHandler*>(c) != nullptr;
    }
    return false;
}

// The name handed to Scene::Guard along with the component whose handler is run.
const char* HookName(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::PointerDown:
            return "OnPointerDown";
        case PointerEventKind::PointerUp:
            return "OnPointerUp";
        case PointerEventKind::PointerClick:
            return "OnPointerClick";
        case PointerEventKind::PointerEnter:
            return "OnPointerEnter";
        case PointerEventKind::PointerExit:
            return "OnPointerExit";
        case PointerEventKind::InitializePotentialDrag:
            return "OnInitializePotentialDrag";
        case PointerEventKind::BeginDrag:
            return "OnBeginDrag";
        case PointerEventKind::Drag:
            return "OnDrag";
        case PointerEventKind::EndDrag:
            return "OnEndDrag";
    }
    return "pointer event";
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene), _input(&InputQueue::Main()) {}

// With a DPI scale of 2, a threshold of 10 becomes 20 screen pixels.
float EventSystem::DragThreshold() const {
    return pixelDragThreshold * Screen::DpiScale();
}

// Tells whether an event of this kind would stop at the object: one enabled component with the
// handler is enough. An inactive object is passed over only when it belongs to a scene; without a
// scene its components alone decide.
bool EventSystem::Handles(PointerEventKind kind, const SceneObject& object) {
    if (!object.ActiveInHierarchy() && object.GetScene()) return false;
    for (const auto& component : object.Components()) {
        if (component->Enabled() && HasHandler(kind, *component)) return true;
    }
    return false;
}

// Calls the handlers on this one object, without climbing to its parents. The result is true as
// soon as one handler was run, whatever that handler did.
bool EventSystem::Execute(PointerEventKind kind, SceneObject& target, PointerEventData& data) {
    Ref<SceneObject> alive(&target);
    bool handled = false;
    // Collected first: a handler may add or remove components (or send more events).
    thread_local SpareLists<Ref<Component>> lists;
    auto receivers = lists.Lend();
    for (const auto& component : target.Components()) {
        if (HasHandler(kind, *component)) receivers->emplace_back(component.get());
    }
    for (const Ref<Component>& ref : *receivers) {
        Component* c = ref.Get();
        // An earlier handler may have destroyed this component or the whole target.
        if (!c || !alive) continue;
        // Checked again right before the call, since an earlier handler may have disabled the
        // component. Outside a scene only the component's own switch counts, as in Handles.
        if (c->GetScene() && !c->IsActiveAndEnabled()) continue;
        if (!c->GetScene() && !c->Enabled()) continue;
        // Cleared for each receiver, so after the loop it holds what the last one left.
        data.used = false;
        Scene::Guard(*c, HookName(kind), [&] { Deliver(kind, *c, data); });
        handled = true;
    }
    return handled;
}

// Looks at the object itself first and then at its parents, so a press on a button's label finds
// the button. Null when nothing up to the root handles the kind.
SceneObject* EventSystem::FindHandler(PointerEventKind kind, SceneObject& from) {
    for (SceneObject* o = &from; o; o = o->Parent()) {
        if (Handles(kind, *o)) return o;
    }
    return nullptr;
}

// Climbs to the nearest handler and runs it there. Returns null both when there is no handler and
// when the handler's object was destroyed during the call, so the result can be used at once.
SceneObject* EventSystem::Send(PointerEventKind kind, SceneObject& target, PointerEventData& data) {
    SceneObject* handler = FindHandler(kind, target);
    if (!handler) return nullptr;
    Ref<SceneObject> alive(handler);
    Execute(kind, *handler, data);
    return alive.Get();
}

UiRaycastHit EventSystem::Raycast(Vec2 screenPoint) const {
    return UiRaycaster::Raycast(_scene, screenPoint);
}

// Null for an id that has no state yet.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::DispatchInput() {
    // Every frame: the screen may have changed, and game code reads UI positions.
    UiLayout::Refresh(_scene);
    if (!_input || _input->Empty()) return;
    // Processing may queue more input (for the next frame): the taken list is a list of its own.
    std::vector<PointerInput> inputs;
    // Borrows the buffer kept in _taken; the swap after the loop gives it back, so its capacity
    // serves the next frame.
    inputs.swap(_taken);
    _input->TakeInto(inputs);
    for (const PointerInput& input : inputs)
        Process(input);
    inputs.swap(_taken);
}

void EventSystem::Process(const PointerInput& input) {
    PointerState& state = _pointers[input.pointerId];
    state.data.pointerId = input.pointerId;
    switch (input.kind) {
        case PointerInput::Kind::Down:
            // A second down without an up cancels the earlier press at its last position: its
            // handlers get their up and end of drag, but no click.
            if (state.down) Release(state, state.data.position, true);
            Press(state, input.position, input.button);
            break;
        case PointerInput::Kind::Move:
            Move(state, input.position);
            break;
        case PointerInput::Kind::Up:
            // An up without a press has nothing to release and only moves the pointer.
            if (!state.down) {
                Move(state, input.position);
                break;
            }
            Release(state, input.position, false);
            break;
        case PointerInput::Kind::Cancel:
            if (state.down) Release(state, state.data.position, true);
            break;
    }
}

// Moves the hover from the old object to the new one. Going from button A to button B in the same
// panel sends an exit to A and an enter to B, while the panel hears nothing. With no object on one
// side, the whole chain of the other side up to the root is told.
void EventSystem::EnterExit(PointerEventData& data, SceneObject* entered) {
    SceneObject* old = data.pointerEnter.Get();
    if (old == entered) return;
    // Exit and enter go to every object up to the common ancestor of the two.
    std::vector<Ref<SceneObject>> leaving;
    for (SceneObject* o = old; o; o = o->Parent()) {
        bool shared = false;
        for (SceneObject* n = entered; n; n = n->Parent())
            shared = shared || n == o;
        if (shared) break;
        leaving.emplace_back(o);
    }
    std::vector<Ref<SceneObject>> entering;
    for (SceneObject* n = entered; n; n = n->Parent()) {
        bool shared = false;
        for (SceneObject* o = old; o; o = o->Parent())
            shared = shared || n == o;
        if (shared) break;
        entering.emplace_back(n);
    }
    // Set before the handlers run, so they see the new object, and the lists above are complete by
    // then, so changes to the tree do not alter who is told.
    data.pointerEnter = entered;
    for (const auto& ref : leaving) {
        if (SceneObject* o = ref.Get()) Execute(PointerEventKind::PointerExit, *o, data);
    }
    for (const auto& ref : entering) {
        if (SceneObject* o = ref.Get()) Execute(PointerEventKind::PointerEnter, *o, data);
    }
}

// Starts a press: resets what the last one left, updates the hover, sends the down event, counts
// clicks and finally picks the object that a drag would go to. With nothing under the pointer the
// state still counts as down, so later moves and the release are followed.
void EventSystem::Press(PointerState& state, Vec2 position, PointerButton button) {
    PointerEventData& data = state.data;
    data.button = button;
    // A touch starts where it lands; the mouse moved from where it hovered.
    data.delta = data.pointerId == PointerEventData::MouseId ? position - data.position : Vec2{0, 0};
    data.position = position;
    data.pressPosition = position;
    data.dragging = false;
    data.eligibleForClick = true;
    // Reset before InitializePotentialDrag is sent, whose handler may clear it to let the drag
    // begin at the first movement.
    data.useDragThreshold = true;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    state.down = true;

    const UiRaycastHit hit = Raycast(position);
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    SceneObject* over = hit.object.Get();
    EnterExit(data, over);
    // The hover handlers may have destroyed the object; the weak reference shows it, the raw
    // pointer does not.
    if (!over || !hit.object) return;
    Ref<SceneObject> overRef(over);

    // The press goes to the nearest down handler, or failing that to the click handler.
    Ref<SceneObject> pressed(Send(PointerEventKind::PointerDown, *over, data));
    if (!pressed && overRef) pressed = FindHandler(PointerEventKind::PointerClick, *over);
    const double now = Time::UnscaledNow();
    // The time runs from press to press. A third quick press on the same object counts 3; another
    // object or a longer pause starts again at 1.
    if (pressed && pressed.Get() == state.lastPress.Get() && now - data.clickTime < MultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = overRef;
    if (!overRef) return;
    // Searched apart from the press, so the two can differ: a button inside a scrolling list takes
    // the press while the list takes the drag.
    data.pointerDrag = FindHandler(PointerEventKind::Drag, *over);
    if (SceneObject* drag = data.pointerDrag.Get())
        Execute(PointerEventKind::InitializePotentialDrag, *drag, data);
}

// Updates the hover and, while the pointer is down, begins or continues a drag.
void EventSystem::Move(PointerState& state, Vec2 position) {
    PointerEventData& data = state.data;
    const Vec2 delta = position - data.position;
    // A pointer that stays put sends nothing and causes no new raycast.
    if (delta.x == 0 && delta.y == 0) return;
    data.delta = delta;
    data.position = position;
    const UiRaycastHit hit = Raycast(position);
    data.pointerCurrentRaycast = hit;
    // Touches hover only while they are down; the mouse always.
    if (state.down || data.pointerId == PointerEventData::MouseId) EnterExit(data, hit.object.Get());
    if (!state.down) return;

    // Read only after the hover handlers ran, as they may have destroyed it.
    SceneObject* drag = data.pointerDrag.Get();
    if (drag && !data.dragging) {
        const Vec2 moved = position - data.pressPosition;
        const float threshold = DragThreshold();
        // Compares squared lengths, which spares a square root: with a threshold of 10, a way of
        // (6, 8) gives 100 >= 100 and begins the drag.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            // The drag reports the whole way since the press, so nothing below the
            // threshold is lost.
            data.delta = moved;
            data.dragging = true;
            // Once a drag has begun, the release no longer clicks, even back over the pressed
            // object.
            data.eligibleForClick = false;
            Execute(PointerEventKind::BeginDrag, *drag, data);
        }
    }
    if (!data.dragging) return;
    // When another object drags, the pressed one gets its up event now and is forgotten, so
    // Release does not send a second one. An object that handles both stays pressed until the
    // release.
    if (SceneObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        Execute(PointerEventKind::PointerUp, *press, data);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Looked up again, since the calls above may have destroyed the target. The first drag event
    // follows its begin event in the same move.
    if (SceneObject* target = data.pointerDrag.Get()) Execute(PointerEventKind::Drag, *target, data);
}

// Ends a press in the order up, click, end of drag, then hover. A cancelled one skips the raycast
// and the click but still sends up and end of drag, so handlers can leave their pressed or
// dragging state.
void EventSystem::Release(PointerState& state, Vec2 position, bool cancelled) {
    PointerEventData& data = state.data;
    // The last stretch goes through Move, so a jump past the threshold becomes a drag rather than
    // a click.
    if (!cancelled && position != data.position) Move(state, position);
    data.delta = {0, 0};
    const UiRaycastHit hit = cancelled ? UiRaycastHit{} : Raycast(position);
    data.pointerCurrentRaycast = hit;
    SceneObject* over = hit.object.Get();
    Ref<SceneObject> overRef(over);

    // Goes to the pressed object even when the pointer is released elsewhere.
    if (SceneObject* press = data.pointerPress.Get()) Execute(PointerEventKind::PointerUp, *press, data);
    // Uses the raw pointer only while the weak reference shows that the up handler left the object
    // alive.
    SceneObject* clickHandler =
        (!cancelled && overRef) ? FindHandler(PointerEventKind::PointerClick, *over) : nullptr;
    // A click needs press and release to lead to the same object: pressing a button's label and
    // releasing on its icon both climb to the button.
    if (SceneObject* press = data.pointerPress.Get();
        press && press == clickHandler && data.eligibleForClick && !data.dragging) {
        Execute(PointerEventKind::PointerClick, *press, data);
    }
    // Sent only if the drag really began, so it pairs with the begin event.
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        Execute(PointerEventKind::EndDrag, *drag, data);
    }
    // Kept for the click count of the next press. It is empty when a drag by another object took
    // the press away, so that count starts at 1.
    state.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    state.down = false;
    // The mouse goes on hovering where it was released; a lifted touch or a cancelled press leaves
    // everything it had entered.
    if (data.pointerId == PointerEventData::MouseId && !cancelled) {
        EnterExit(data, overRef.Get());
    } else {
        EnterExit(data, nullptr);
    }
}

}  // namespace bw
