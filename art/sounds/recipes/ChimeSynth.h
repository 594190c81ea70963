#pragma once
// Bright struck sounds: the diamond tick, diamonds crumbling, a bunch of keys, sparkles, the
// flash's shimmer and a bouncy pop.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class ChimeSynth {
  public:
    static bw::SynthSignal Tick(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Crumble(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Keys(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Flash(bw::SynthRandom& random, int sampleRate);
    // A soft upward "bloop" with a little glitter, for something appearing.
    static bw::SynthSignal Pop(bw::SynthRandom& random, int sampleRate);

    // A small metal or glass hit: inharmonic partials of a struck bar.
    static void AddMetalHit(bw::SynthSignal& out, double at, double frequency, float level, double decay);
    // `count` tiny high pings spread over `length` seconds from `at`.
    static void AddSparkle(bw::SynthSignal& out, double at, double length, int count, float level,
                           bw::SynthRandom& random);
};

}  // namespace art
