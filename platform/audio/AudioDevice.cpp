/*
 * Gives each device a serial number and lists it in a process-wide table while it lives, so a
 * caller can keep a number and look the device up again. Active picks the current context's device
 * or a lasting silent one. Gains, pitches and volumes that are out of range or not finite are
 * brought to usable values here.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Platform.h"

namespace bw {
namespace {

// Starts at 1, so a serial of 0 matches no device.
std::uint64_t g_nextSerial = 1;

std::unordered_map<std::uint64_t, AudioDevice*>& LiveDevices() {
    // The map is never freed, so a device destroyed during exit can still erase its entry.
    static auto* devices = new std::unordered_map<std::uint64_t, AudioDevice*>();
    return *devices;
}

}  // namespace

AudioDevice::AudioDevice() : _serial(g_nextSerial++) {
    LiveDevices()[_serial] = this;
}

AudioDevice::~AudioDevice() {
    LiveDevices().erase(_serial);
    Platform::Withdraw(this);
}

AudioDevice& AudioDevice::Active() {
    if (AudioDevice* active = Platform::Current().Service<AudioDevice>()) return *active;
    // Never destroyed, so players that outlive everything else at exit can still talk to it.
    static auto* fallback = new SilentAudioDevice();
    return *fallback;
}

AudioDevice* AudioDevice::FindBySerial(std::uint64_t serial) {
    auto it = LiveDevices().find(serial);
    return it == LiveDevices().end() ? nullptr : it->second;
}

void AudioDevice::SetMasterGain(float gain) {
    // std::clamp would let NaN through, so a non-finite gain becomes silence first; infinity gives
    // 0, not 1.
    _masterGain = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
    ApplyMasterGain(_masterGain);
}

float AudioDevice::ClampPitch(float pitch) {
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, MinPitch, MaxPitch);
}

float AudioDevice::ClampVolume(float volume) {
    if (!std::isfinite(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace bw
