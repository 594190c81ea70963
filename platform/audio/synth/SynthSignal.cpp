/*
 * Draws decaying tones and shaped noise into a mono buffer, then finishes that buffer and hands it
 * over as a clip. The length is fixed at construction: gestures add onto what is already there,
 * and whatever would fall past the end is cut off. The finishing steps rewrite the whole buffer in
 * place, so their order matters: a peak set by Normalize can change again under a later RemoveDc
 * or SoftClip. ToClip moves the samples out, so it comes last.
 */
#include "platform/audio/synth/SynthSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace bw {
namespace {

constexpr double SignalTwoPi = 2.0 * std::numbers::pi;
// A decaying gesture is drawn until it has fallen by 80 dB.
constexpr double TailDecays = 9.2;

}  // namespace

SynthSignal::SynthSignal(double seconds, int sampleRate)
    : _rate(sampleRate),
      _samples(static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * sampleRate)), 0.0f) {}

// The result may equal the buffer's size, one past the last sample, so it serves as a loop bound
// and not as an index to read unchecked.
std::size_t SynthSignal::IndexAt(double seconds) const {
    const double index = std::max(0.0, seconds) * _rate;
    return std::min(_samples.size(), static_cast<std::size_t>(index));
}

void SynthSignal::AddPing(double start, double frequency, float amplitude, double decay, double glide) {
    const std::size_t first = IndexAt(start);
    const std::size_t last = IndexAt(start + decay * TailDecays);
    const std::size_t glideEnd = first + static_cast<std::size_t>(3.0 * decay * _rate);
    // Envelope and glide advance by a constant factor per sample.
    const double fall = std::exp(-1.0 / (decay * _rate));
    // The floor under `glide` keeps the logarithm finite. With decay 0.1 at 44100 Hz the glide
    // takes 13230 samples, and a glide of 2 carries 440 Hz to 880 Hz over them.
    const double rise = std::exp(std::log(std::max(glide, 1e-3)) / (3.0 * decay * _rate));
    double envelope = amplitude;
    double step = SignalTwoPi * frequency / _rate;
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        // Phase is summed sample by sample, so a moving frequency bends the wave without a jump.
        phase += step;
        if (i < glideEnd) step *= rise;
        _samples[i] += static_cast<float>(envelope * std::sin(phase));
        envelope *= fall;
    }
}

void SynthSignal::AddNoiseBurst(double start, float amplitude, double attack, double decay,
                                SynthRandom& random, Biquad* filter) {
    const std::size_t first = IndexAt(start);
    const std::size_t last = IndexAt(start + attack + decay * TailDecays);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / _rate;
        // An attack of 0 never reaches the division, and the burst starts at full level.
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        float x = random.Noise();
        // The filter is not reset here, so its memory carries over when one filter serves several
        // bursts.
        if (filter) x = filter->Process(x);
        _samples[i] += static_cast<float>(amplitude * envelope) * x;
    }
}

void SynthSignal::Mix(const SynthSignal& other, double start, float gain) {
    // Samples are added one for one with no resampling, so both signals need the same rate.
    const std::size_t first = IndexAt(start);
    for (std::size_t i = 0; i < other.Size() && first + i < _samples.size(); ++i) {
        _samples[first + i] += gain * other[i];
    }
}

void SynthSignal::RemoveDc() {
    // One-pole high-pass near 20 Hz.
    const double r = 1.0 - SignalTwoPi * 20.0 / _rate;
    double previousIn = 0;
    double previousOut = 0;
    for (float& s : _samples) {
        const double out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
}

void SynthSignal::Normalize(float peak) {
    float highest = 0;
    for (float s : _samples)
        highest = std::max(highest, std::abs(s));
    // A silent or empty buffer has no peak to scale from and stays as it is.
    if (highest <= 0) return;
    const float gain = peak / highest;
    for (float& s : _samples)
        s *= gain;
}

void SynthSignal::FadeEdges(double fadeIn, double fadeOut) {
    const std::size_t in = std::min(_samples.size(), static_cast<std::size_t>(fadeIn * _rate));
    const std::size_t out = std::min(_samples.size(), static_cast<std::size_t>(fadeOut * _rate));
    // Over 4 samples the factors are 0, 0.25, 0.5 and 0.75. The fade-out mirrors this from the
    // last sample back.
    for (std::size_t i = 0; i < in; ++i)
        _samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) {
        _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void SynthSignal::SoftClip(float drive) {
    // `drive` must not be 0, since the scale divides by its tanh. At drive 2 an input of 0.5
    // becomes about 0.79, and 1 stays 1.
    const float scale = 1.0f / std::tanh(drive);
    for (float& s : _samples)
        s = std::tanh(drive * s) * scale;
}

std::shared_ptr<SoundClip> SynthSignal::ToClip(std::string name) && {
    return std::make_shared<SoundClip>(std::move(name), std::move(_samples), _rate);
}

}  // namespace bw
