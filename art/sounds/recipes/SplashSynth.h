#pragma once
// A body hitting water: a broad impact, a wash of noise whose brightness falls as the water
// settles, and droplets (small bubbles whose pitch rises as they close).

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class SplashSynth {
  public:
    static bw::SynthSignal Splash(bw::SynthRandom& random, int sampleRate);
};

}  // namespace art
