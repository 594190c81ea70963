#pragma once
// The on-screen diamond counter: a number that counts up or down to a new total in small
// timed steps, with a tick sound and a "Tick" animation while it counts. It animates a change
// only; the caller stores the new balance (ScreenProperties::SetAmount).

#include "platform/core/Math.h"

namespace bw {
class SceneNode;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumber {
  public:
    virtual ~DynamicChangeableNumber() = default;

    // Local position of the number text's parent rectangle, taken when the counter was
    // built; flying diamonds aim at it.
    virtual bw::Vec3 LocalParentPosition() const = 0;
    // The node of the number text.
    virtual bw::SceneNode& ThisTransform() const = 0;
    // After `startTime` seconds, counts `deltaNumber` onto the total over `processingTime`
    // seconds (a tick every 0.1 s). A call while an earlier change is still waiting or
    // counting adds that change to the total at once and starts over. `needPlus` adds no sign.
    virtual void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
