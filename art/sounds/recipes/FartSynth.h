#pragma once
// Farts: a flapping valve (an irregular low pulse train whose rate glides and wobbles) pushed
// through a soft resonant body, with turbulent air, and for the wet ones bubbly pops and a
// flow that breaks up.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class FartSynth {
  public:
    static bw::SynthSignal Wet(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Squeaky(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Long(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Short(bw::SynthRandom& random, int sampleRate);
    static bw::SynthSignal Deep(bw::SynthRandom& random, int sampleRate);

    struct Shape {
        double duration;
        float startHz, endHz;         // pulse rate at the start and the end
        float wobbleHz, wobbleDepth;  // a regular wobble of the rate (relative depth)
        float wander;                 // slow random drift of rate and level (relative)
        float jitter;                 // cycle-to-cycle period randomness (relative)
        float shimmer;                // cycle-to-cycle level randomness (relative)
        float openness;               // the part of each cycle the valve is open
        float breath;                 // turbulent air, relative to the buzz
        float popsPerSecond;          // wet bubbles
        float bodyHz, bodyQ;          // the resonant low-pass that gives the buzz its colour
        float sputterFrom;            // from this part of the duration on the flow breaks up
        double attack, release;       // seconds
        float drive;                  // saturation of the result
    };
    static bw::SynthSignal Render(const Shape& shape, bw::SynthRandom& random, int sampleRate);
};

}  // namespace art
