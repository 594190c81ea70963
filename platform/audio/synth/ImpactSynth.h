#pragma once
// Knocks and thuds: soft footsteps, a wooden chest landing, a button click.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class ImpactSynth {
  public:
    // Two soft footfalls over half a second, played again and again while a character runs.
    static SynthSignal Steps(SynthRandom& random, int sampleRate);
    // A heavy wooden box landing, with a small bounce.
    static SynthSignal ChestFall(SynthRandom& random, int sampleRate);
    // A short, crisp button click.
    static SynthSignal Click(SynthRandom& random, int sampleRate);

    // One footfall at `at`, at `level`.
    static void AddFootfall(SynthSignal& out, double at, float level, SynthRandom& random);
    // A knock on wood: a thud and the box's ringing modes.
    static void AddWoodKnock(SynthSignal& out, double at, float level, SynthRandom& random);
};

}  // namespace bw
