#pragma once
// Bright struck sounds: the diamond tick, diamonds crumbling, a bunch of keys, sparkles, the
// flash's shimmer and a bouncy pop.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class ChimeSynth {
  public:
    static SynthSignal Tick(SynthRandom& random, int sampleRate);
    static SynthSignal Crumble(SynthRandom& random, int sampleRate);
    static SynthSignal Keys(SynthRandom& random, int sampleRate);
    static SynthSignal Flash(SynthRandom& random, int sampleRate);
    // A soft upward "bloop" with a little glitter, for something appearing.
    static SynthSignal Pop(SynthRandom& random, int sampleRate);

    // A small metal or glass hit: inharmonic partials of a struck bar.
    static void AddMetalHit(SynthSignal& out, double at, double frequency, float level, double decay);
    // `count` tiny high pings spread over `length` seconds from `at`.
    static void AddSparkle(SynthSignal& out, double at, double length, int count, float level,
                           SynthRandom& random);
};

}  // namespace bw
