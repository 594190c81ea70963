/*
 * Builds the OpenAL device and, if its constructor throws AudioDeviceError, logs the message and
 * returns the silent device instead; other exceptions still reach the caller.
 */
#include "platform/audio/openal/OpenBestAudioDevice.h"

#include "platform/audio/AudioDeviceError.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/openal/OpenAlAudioDevice.h"
#include "platform/core/Log.h"

namespace bw {

std::unique_ptr<AudioDevice> OpenBestAudioDevice() {
    try {
        return std::make_unique<OpenAlAudioDevice>();
    } catch (const AudioDeviceError& error) {
        Log::Info(std::string(error.what()) + "; playing without sound");
        return std::make_unique<SilentAudioDevice>();
    }
}

}  // namespace bw
