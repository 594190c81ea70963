#pragma once
// Burps: a low, rough voiced tone (irregular glottal pulses with a creaky alternation) shaped
// by vowel-like resonances that open and close as the burp goes.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class BurpSynth {
  public:
    // A long, low, open "ouaarp".
    static SynthSignal Low(SynthRandom& random, int sampleRate);
    // A quicker, higher, creakier one.
    static SynthSignal Quick(SynthRandom& random, int sampleRate);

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
    static SynthSignal Render(const Shape& shape, SynthRandom& random, int sampleRate);
};

}  // namespace bw
