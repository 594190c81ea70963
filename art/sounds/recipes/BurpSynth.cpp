/*
 * Synthesises a voiced sound sample by sample from a small set of shape parameters. Low and Quick
 * draw a Shape from the generator and hand it to Render, which goes on drawing from the same
 * generator. There a pitch contour drives a pulse train, its slope plus some breath noise feeds
 * three resonant filters, and an envelope shapes the sum. Adding or moving a random draw changes
 * what the later draws give, and so the sound.
 */
#include "art/sounds/recipes/BurpSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {
namespace {

// Sweeping filters take new settings every few samples; finer steps are not heard.
constexpr std::size_t SweepStep = 8;

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Smoothstep: level at both ends, and inputs outside 0 to 1 are clamped, so callers may pass raw
// time ratios. 0.25 gives 0.156, 0.5 gives 0.5.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// The glottal flow over one cycle (rising opening, quick closing, closed phase).
double GlottalFlow(double p) {
    constexpr double Opening = 0.45;
    constexpr double Closing = 0.18;
    // Rises from 0 to 1 by p = 0.45, falls back to 0 by p = 0.63 and stays there for the remaining
    // 37% of the cycle. The fall is steepest right at its end, and that sudden stop is what
    // excites the resonances.
    if (p < Opening) return 0.5 * (1.0 - std::cos(std::numbers::pi * p / Opening));
    if (p < Opening + Closing) return std::cos(0.5 * std::numbers::pi * (p - Opening) / Closing);
    return 0.0;
}

}  // namespace

bw::SynthSignal BurpSynth::Render(const Shape& s, bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(s.duration, rate);
    bw::Biquad f1, f2, f3;
    double phase = 0;
    double previousFlow = 0;
    float stretch = 1;
    float level = 1;
    int cycle = 0;
    double rough = 0;
    // One-pole low-pass coefficient for 30 Hz, about 0.0043 at a rate of 44100.
    const double roughA = 1.0 - std::exp(-TwoPi * 30.0 / rate);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = t / s.duration;
        // Pitch rises a little into the burp, then sags.
        const double pitch = u < 0.2 ? s.startHz + (s.peakHz - s.startHz) * Smooth(u / 0.2)
                                     : s.peakHz + (s.endHz - s.peakHz) * Smooth((u - 0.2) / 0.8);
        // `stretch` lengthens a cycle: at 80 Hz and a rate of 44100 a cycle takes 551 samples,
        // with a stretch of 1.2 about 661.
        phase += pitch / stretch / rate;
        // Stretch and level change only as a new cycle begins, where the flow is still near zero,
        // so the jumps do not click. Keeping the fraction of the phase prevents the pitch from
        // drifting.
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            ++cycle;
            // Gaussian draws have no bound; the clamp keeps the divisor of the phase step positive
            // and the cycle lengths plausible.
            stretch = std::clamp(1.0f + s.jitter * random.Gauss(), 0.6f, 1.6f);
            level = std::clamp(1.0f + s.shimmer * random.Gauss(), 0.3f, 1.7f);
            // Weakening odd cycles makes the wave repeat every two pulses, which adds a tone an
            // octave below.
            if (cycle % 2 == 1) level *= 1.0f - s.creak;
        }
        const double flow = GlottalFlow(phase) * level;
        // The radiated sound follows the change of the flow.
        const double source = (flow - previousFlow) * rate / (pitch * 8.0);
        previousFlow = flow;

        rough += roughA * (random.Noise() - rough);
        // The noise swells with the flow, yet keeps a share of 0.3 while the glottis is closed.
        const double breath = random.Noise() * s.breath * (0.3 + flow);
        const float x = static_cast<float>(source + breath);

        // Opens from 0 to 1 at u = 0.42, closes again by u = 0.83 and stays closed; both moving
        // formants follow it.
        const double open = std::sin(std::numbers::pi * std::clamp(u * 1.2, 0.0, 1.0));
        // Also true for i = 0, so the filters are set before their first sample.
        if (i % SweepStep == 0) {
            f1.BandPass(s.formant1From + (s.formant1To - s.formant1From) * open, 4.5, rate);
            f2.BandPass(s.formant2From + (s.formant2To - s.formant2From) * open, 6.0, rate);
            f3.BandPass(s.formant3, 8.0, rate);
        }
        const double voiced = 1.0 * f1.Process(x) + 0.55 * f2.Process(x) + 0.18 * f3.Process(x) + 0.12 * x;

        // A 35 ms attack times a release over the last 35% of the sound, roughened by the slow
        // noise within 0.4 to 1.6.
        const double envelope = Smooth(t / 0.035) * Smooth((s.duration - t) / (0.35 * s.duration)) *
                                std::clamp(1.0 + 6.0 * rough, 0.4, 1.6);
        out[i] = static_cast<float>(voiced * envelope);
    }
    // Levelled first so that the soft clip bites equally hard whatever the draws gave.
    out.Normalize(1.0f);
    out.SoftClip(1.5f);
    return out;
}

// The peak is tied to the drawn start, so the pitch rises by 12% each time: 80 Hz goes to 89.6 Hz.
bw::SynthSignal BurpSynth::Low(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.65f, 0.8f);
    s.startHz = random.Range(78.0f, 86.0f);
    s.peakHz = s.startHz * 1.12f;
    s.endHz = random.Range(58.0f, 64.0f);
    s.jitter = 0.05f;
    s.shimmer = 0.25f;
    s.creak = 0.35f;
    s.formant1From = 380;
    s.formant1To = random.Range(620.0f, 680.0f);
    s.formant2From = 760;
    s.formant2To = random.Range(1020.0f, 1100.0f);
    s.formant3 = 2400;
    s.breath = 0.04f;
    return Render(s, random, rate);
}

// Against Low: shorter, pitched higher, with more jitter and odd pulses cut to half, while the
// formants travel less far.
bw::SynthSignal BurpSynth::Quick(bw::SynthRandom& random, int rate) {
    Shape s{};
    s.duration = random.Range(0.42f, 0.52f);
    s.startHz = random.Range(100.0f, 112.0f);
    s.peakHz = s.startHz * 1.08f;
    s.endHz = random.Range(72.0f, 80.0f);
    s.jitter = 0.08f;
    s.shimmer = 0.35f;
    s.creak = 0.5f;
    s.formant1From = 450;
    s.formant1To = random.Range(560.0f, 600.0f);
    s.formant2From = 880;
    s.formant2To = random.Range(960.0f, 1000.0f);
    s.formant3 = 2500;
    s.breath = 0.06f;
    return Render(s, random, rate);
}

}  // namespace art
