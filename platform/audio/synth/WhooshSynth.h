#pragma once
// Air moving past: noise through a band whose centre sweeps up and back as the level swells.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class WhooshSynth {
  public:
    // Diamonds flying across the screen.
    static SynthSignal Whoosh(SynthRandom& random, int sampleRate);
    // A panel sliding in: shorter and rising.
    static SynthSignal Swish(SynthRandom& random, int sampleRate);

    static SynthSignal Render(double duration, double lowHz, double highHz, double peakAt,
                              SynthRandom& random, int sampleRate);
};

}  // namespace bw
