#pragma once
// Turns the window's mouse and touch events into raw pointer input for the UI's event system:
// positions in screen pixels from the lower-left corner; the mouse is pointer -1, each finger
// gets the lowest free id from 0 while it is down. Mouse events that the system makes up from
// touches are left out, so a tap is one press, not two.

#include <cstdint>
#include <map>

#include "platform/core/Math.h"
#include "platform/ui/InputQueue.h"

namespace app {

class PointerTranslator {
  public:
    explicit PointerTranslator(bw::InputQueue& queue) : _queue(queue) {}

    // Points (mouse coordinates) to pixels, and the screen's height in pixels.
    void SetScreen(float pixelsPerPoint, float heightPixels);

    // Mouse positions in window points from the top-left corner; buttons as SDL numbers them
    // (1 left, 2 middle, 3 right).
    void MouseDown(bw::Vec2 point, int button);
    void MouseMove(bw::Vec2 point);
    void MouseUp(bw::Vec2 point, int button);
    // Finger positions as fractions of the window (0..1 from the top-left corner).
    void FingerDown(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawableSize);
    void FingerMove(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawableSize);
    void FingerUp(std::int64_t finger, bw::Vec2 fraction, bw::Vec2 drawableSize);
    // The window lost the pointers (focus gone): presses end without a click.
    void CancelAll();

    int FingersDown() const { return static_cast<int>(_fingers.size()); }

  private:
    bw::Vec2 FromPoint(bw::Vec2 point) const;
    bw::Vec2 FromFraction(bw::Vec2 fraction, bw::Vec2 drawable) const;
    int IdFor(std::int64_t finger);

    bw::InputQueue& _queue;
    float _scale = 1.0f;
    float _height = 0.0f;
    std::map<std::int64_t, int> _fingers;
    int _mouseButtons = 0;
};

}  // namespace app
