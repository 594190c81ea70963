/*
 * Builds eating sounds from one or more bites laid into a single signal. Each recipe fills a Bite
 * with numbers, some fixed and some random, and hands it to AddBite. That renders the cracks in a
 * buffer of their own, filters and mixes them, then adds the optional thump and smack straight to
 * the output.
 */
#include "art/sounds/recipes/EatSynth.h"

#include <cmath>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {

void EatSynth::AddBite(bw::SynthSignal& out, const Bite& bite, bw::SynthRandom& random) {
    const int rate = out.Rate();
    // The extra 0.05 s leaves room for cracks that start near the end of the bite to finish.
    bw::SynthSignal cracks(bite.length + 0.05, rate);
    for (int k = 0; k < bite.cracks; ++k) {
        // Most cracks come early in the bite.
        const double at = bite.length * std::pow(random.Unit(), 1.8);
        // A few loud cracks among many small ones.
        const float level = static_cast<float>(std::pow(random.Unit(), 2.5) * (1.0 - 0.6 * at / bite.length));
        const double length = random.Range(0.0003f, bite.crackSeconds);
        cracks.AddNoiseBurst(at, level, 0.0002, length, random);
    }
    bw::Biquad band;
    band.BandPass(bite.brightHz, 0.9, rate);
    bw::Biquad presence;
    presence.HighPass(900, 0.7, rate);
    for (std::size_t i = 0; i < cracks.Size(); ++i)
        cracks[i] = presence.Process(band.Process(cracks[i]));
    out.Mix(cracks, bite.at, 1.0f);

    // At zero the layer is skipped whole and draws no random numbers, so switching it on also
    // shifts every later draw.
    if (bite.thump > 0) {
        bw::Biquad dull;
        dull.LowPass(260, 0.9, rate);
        out.AddNoiseBurst(bite.at, bite.thump * 6.0f, 0.003, 0.02, random, &dull);
        out.AddPing(bite.at, random.Range(110.0f, 150.0f), bite.thump * 0.35f, 0.018, 0.7);
    }
    if (bite.smack > 0) {
        // The smack falls in the later half of the bite, and its ping and wet noise share this one
        // start time.
        const double at = bite.at + bite.length * random.Range(0.5f, 0.9f);
        out.AddPing(at, random.Range(380.0f, 620.0f), bite.smack, random.Range(0.006f, 0.01f), 0.75);
        bw::Biquad wet;
        wet.BandPass(random.Range(900.0f, 1400.0f), 1.2, rate);
        out.AddNoiseBurst(at, bite.smack * 2.5f, 0.001, 0.012, random, &wet);
    }
}

bw::SynthSignal EatSynth::Crunch(bw::SynthRandom& random, int rate) {
    // The latest bite starts by 0.295 s and its crack buffer lasts at most 0.15 s, so it ends by
    // 0.445 s and fits in 0.45 s.
    bw::SynthSignal out(0.45, rate);
    const double starts[] = {0.0, 0.14, 0.28};
    for (double start : starts) {
        // A braced list is evaluated from left to right, so the random draws happen in the order
        // of the fields.
        Bite bite{start + random.Range(0.0f, 0.015f),
                  random.Range(0.07f, 0.1f),
                  random.Int(30, 45),
                  random.Range(2200.0f, 3400.0f),
                  0.0025f,
                  0.5f,
                  0.0f};
        AddBite(out, bite, random);
    }
    return out;
}

bw::SynthSignal EatSynth::Munch(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.5, rate);
    const double starts[] = {0.0, 0.22};
    for (double start : starts) {
        Bite bite{start + random.Range(0.0f, 0.02f),
                  random.Range(0.12f, 0.16f),
                  random.Int(18, 28),
                  random.Range(900.0f, 1400.0f),
                  0.006f,
                  0.8f,
                  0.35f};
        AddBite(out, bite, random);
    }
    return out;
}

bw::SynthSignal EatSynth::Chomp(bw::SynthRandom& random, int rate) {
    bw::SynthSignal out(0.38, rate);
    // This bite's crack buffer lasts 0.16 s, so it is over before the second bite starts at 0.17
    // s.
    AddBite(out, Bite{0.0, 0.11, random.Int(45, 60), random.Range(1800.0f, 2600.0f), 0.003f, 0.7f, 0.15f},
            random);
    AddBite(out, Bite{0.17, 0.07, random.Int(25, 35), random.Range(2600.0f, 3600.0f), 0.002f, 0.3f, 0.0f},
            random);
    return out;
}

}  // namespace art
