#pragma once
// Handles of one anchor point of a BezierCurve. Without it (or in automatic mode) the curve
// makes smooth handles from the neighbouring anchors; with manual handles the two offsets,
// in the anchor's own space, shape the curve on either side of it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bw {

class BezierPoint : public Component {
    BW_COMPONENT(BezierPoint)
  public:
    enum class HandleMode { Automatic = 0, Manual = 1 };

    // Editor-set.
    HandleMode mode = HandleMode::Automatic;
    // Offsets from the anchor towards the previous and the next anchor (manual mode).
    Vec3 handleIn{0, 0, 0};
    Vec3 handleOut{0, 0, 0};

    void Fields(FieldVisitor& v) override {
        v("mode", mode);
        v("handleIn", handleIn);
        v("handleOut", handleOut);
    }
};

}  // namespace bw
