/*
 * Builds knocks and thuds by adding short decaying pings and filtered noise bursts directly to an
 * output signal. AddFootfall and AddWoodKnock each lay down one hit at a given time and level, and
 * Steps and ChestFall repeat them with varied timing and strength. Click is built from its own
 * layers.
 */
#include "art/sounds/recipes/ImpactSynth.h"

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {

void ImpactSynth::AddFootfall(bw::SynthSignal& out, double at, float level, bw::SynthRandom& random) {
    // The heel: a low, quickly falling thump.
    out.AddPing(at, random.Range(85.0f, 105.0f), level, 0.028, 0.6);
    // The sole on the ground: dull noise, and a little grit.
    bw::Biquad dull;
    // The filters are made anew for each footfall, so no ringing carries over from one step to the
    // next.
    dull.LowPass(random.Range(500.0f, 700.0f), 0.8, out.Rate());
    out.AddNoiseBurst(at, level * 2.2f, 0.002, 0.016, random, &dull);
    bw::Biquad grit;
    grit.BandPass(random.Range(2500.0f, 3500.0f), 0.8, out.Rate());
    out.AddNoiseBurst(at + 0.004, level * 0.25f, 0.001, 0.008, random, &grit);
}

void ImpactSynth::AddWoodKnock(bw::SynthSignal& out, double at, float level, bw::SynthRandom& random) {
    out.AddPing(at, random.Range(60.0f, 70.0f), level, 0.09, 0.6);
    bw::Biquad dull;
    dull.LowPass(450, 0.9, out.Rate());
    out.AddNoiseBurst(at, level * 2.5f, 0.001, 0.03, random, &dull);
    // Ringing modes of the planks.
    const float modes[] = {185.0f, 410.0f, 770.0f, 1260.0f};
    const float levels[] = {0.5f, 0.35f, 0.22f, 0.12f};
    const float decays[] = {0.12f, 0.09f, 0.06f, 0.04f};
    for (int m = 0; m < 4; ++m) {
        // Each mode is detuned by up to 5% on its own, so repeated knocks differ slightly; higher
        // modes are quieter and die sooner.
        out.AddPing(at, modes[m] * random.Range(0.95f, 1.05f), level * levels[m], decays[m]);
    }
}

bw::SynthSignal ImpactSynth::Steps(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.5, rate);
    AddFootfall(out, 0.01, 1.0f, random);
    // About 0.25 s after the first step. Looped at 0.5 s, the next first step comes at 0.51 s, so
    // the beat stays even; changing the length alone would make it limp.
    AddFootfall(out, 0.26 + random.Range(-0.01f, 0.01f), random.Range(0.8f, 0.95f), random);
    return out;
}

bw::SynthSignal ImpactSynth::ChestFall(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.75, rate);
    AddWoodKnock(out, 0.0, 1.0f, random);
    // The bounces come closer together, and each has about a third of the strength of the one
    // before.
    AddWoodKnock(out, random.Range(0.16f, 0.2f), 0.35f, random);
    AddWoodKnock(out, random.Range(0.29f, 0.32f), 0.12f, random);
    return out;
}

bw::SynthSignal ImpactSynth::Click(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.05, rate);
    out.AddPing(0.0, random.Range(1300.0f, 1500.0f), 0.8f, 0.005);
    out.AddPing(0.0, random.Range(2900.0f, 3200.0f), 0.4f, 0.0025);
    bw::Biquad bright;
    bright.HighPass(2000, 0.7, rate);
    out.AddNoiseBurst(0.0, 0.6f, 0.0003, 0.0015, random, &bright);
    return out;
}

}  // namespace art
