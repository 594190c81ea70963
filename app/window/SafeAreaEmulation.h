#pragma once
// An emulated notch: the safe area given for the window's opening size becomes insets from
// its four edges, so a resized window keeps the same notch and the area follows the window.

#include "platform/core/Math.h"
#include "platform/ui/Rectangle.h"

namespace app {

class SafeAreaEmulation {
  public:
    // `area` in points, from the lower-left corner of a window of `windowSize` points.
    SafeAreaEmulation(bw::Rectangle area, bw::Vec2 windowSize);

    // The safe area in pixels for a window of `windowSize` points drawn at `pixelRatio`.
    bw::Rectangle For(bw::Vec2 windowSize, float pixelRatio) const;

  private:
    float _left;
    float _bottom;
    float _right;
    float _top;
};

}  // namespace app
