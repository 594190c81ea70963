#pragma once
// A body hitting water: a broad impact, a wash of noise whose brightness falls as the water
// settles, and droplets (small bubbles whose pitch rises as they close).

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class SplashSynth {
  public:
    static SynthSignal Splash(SynthRandom& random, int sampleRate);
};

}  // namespace bw
