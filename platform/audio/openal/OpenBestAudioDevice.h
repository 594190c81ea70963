#pragma once
// The game's audio output: OpenAL Soft when an output can be opened, else (a server, CI, a
// machine without sound) one log line and the silent device, so the game runs the same.

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace bw {

std::unique_ptr<AudioDevice> OpenBestAudioDevice();

}  // namespace bw
