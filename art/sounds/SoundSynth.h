#pragma once
// Makes the game's sounds from code, so it ships no sound files. The same seed always gives
// the same samples, and each clip depends only on the seed and its own name.
//
//     bw::SoundBank sounds = bw::SoundSynth(seed).MakeAll();
//     controller.fart = sounds.WithPrefix("fart_");
//     stepSound.step = sounds.Get("step");
//
// Clips: "fart_wet", "fart_squeaky", "fart_long", "fart_short", "fart_deep", "burp_1",
// "burp_2", "eat_1", "eat_2", "eat_3", "splash", "step", "diamond_tick", "diamond_crumble",
// "diamond_whoosh", "key", "chest_fall", "chest_open", "chest_open_small", "chest_show",
// "panel_show", "flash", "click".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundClip.h"

namespace art {

class SoundSynth {
  public:
    explicit SoundSynth(std::uint64_t seed = 1, int sampleRate = bw::SoundClip::DefaultSampleRate);

    // The names of every clip it makes, in the order MakeAll adds them.
    static const std::vector<std::string>& Names();
    // Throws std::invalid_argument for a name it has no recipe for.
    std::shared_ptr<bw::SoundClip> Make(std::string_view name) const;
    bw::SoundBank MakeAll() const;

    std::uint64_t Seed() const { return _seed; }
    int SampleRate() const { return _sampleRate; }
    // What the clips depend on: a fingerprint of the synthesis code (of its sources, taken by
    // the build), the seed and the sample rate. Sounds made ahead under this key are the ones
    // this synth would make.
    std::string Key() const;

  private:
    std::uint64_t _seed;
    int _sampleRate;
};

}  // namespace art
