/*
 * Keeps the process-wide record of audio devices: the active one, and a map from serial to each
 * live device. Constructor and destructor maintain the map, so a player can hold a serial and look
 * it up instead of keeping a pointer that may dangle.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/SilentAudioDevice.h"

namespace bw {
namespace {

AudioDevice* g_active = nullptr;
std::uint64_t g_nextSerial = 1;

std::unordered_map<std::uint64_t, AudioDevice*>& LiveDevices() {
    // Never freed, so a device destroyed late during exit can still remove itself.
    static auto* devices = new std::unordered_map<std::uint64_t, AudioDevice*>();
    return *devices;
}

}  // namespace

AudioDevice::AudioDevice() : _serial(g_nextSerial++) {
    LiveDevices()[_serial] = this;
}

AudioDevice::~AudioDevice() {
    LiveDevices().erase(_serial);
    if (g_active == this) g_active = nullptr;
}

AudioDevice& AudioDevice::Active() {
    if (g_active) return *g_active;
    // Never destroyed, so players that outlive everything else at exit can still talk to it.
    static auto* fallback = new SilentAudioDevice();
    return *fallback;
}

void AudioDevice::SetActive(AudioDevice* device) {
    g_active = device;
}

AudioDevice* AudioDevice::FindBySerial(std::uint64_t serial) {
    auto it = LiveDevices().find(serial);
    return it == LiveDevices().end() ? nullptr : it->second;
}

void AudioDevice::SetMasterGain(float gain) {
    // NaN and both infinities give silence, so infinity becomes 0, not 1.
    _masterGain = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
    ApplyMasterGain(_masterGain);
}

float AudioDevice::ClampPitch(float pitch) {
    // The lower bound above zero also lets callers divide a length by the result.
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, MinPitch, MaxPitch);
}

float AudioDevice::ClampVolume(float volume) {
    if (!std::isfinite(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace bw
