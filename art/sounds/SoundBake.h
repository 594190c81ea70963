#pragma once
// The synthesised sounds in a bake file (made at build time, see BakeFile), so that the game
// starts without synthesising them: one blob of raw samples per clip, under the key of the
// synthesis that made them.

#include <optional>

#include "art/sounds/SoundSynth.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/BakeFile.h"

namespace art {

// Every clip of `synth`, made and put in `out`.
void BakeSounds(const SoundSynth& synth, bw::BakeFile::Writer& out);
// The bank `synth` would make, from a bake file of its key; nullopt when the file lacks a clip.
std::optional<bw::SoundBank> BakedSounds(const SoundSynth& synth, const bw::BakeFile& baked);

}  // namespace art
