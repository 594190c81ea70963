#pragma once
// Finds the UI graphics under a screen point: those that are raycast targets, active,
// enabled, not inside a group that lets events through, and not clipped away by a mask.
// The topmost comes first: higher canvas sorting order, then later in drawing order.

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

namespace bw {

class Scene;

class UiRaycaster {
  public:
    static std::vector<UiRaycastHit> RaycastAll(Scene& scene, Vec2 screenPoint);
    // The topmost hit; empty when the point is over no target.
    static UiRaycastHit Raycast(Scene& scene, Vec2 screenPoint);
};

}  // namespace bw
