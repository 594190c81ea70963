#pragma once
// Clips the UI below it to its own rectangle (on screen, axis-aligned): scroll views use it
// so that cells outside the viewport are neither drawn nor hit.

#include "platform/core/Component.h"
#include "platform/ui/Rectangle.h"

namespace bw {

class RectMask : public Component {
    BW_COMPONENT(RectMask)
  public:
    // The clip rectangle in screen pixels; empty when the object has no rectangle.
    Rectangle ClipRect() const;
};

}  // namespace bw
