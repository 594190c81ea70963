#include "art/sounds/recipes/SplashSynth.h"

#include <cmath>
#include <numbers>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {
namespace {

// Sweeping filters take new settings every few samples; finer steps are not heard.
constexpr std::size_t SplashSweepStep = 8;

}  // namespace

bw::SynthSignal SplashSynth::Splash(bw::SynthRandom& random, int rate) {
    constexpr double Length = 1.3;
    bw::SynthSignal out(Length, rate);

    // The wash: noise through a low-pass that closes from bright to dull.
    bw::Biquad wash;
    double flutter = 0;
    const double flutterA = 1.0 - std::exp(-2.0 * std::numbers::pi * 25.0 / rate);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double cutoff = 400.0 + 6500.0 * std::exp(-t / 0.22);
        if (i % SplashSweepStep == 0) {
            wash.LowPass(cutoff, 0.8, rate);
        }
        flutter += flutterA * (random.Noise() - flutter);
        const double envelope =
            std::min(1.0, t / 0.006) * (0.85 * std::exp(-t / 0.28) + 0.15 * std::exp(-t / 0.7));
        out[i] = static_cast<float>(wash.Process(random.Noise()) * envelope * (1.0 + 1.5 * flutter));
    }

    // The impact.
    bw::Biquad low;
    low.LowPass(180, 1.0, rate);
    out.AddNoiseBurst(0.0, 3.0f, 0.002, 0.06, random, &low);
    out.AddPing(0.0, 75.0, 0.45f, 0.07, 0.7);

    // Droplets and bubbles, most of them early.
    const int drops = random.Int(26, 34);
    for (int k = 0; k < drops; ++k) {
        const double at = 0.05 + 1.0 * std::pow(random.Unit(), 1.6);
        const float level = random.Range(0.08f, 0.3f) * static_cast<float>(std::exp(-at / 0.6));
        const double pitch = random.Range(550.0f, 2200.0f);
        out.AddPing(at, pitch, level, random.Range(0.006f, 0.018f), random.Range(1.6f, 2.6f));
    }
    return out;
}

}  // namespace art
