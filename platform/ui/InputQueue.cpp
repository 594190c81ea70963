/*
 * Buffers pointer input between frames: the pointer calls each build a PointerInput and append it
 * through Push, and Take or TakeInto hands over the waiting items in arrival order.
 */
#include "platform/ui/InputQueue.h"

#include "platform/core/Platform.h"
#include "platform/ui/Screen.h"

namespace bw {

InputQueue& InputQueue::Main() {
    return Platform::Current().Table<InputQueue>();
}

void InputQueue::Push(const PointerInput& input) {
    if (_items.size() >= Capacity) _items.erase(_items.begin());
    _items.push_back(input);
}

void InputQueue::PointerDown(Vec2 position, int pointerId, PointerButton button) {
    Push({PointerInput::Kind::Down, pointerId, position, button});
}

void InputQueue::PointerMove(Vec2 position, int pointerId) {
    Push({PointerInput::Kind::Move, pointerId, position, PointerButton::Left});
}

void InputQueue::PointerUp(Vec2 position, int pointerId, PointerButton button) {
    Push({PointerInput::Kind::Up, pointerId, position, button});
}

void InputQueue::PointerCancel(int pointerId) {
    Push({PointerInput::Kind::Cancel, pointerId, {0, 0}, PointerButton::Left});
}

Vec2 InputQueue::FromTopLeft(Vec2 point) {
    // On a screen 600 high, y 100 from the top becomes 500 from the bottom.
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

std::vector<PointerInput> InputQueue::Take() {
    std::vector<PointerInput> taken;
    taken.swap(_items);
    return taken;
}

void InputQueue::TakeInto(std::vector<PointerInput>& into) {
    // Must come before the swap, or the caller's old items would enter the queue and be taken
    // again.
    into.clear();
    into.swap(_items);
}

}  // namespace bw
