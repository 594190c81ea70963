#pragma once
// Eating: bites made of noisy bursts. A crunch is a quick shower of bright cracks over a dull
// jaw thump; a munch is softer and wetter, with lip smacks.

#include "platform/audio/synth/SynthSignal.h"

namespace bw {

class SynthRandom;

class EatSynth {
  public:
    // Three crisp crunches.
    static SynthSignal Crunch(SynthRandom& random, int sampleRate);
    // Two soft, wet munches.
    static SynthSignal Munch(SynthRandom& random, int sampleRate);
    // One big bite and a small one.
    static SynthSignal Chomp(SynthRandom& random, int sampleRate);

    struct Bite {
        double at;           // seconds
        double length;       // seconds of cracking
        int cracks;          // bursts in the bite
        float brightHz;      // centre of the cracks' band
        float crackSeconds;  // longest single crack
        float thump;         // level of the jaw thump
        float smack;         // level of a wet lip smack
    };
    static void AddBite(SynthSignal& out, const Bite& bite, SynthRandom& random);
};

}  // namespace bw
