#pragma once
// Knocks and thuds: soft footsteps, a wooden chest landing, a button click.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class ImpactSynth {
  public:
    // Two soft footfalls over half a second, played again and again while a character runs.
    static bw::SynthSignal Steps(bw::SynthRandom& random, int sampleRate);
    // A heavy wooden box landing, with a small bounce.
    static bw::SynthSignal ChestFall(bw::SynthRandom& random, int sampleRate);
    // A short, crisp button click.
    static bw::SynthSignal Click(bw::SynthRandom& random, int sampleRate);

    // One footfall at `at`, at `level`.
    static void AddFootfall(bw::SynthSignal& out, double at, float level, bw::SynthRandom& random);
    // A knock on wood: a thud and the box's ringing modes.
    static void AddWoodKnock(bw::SynthSignal& out, double at, float level, bw::SynthRandom& random);
};

}  // namespace art
