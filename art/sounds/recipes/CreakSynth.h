#pragma once
// A lid opening: the creak of a hinge (stick-slip pulses ringing the wood), then a sparkle of
// what is inside.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class CreakSynth {
  public:
    static bw::SynthSignal ChestOpen(bw::SynthRandom& random, int sampleRate);
    // The small chests of the chest room: a quicker creak and a smaller sparkle.
    static bw::SynthSignal SmallChestOpen(bw::SynthRandom& random, int sampleRate);

    static void AddCreak(bw::SynthSignal& out, double at, double length, float level,
                         bw::SynthRandom& random);
};

}  // namespace art
