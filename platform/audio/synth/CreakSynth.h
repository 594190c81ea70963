#pragma once
// A lid opening: the creak of a hinge (stick-slip pulses ringing the wood), then a sparkle of
// what is inside.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class CreakSynth {
  public:
    static SynthSignal ChestOpen(SynthRandom& random, int sampleRate);
    // The small chests of the chest room: a quicker creak and a smaller sparkle.
    static SynthSignal SmallChestOpen(SynthRandom& random, int sampleRate);

    static void AddCreak(SynthSignal& out, double at, double length, float level, SynthRandom& random);
};

}  // namespace bw
