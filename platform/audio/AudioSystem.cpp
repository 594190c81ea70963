/*
 * Forwards each frame step to whichever device is active then.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioDevice.h"

namespace bw {

void AudioSystem::FrameStep(float) {
    AudioDevice::Active().Update();
}

}  // namespace bw
