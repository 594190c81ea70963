/*
 * Moves synthesised clips into a bake file as raw float samples and back into a sound bank. Both
 * directions walk SoundSynth::Names, so each clip is stored and found under its own name. Reading
 * gives nullopt for a different key, a missing clip or a blob that is not whole floats, so a
 * caller never gets a partly filled bank.
 */
#include "art/sounds/SoundBake.h"

#include <bit>
#include <cstring>

namespace art {

// The samples are stored as the machine keeps floats; bakes are made where they are used.
static_assert(std::endian::native == std::endian::little, "sound bakes are little-endian floats");

void BakeSounds(const SoundSynth& synth, bw::BakeFile::Writer& out) {
    for (const std::string& name : SoundSynth::Names()) {
        const std::shared_ptr<bw::SoundClip> clip = synth.Make(name);
        out.Add(name, std::as_bytes(std::span<const float>(clip->Samples())));
    }
}

std::optional<bw::SoundBank> BakedSounds(const SoundSynth& synth, const bw::BakeFile& baked) {
    // The file holds no sample rate of its own; the rate given to the clips below is right because
    // it is part of this key.
    if (baked.Key() != synth.Key()) return std::nullopt;
    bw::SoundBank bank;
    for (const std::string& name : SoundSynth::Names()) {
        if (!baked.Has(name)) return std::nullopt;
        const std::span<const std::byte> bytes = baked.Find(name);
        if (bytes.size() % sizeof(float) != 0) return std::nullopt;
        std::vector<float> samples(bytes.size() / sizeof(float));
        // Copied, not cast, since the bytes need not be aligned for floats.
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        bank.Add(std::make_shared<bw::SoundClip>(name, std::move(samples), synth.SampleRate()));
    }
    return bank;
}

}  // namespace art
