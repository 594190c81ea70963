#pragma once
// Air moving past: noise through a band whose centre sweeps up and back as the level swells.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class WhooshSynth {
  public:
    // Diamonds flying across the screen.
    static bw::SynthSignal Whoosh(bw::SynthRandom& random, int sampleRate);
    // A panel sliding in: shorter and rising.
    static bw::SynthSignal Swish(bw::SynthRandom& random, int sampleRate);

    static bw::SynthSignal Render(double duration, double lowHz, double highHz, double peakAt,
                                  bw::SynthRandom& random, int sampleRate);
};

}  // namespace art
