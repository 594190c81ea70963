#pragma once
// Burps: a low, rough voiced tone (irregular glottal pulses with a creaky alternation) shaped
// by vowel-like resonances that open and close as the burp goes.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class BurpSynth {
  public:
    // A long, low, open "ouaarp".
    static bw::SynthSignal Low(bw::SynthRandom& random, int sampleRate);
    // A quicker, higher, creakier one.
    static bw::SynthSignal Quick(bw::SynthRandom& random, int sampleRate);

    struct Shape {
        double duration;
        float startHz, peakHz, endHz;  // pitch contour
        float jitter, shimmer;         // cycle-to-cycle roughness
        float creak;                   // every other pulse weaker: a subharmonic rasp
        float formant1From, formant1To;
        float formant2From, formant2To;
        float formant3;
        float breath;
    };
    static bw::SynthSignal Render(const Shape& shape, bw::SynthRandom& random, int sampleRate);
};

}  // namespace art
