/*
 * Builds lid-opening sounds by layering parts into one signal. AddCreak makes a pulse train in a
 * buffer of its own, rings it through three band-pass filters and mixes it in at the asked time.
 * The two chest recipes put that creak first and let a sparkle from ChimeSynth follow. The layers
 * draw in turn from the caller's random source, so reordering them changes what each one draws.
 */
#include "art/sounds/recipes/CreakSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sounds/recipes/ChimeSynth.h"
#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {

void CreakSynth::AddCreak(bw::SynthSignal& out, double at, double length, float level,
                          bw::SynthRandom& random) {
    const int rate = out.Rate();
    bw::SynthSignal creak(length, rate);
    // Stick-slip: the hinge catches and lets go at an uneven, slowly rising rate.
    double phase = 0;
    const double fromHz = random.Range(28.0f, 36.0f);
    const double toHz = random.Range(70.0f, 90.0f);
    for (std::size_t i = 0; i < creak.Size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(creak.Size());
        const double hz = fromHz + (toHz - fromHz) * std::sin(0.5 * std::numbers::pi * u);
        // Phase counts cycles: dividing by the rate turns Hz into cycles per sample, so at 30 Hz a
        // pulse falls about every 1/30 s.
        phase += hz * (1.0 + 0.1 * random.Gauss()) / rate;
        if (phase >= 1.0) {
            phase -= 1.0;
            creak[i] = random.Range(0.5f, 1.0f);
        }
    }
    // The wood rings at a few resonances.
    bw::Biquad modes[3];
    const double hz[3] = {random.Range(650.0f, 750.0f), random.Range(1250.0f, 1400.0f),
                          random.Range(2000.0f, 2300.0f)};
    const double q[3] = {18, 22, 25};
    const float gain[3] = {1.0f, 0.7f, 0.4f};
    for (int m = 0; m < 3; ++m)
        modes[m].BandPass(hz[m], q[m], rate);
    for (std::size_t i = 0; i < creak.Size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(creak.Size());
        const double envelope = std::sin(std::numbers::pi * std::clamp(u, 0.0, 1.0));
        // The buffer is filtered in place, so the raw pulse is read once here for all three modes
        // before the result overwrites it.
        const float x = creak[i];
        float y = 0;
        for (int m = 0; m < 3; ++m)
            y += gain[m] * modes[m].Process(x);
        creak[i] = static_cast<float>(y * envelope);
    }
    // Levelling comes before mixing, so it acts on the creak alone and leaves what is already in
    // the output untouched.
    creak.Normalize(level);
    out.Mix(creak, at, 1.0f);
}

bw::SynthSignal CreakSynth::ChestOpen(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(1.3, rate);
    AddCreak(out, 0.0, 0.65, 0.8f, random);
    ChimeSynth::AddSparkle(out, 0.5, 0.6, 26, 0.35f, random);
    // The ping enters at 0.5 s while the creak runs to 0.65 s, so the two overlap.
    out.AddPing(0.5, random.Range(1900.0f, 2100.0f), 0.25f, 0.25, 1.3);
    return out;
}

bw::SynthSignal CreakSynth::SmallChestOpen(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.8, rate);
    AddCreak(out, 0.0, 0.3, 0.7f, random);
    ChimeSynth::AddSparkle(out, 0.25, 0.35, 12, 0.35f, random);
    return out;
}

}  // namespace art
