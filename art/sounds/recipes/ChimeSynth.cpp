/*
 * Builds bright sounds by adding short decaying pings and filtered noise into one signal.
 * AddMetalHit and AddSparkle mix into a signal the caller owns, and the clip recipes combine them
 * with pings and noise bursts of their own. Flash alone also computes a tone sample by sample, and
 * writes it before adding its sparkle. Recipes leave the final level to their caller, so the
 * levels here set just the balance within a clip.
 */
#include "art/sounds/recipes/ChimeSynth.h"

#include <cmath>
#include <numbers>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {

// Higher partials are weaker and die sooner: the second lasts decay / 1.8, the third decay / 2.6.
void ChimeSynth::AddMetalHit(bw::SynthSignal& out, double at, double frequency, float level, double decay) {
    const double ratios[] = {1.0, 2.756, 5.404, 8.933};
    const float levels[] = {1.0f, 0.5f, 0.25f, 0.12f};
    for (int p = 0; p < 4; ++p) {
        const double f = frequency * ratios[p];
        // Drops partials close to half the sample rate, where they would alias. The ratios rise,
        // so the loop can stop at the first one: a 3000 Hz hit at 44100 keeps 3000, 8268 and 16212
        // Hz and drops 26799.
        if (f > out.Rate() * 0.45) break;
        out.AddPing(at, f, level * levels[p], decay / (1.0 + 0.8 * p));
    }
}

// `length` must be above zero, as the position is divided by it; a `count` of 0 adds nothing.
// Pings get quieter along the way, down to 30% at the end.
void ChimeSynth::AddSparkle(bw::SynthSignal& out, double at, double length, int count, float level,
                            bw::SynthRandom& random) {
    for (int k = 0; k < count; ++k) {
        const double when = at + length * random.Unit();
        const double u = (when - at) / length;
        const float l = level * random.Range(0.3f, 1.0f) * static_cast<float>(1.0 - 0.7 * u);
        out.AddPing(when, random.Range(3000.0f, 8000.0f), l, random.Range(0.02f, 0.07f));
    }
}

bw::SynthSignal ChimeSynth::Tick(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.12, rate);
    const double f = random.Range(2550.0f, 2700.0f);
    out.AddPing(0.0, f, 1.0f, 0.028);
    // The same ratio as the second partial of AddMetalHit, which makes the tick ring like a struck
    // bar.
    out.AddPing(0.0, f * 2.756, 0.35f, 0.012);
    out.AddPing(0.0, f * 1.5, 0.2f, 0.02);
    bw::Biquad bright;
    bright.HighPass(4000, 0.7, rate);
    out.AddNoiseBurst(0.0, 0.4f, 0.0002, 0.001, random, &bright);
    return out;
}

bw::SynthSignal ChimeSynth::Crumble(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.55, rate);
    const int bits = random.Int(40, 52);
    for (int k = 0; k < bits; ++k) {
        // The power crowds the hits towards the start: a draw of 0.5 lands at 0.12 s, not 0.2 s.
        // The latest possible hit is at 0.4 s, where the level factor below is still 0.36.
        const double at = 0.4 * std::pow(random.Unit(), 1.7);
        const float level = random.Range(0.2f, 0.7f) * static_cast<float>(1.0 - 1.6 * at);
        AddMetalHit(out, at, random.Range(1800.0f, 4500.0f), level, random.Range(0.008f, 0.022f));
    }
    bw::Biquad grit;
    grit.BandPass(5000, 0.8, rate);
    out.AddNoiseBurst(0.0, 1.2f, 0.003, 0.06, random, &grit);
    return out;
}

bw::SynthSignal ChimeSynth::Keys(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.7, rate);
    const int hits = random.Int(7, 10);
    for (int k = 0; k < hits; ++k) {
        // A milder power than in Crumble: a draw of 0.5 lands at 0.16 s, so the hits spread more
        // evenly. The last 0.3 s of the clip are left for the ringing.
        const double at = 0.4 * std::pow(random.Unit(), 1.3);
        AddMetalHit(out, at, random.Range(1900.0f, 3600.0f), random.Range(0.3f, 1.0f),
                    random.Range(0.05f, 0.12f));
        // A new filter per hit, so no tail of one tap carries over into the next.
        bw::Biquad tap;
        tap.HighPass(3000, 0.7, rate);
        out.AddNoiseBurst(at, 0.3f, 0.0002, 0.0015, random, &tap);
    }
    return out;
}

bw::SynthSignal ChimeSynth::Flash(bw::SynthRandom& random, int rate) {
    constexpr double Length = 1.0;
    bw::SynthSignal out(Length, rate);
    // A cluster of high partials gliding up, each trembling at its own rate.
    constexpr int Partials = 12;
    double freq[Partials]{}, trem[Partials]{}, phase[Partials]{}, tremPhase[Partials]{}, tremolo[Partials]{};
    for (int p = 0; p < Partials; ++p) {
        // Spaced 700 Hz apart from 1400 to 9100 Hz, each detuned by up to 2% to keep the cluster
        // from sounding like one tone. With the glide below, the top partial ends at just over 12
        // kHz at most.
        freq[p] = 1400.0 * (1.0 + 0.5 * p) * random.Range(0.98f, 1.02f);
        trem[p] = random.Range(7.0f, 14.0f);
        phase[p] = 0;
        // Random starting points keep the partials from trembling in step.
        tremPhase[p] = random.Unit() * 2 * std::numbers::pi;
    }
    bw::Biquad air;
    air.HighPass(5000, 0.7, rate);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::min(1.0, t / 0.03) * std::exp(-t / 0.3);
        const double rise = 1.0 + 0.3 * (1.0 - std::exp(-t / 0.25));
        // Holds for i = 0 too, so the levels are set before they are first used.
        if (i % 16 == 0) {
            // The trembling is slow: its level is taken every few samples.
            for (int p = 0; p < Partials; ++p) {
                tremolo[p] = (0.6 + 0.4 * std::sin(2 * std::numbers::pi * trem[p] * t + tremPhase[p])) /
                             (1.0 + 0.25 * p);
            }
        }
        double sum = 0;
        for (int p = 0; p < Partials; ++p) {
            // The phase is summed step by step because the frequency glides; computing it as
            // frequency times time would bend the pitch wrongly.
            phase[p] += 2 * std::numbers::pi * freq[p] * rise / rate;
            sum += std::sin(phase[p]) * tremolo[p];
        }
        // Kept outside `envelope`: the hiss starts at once, while the tone takes 30 ms to come in,
        // and it dies away sooner.
        const double hiss = air.Process(random.Noise()) * std::exp(-t / 0.18);
        out[i] = static_cast<float>(sum * envelope * 0.2 + hiss * 0.5);
    }
    // Has to follow the loop, which assigns the samples and would overwrite the sparkle.
    AddSparkle(out, 0.05, 0.6, 18, 0.25f, random);
    return out;
}

bw::SynthSignal ChimeSynth::Pop(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.35, rate);
    // An upward-gliding round tone: a bubble popping into view.
    out.AddPing(0.0, random.Range(260.0f, 300.0f), 1.0f, 0.05, 2.6);
    // About an octave above the first tone but drawn separately, so the interval is seldom exact;
    // the equal glide value keeps the two moving together.
    out.AddPing(0.0, random.Range(520.0f, 600.0f), 0.3f, 0.03, 2.6);
    AddSparkle(out, 0.04, 0.2, 6, 0.15f, random);
    return out;
}

}  // namespace art
