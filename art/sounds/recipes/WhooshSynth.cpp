/*
 * Makes rushing air by passing noise through two moving band-pass filters. Render computes one
 * swell curve that drives both loudness and pitch, and the two recipes choose its length, range
 * and peak.
 */
#include "art/sounds/recipes/WhooshSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {
namespace {

// Sweeping filters take new settings every few samples; finer steps are not heard.
constexpr std::size_t WhooshSweepStep = 8;

}  // namespace

bw::SynthSignal WhooshSynth::Render(double duration, double lowHz, double highHz, double peakAt,
                                    bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(duration, rate);
    bw::Biquad band1, band2;
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double u = static_cast<double>(i) / rate / duration;
        // Rises to its peak, then falls more slowly; sweeps with the level.
        const double shape = u < peakAt ? std::sin(0.5 * std::numbers::pi * u / peakAt)
                                        : std::cos(0.5 * std::numbers::pi * (u - peakAt) / (1.0 - peakAt));
        const double level = shape * shape;
        // Sweeps by ratio, so both frequencies must be above zero: from 350 to 2500 Hz, a shape of
        // 0.5 gives about 935 Hz, at a quarter of the full level.
        const double centre = lowHz * std::pow(highHz / lowHz, shape);
        if (i % WhooshSweepStep == 0) {
            band1.BandPass(centre, 1.4, rate);
            band2.BandPass(centre * 1.6, 2.0, rate);
        }
        const float noise = random.Noise();
        // Both bands filter the same noise sample, so they sound like one stream of air.
        out[i] = static_cast<float>((band1.Process(noise) + 0.5 * band2.Process(noise)) * level);
    }
    return out;
}

bw::SynthSignal WhooshSynth::Whoosh(bw::SynthRandom& random, int rate) {
    return Render(random.Range(0.55f, 0.65f), 350, random.Range(2200.0f, 2800.0f), 0.55, random, rate);
}

bw::SynthSignal WhooshSynth::Swish(bw::SynthRandom& random, int rate) {
    // With the peak at 0.7, it rises for about 0.22 s and falls in under 0.1 s.
    return Render(0.32, 500, random.Range(2600.0f, 3200.0f), 0.7, random, rate);
}

}  // namespace art
