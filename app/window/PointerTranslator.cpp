/*
 * Converts window positions to screen pixels, flips them to a lower-left origin and queues them as
 * pointer events. It remembers which buttons and fingers are down, so that releases without a
 * press are dropped and CancelAll can end whatever is still held. SetScreen has to come before the
 * first position, because the flip needs the screen's height.
 */
#include "app/window/PointerTranslator.h"

namespace app {
namespace {

bw::PointerButton ButtonOf(int button) {
    switch (button) {
        case 2:
            return bw::PointerButton::Middle;
        case 3:
            return bw::PointerButton::Right;
        default:
            return bw::PointerButton::Left;
    }
}

}  // namespace

void PointerTranslator::SetScreen(float pixelsPerPoint, float heightPixels) {
    _scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    _height = heightPixels;
}

// At scale 2 and height 1920, the point (100, 50) becomes (200, 1820).
bw::Vec2 PointerTranslator::FromPoint(bw::Vec2 point) const {
    return {point.x * _scale, _height - point.y * _scale};
}

bw::Vec2 PointerTranslator::FromFraction(bw::Vec2 fraction, bw::Vec2 drawable) const {
    return {fraction.x * drawable.x, _height - fraction.y * drawable.y};
}

void PointerTranslator::MouseDown(bw::Vec2 point, int button) {
    // One bit for each button number: button 1 sets the value 2, button 3 the value 8.
    _mouseButtons |= 1 << button;
    _queue.PointerDown(FromPoint(point), bw::PointerEventData::MouseId, ButtonOf(button));
}

void PointerTranslator::MouseMove(bw::Vec2 point) {
    _queue.PointerMove(FromPoint(point), bw::PointerEventData::MouseId);
}

void PointerTranslator::MouseUp(bw::Vec2 point, int button) {
    // A release without its press (pressed outside the window) means nothing to the UI.
    if (!(_mouseButtons & (1 << button))) return;
    _mouseButtons &= ~(1 << button);
    _queue.PointerUp(FromPoint(point), bw::PointerEventData::MouseId, ButtonOf(button));
}

// Returns the finger's id, or gives it the lowest one not in use: with 0 and 2 taken, a new finger
// gets 1.
int PointerTranslator::IdFor(std::int64_t finger) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    auto taken = [this](int candidate) {
        for (const auto& [key, used] : _fingers) {
            if (used == candidate) return true;
        }
        return false;
    };
    int id = 0;
    while (taken(id))
        ++id;
    _fingers[finger] = id;
    return id;
}

void PointerTranslator::FingerDown(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawable) {
    const int id = IdFor(finger);
    _queue.PointerDown(FromFraction(fraction, drawable), id);
}

void PointerTranslator::FingerMove(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawable) {
    auto it = _fingers.find(finger);
    // The finger's press was kept from the game, or CancelAll has already ended it.
    if (it == _fingers.end()) return;
    _queue.PointerMove(FromFraction(fraction, drawable), it->second);
}

void PointerTranslator::FingerUp(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawable) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    _queue.PointerUp(FromFraction(fraction, drawable), it->second);
    // Frees the id for the next finger.
    _fingers.erase(it);
}

void PointerTranslator::CancelAll() {
    for (const auto& [finger, id] : _fingers)
        _queue.PointerCancel(id);
    _fingers.clear();
    // One cancel covers the mouse however many buttons are held. With the mask cleared, their
    // later releases are ignored.
    if (_mouseButtons) _queue.PointerCancel(bw::PointerEventData::MouseId);
    _mouseButtons = 0;
}

}  // namespace app
