/*
 * Renders every variant through one routine, Render, driven by a Shape of numbers that each
 * variant fills in. For each sample, a phase that counts cycles yields a pulse, which is mixed
 * with noise, filtered and given an envelope. Pops are then added on top, and the whole is
 * normalized and saturated. Filters, drifts and phase carry over from one sample to the next, so
 * the samples must be made in order.
 */
#include "art/sounds/recipes/FartSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {
namespace {

// Sweeping filters take new settings every few samples; finer steps are not heard.
constexpr std::size_t FartSweepStep = 8;

constexpr double FartTwoPi = 2.0 * std::numbers::pi;

// Noise smoothed by a one-pole low-pass: a slow, random drift around 0 (about -1 .. 1).
class Drift {
  public:
    // Turns the cut-off into the share of the gap closed per step: 2.5 Hz at 48000 samples a
    // second gives about 0.0003, hence the slow movement.
    Drift(double hz, int sampleRate) : _a(1.0 - std::exp(-FartTwoPi * hz / sampleRate)) {}
    float Next(bw::SynthRandom& random) {
        _value += _a * (random.Noise() * 3.0 - _value);
        // Only the returned value is clamped; the running value keeps its true state, so the drift
        // comes back from a limit smoothly.
        return static_cast<float>(std::clamp(_value, -1.0, 1.0));
    }

  private:
    double _a;
    double _value = 0;
};

// An S-curve from 0 to 1 that is flat at both ends, so fades start and stop without a corner. The
// clamp lets callers pass times outside the fade: 0.25 gives about 0.16, and 3 gives 1.
double FartSmooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

// Needs a duration, pulse rates, attack and release above zero, since they are used as divisors or
// in a ratio raised to a power.
bw::SynthSignal FartSynth::Render(const Shape& s, bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(s.duration, rate);
    const std::size_t n = out.Size();

    bw::Biquad body;
    bw::Biquad air;
    air.BandPass(1800, 0.7, rate);
    Drift rateDrift(2.5, rate);
    Drift levelDrift(4.0, rate);
    Drift bubble(35.0, rate);
    const double wobblePhase = random.Unit() * FartTwoPi;

    double phase = 0;
    float cycleStretch = 1;
    float cycleLevel = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = t / s.duration;

        // Pulse rate: an exponential glide, wobbling and drifting.
        const double glide = s.startHz * std::pow(s.endHz / s.startHz, std::pow(u, 0.8));
        const double wobble = 1.0 + s.wobbleDepth * std::sin(FartTwoPi * s.wobbleHz * t + wobblePhase) +
                              s.wander * rateDrift.Next(random);
        // The floor of 0.2 keeps the phase moving forward however far wobble and drift swing. A
        // stretch of 1.8 makes the cycle 1.8 times as long.
        phase += glide * std::max(0.2, wobble) / cycleStretch / rate;
        if (phase >= 1.0) {
            // Keeps the overshoot past 1, so the pitch is not rounded to whole samples.
            phase -= std::floor(phase);
            // Stretch and level change only as a cycle begins, when the pulse is near zero, so the
            // jump in level makes no click. The clamps stop a rare large Gauss value from giving a
            // zero or negative period.
            cycleStretch = std::clamp(1.0f + s.jitter * random.Gauss(), 0.5f, 1.8f);
            cycleLevel = std::clamp(1.0f + s.shimmer * random.Gauss(), 0.2f, 1.8f);
            if (u > s.sputterFrom) {
                // The flow breaks up: skipped and stretched flaps.
                const double breakUp = (u - s.sputterFrom) / std::max(1e-3, 1.0 - s.sputterFrom);
                if (random.Chance(0.55 * breakUp)) cycleLevel *= random.Range(0.0f, 0.35f);
                cycleStretch *= 1.0f + static_cast<float>(breakUp) * random.Range(0.0f, 0.8f);
            }
        }

        // The valve: open for part of the cycle with a sharp snap shut.
        double flap = 0;
        if (phase < s.openness) {
            const double p = phase / s.openness;
            // The power moves the peak to about 37% of the open part, so the pulse rises faster
            // than it falls. For the rest of the cycle the flap stays 0.
            flap = std::sin(std::numbers::pi * std::pow(p, 0.7));
        }
        const float buzz = static_cast<float>(flap) * cycleLevel;

        // Wet flow bubbles: the level flutters fast and irregularly.
        float flutter = 1.0f;
        // Lies between 0.65 and 1, and is used only by shapes that also have pops.
        if (s.popsPerSecond > 0) flutter = 1.0f - 0.35f * std::abs(bubble.Next(random));

        // Some air leaks even with the valve shut (the 0.3), and more flows as the pulse opens it.
        const float turbulence = random.Noise() * s.breath * (0.3f + buzz);
        const double bodyHz = s.bodyHz * (0.85 + 0.3 * (1.0 - u)) * (1.0 + 0.15 * levelDrift.Next(random));
        // True at i = 0 too, so the filter has its settings before the first sample passes
        // through.
        if (i % FartSweepStep == 0) {
            body.LowPass(bodyHz, s.bodyQ, rate);
        }
        float y = body.Process(buzz * flutter + turbulence * 0.5f);
        y += 0.35f * air.Process(turbulence) * (0.4f + buzz);

        // The second factor counts back from the end, so the fade-out reaches zero there whatever
        // the duration.
        const double envelope = FartSmooth(t / s.attack) * FartSmooth((s.duration - t) / s.release) *
                                (1.0 + s.wander * 0.8 * levelDrift.Next(random));
        out[i] = static_cast<float>(y * envelope);
    }

