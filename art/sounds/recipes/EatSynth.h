#pragma once
// Eating: bites made of noisy bursts. A crunch is a quick shower of bright cracks over a dull
// jaw thump; a munch is softer and wetter, with lip smacks.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {
class SynthRandom;
}

namespace art {

class EatSynth {
  public:
    // Three crisp crunches.
    static bw::SynthSignal Crunch(bw::SynthRandom& random, int sampleRate);
    // Two soft, wet munches.
    static bw::SynthSignal Munch(bw::SynthRandom& random, int sampleRate);
    // One big bite and a small one.
    static bw::SynthSignal Chomp(bw::SynthRandom& random, int sampleRate);

    struct Bite {
        double at;           // seconds
        double length;       // seconds of cracking
        int cracks;          // bursts in the bite
        float brightHz;      // centre of the cracks' band
        float crackSeconds;  // longest single crack
        float thump;         // level of the jaw thump
        float smack;         // level of a wet lip smack
    };
    static void AddBite(bw::SynthSignal& out, const Bite& bite, bw::SynthRandom& random);
};

}  // namespace art
