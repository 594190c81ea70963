#pragma once
// Food and the finish start spinning after a random pause, so neighbours spin out of step.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace Runtime {

// Waits 0 to 1.5 seconds, then fires "StartRotate" on the behaviour's own animation controller.
bw::Routine StartRotatingLater(bw::Ref<bw::Behaviour> food);

}  // namespace Runtime
