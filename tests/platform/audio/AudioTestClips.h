#pragma once
// Clips of an exact length for the audio tests.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace bwtest {

// A sine tone of `seconds` (an exact number of samples at `sampleRate`).
inline std::shared_ptr<bw::SoundClip> ToneClip(const std::string& name, double seconds, int sampleRate = 8000,
                                               double frequency = 440.0, float level = 0.8f) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency *
                                                         static_cast<double>(i) / sampleRate));
    }
    return std::make_shared<bw::SoundClip>(name, std::move(samples), sampleRate);
}

}  // namespace bwtest