    // Bubbles bursting in the flow: short low pops.
    const int pops = static_cast<int>(s.popsPerSecond * s.duration);
    for (int k = 0; k < pops; ++k) {
        const double at = s.duration * (0.05 + 0.9 * random.Unit());
        const double u = at / s.duration;
        // The arch makes pops near either end quieter. They need it because they are added after
        // the loop and so miss the envelope above.
        const float level = random.Range(0.15f, 0.5f) * static_cast<float>(std::sin(std::numbers::pi * u));
        out.AddPing(at, random.Range(150.0f, 700.0f), level, random.Range(0.002f, 0.006f),
                    random.Range(0.8f, 1.4f));
    }

    // Must come before the soft clip: the drive then meets the same level in every variant,
    // however loud the layers added up.
    out.Normalize(1.0f);
    out.SoftClip(s.drive);
    return out;
}

bw::SynthSignal FartSynth::Wet(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.9f, 1.1f);
    s.startHz = random.Range(75.0f, 90.0f);
    s.endHz = random.Range(50.0f, 60.0f);
    s.wobbleHz = 5.5f;
    s.wobbleDepth = 0.08f;
    s.wander = 0.25f;
    s.jitter = 0.16f;
    s.shimmer = 0.35f;
    s.openness = 0.45f;
    s.breath = 0.55f;
    s.popsPerSecond = 60;
    s.bodyHz = 650;
    s.bodyQ = 1.6f;
    s.sputterFrom = 0.55f;
    s.attack = 0.02;
    s.release = 0.18;
    s.drive = 1.8f;
    return Render(s, random, rate);
}

bw::SynthSignal FartSynth::Squeaky(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.6f, 0.75f);
    s.startHz = random.Range(230.0f, 260.0f);
    // Higher than the start, so this is the one variant whose pitch glides upwards.
    s.endHz = random.Range(360.0f, 420.0f);
    s.wobbleHz = 8.5f;
    s.wobbleDepth = 0.07f;
    s.wander = 0.2f;
    s.jitter = 0.07f;
    s.shimmer = 0.3f;
    s.openness = 0.3f;
    s.breath = 0.35f;
    s.popsPerSecond = 0;
    s.bodyHz = 1300;
    s.bodyQ = 3.5f;
    s.sputterFrom = 0.85f;
    s.attack = 0.03;
    s.release = 0.08;
    s.drive = 1.4f;
    return Render(s, random, rate);
}

bw::SynthSignal FartSynth::Long(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(1.8f, 2.2f);
    s.startHz = random.Range(105.0f, 125.0f);
    s.endHz = random.Range(62.0f, 72.0f);
    s.wobbleHz = 3.8f;
    s.wobbleDepth = 0.14f;
    s.wander = 0.22f;
    s.jitter = 0.09f;
    s.shimmer = 0.28f;
    s.openness = 0.4f;
    s.breath = 0.35f;
    s.popsPerSecond = 8;
    s.bodyHz = 780;
    s.bodyQ = 2.2f;
    s.sputterFrom = 0.72f;
    s.attack = 0.04;
    s.release = 0.25;
    s.drive = 1.6f;
    return Render(s, random, rate);
}

bw::SynthSignal FartSynth::Short(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.28f, 0.36f);
    s.startHz = random.Range(135.0f, 155.0f);
    s.endHz = random.Range(85.0f, 100.0f);
    // With zero depth the sine term vanishes, leaving only the random drift to move the rate.
    s.wobbleHz = 0;
    s.wobbleDepth = 0;
    s.wander = 0.15f;
    s.jitter = 0.12f;
    s.shimmer = 0.3f;
    s.openness = 0.45f;
    s.breath = 0.7f;
    s.popsPerSecond = 0;
    s.bodyHz = 1000;
    s.bodyQ = 1.4f;
    s.sputterFrom = 0.6f;
    s.attack = 0.008;
    s.release = 0.12;
    s.drive = 2.0f;
    return Render(s, random, rate);
}

bw::SynthSignal FartSynth::Deep(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.8f, 1.0f);
    s.startHz = random.Range(58.0f, 66.0f);
    s.endHz = random.Range(42.0f, 48.0f);
    s.wobbleHz = 4.5f;
    s.wobbleDepth = 0.06f;
    s.wander = 0.18f;
    s.jitter = 0.1f;
    s.shimmer = 0.25f;
    s.openness = 0.5f;
    s.breath = 0.3f;
    s.popsPerSecond = 10;
    s.bodyHz = 420;
    s.bodyQ = 2.0f;
    s.sputterFrom = 0.7f;
    s.attack = 0.025;
    s.release = 0.2;
    s.drive = 2.2f;
    return Render(s, random, rate);
}

}  // namespace art
