/*
 * Forwards counter calls to the counter this component carries. The forwarding methods all go
 * through Checked(), so the test for a missing counter sits in one place.
 */
#include "package/reward_ui/DynamicChangeableNumberMono.h"

#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::RewardUI {

// Fetched afresh for each call, so a counter replaced through the setter takes effect with the
// next one.
DynamicChangeableNumber& DynamicChangeableNumberMono::Checked() const {
    if (!_counter)
        throw bw::MissingReferenceError("No diamond counter is set on this DynamicChangeableNumberMono");
    return *_counter;
}

bw::Vec3 DynamicChangeableNumberMono::LocalParentPosition() const {
    return Checked().LocalParentPosition();
}

bw::SceneNode& DynamicChangeableNumberMono::ThisTransform() const {
    return Checked().ThisTransform();
}

void DynamicChangeableNumberMono::SetDeltaNumber(float startTime, float processingTime, int deltaNumber,
                                                 bool needPlus) {
    Checked().SetDeltaNumber(startTime, processingTime, deltaNumber, needPlus);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
