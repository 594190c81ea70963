/*
 * Turns a table of named recipes into finished sound clips. Make finds the recipe, seeds a
 * generator from the synth's seed and the clip's name, renders the raw signal and then cleans and
 * levels it; MakeAll does this for the whole table. Since no generator is shared between clips,
 * they can be made alone or in a different order with the same result. Names and MakeAll read the
 * same table, so a new row reaches both.
 */
#include "art/sounds/SoundSynth.h"

#include <stdexcept>
#include <string>

#ifndef BW_SYNTH_SOURCE_KEY
// Used when the build defines no key; the key then varies with seed and sample rate alone.
#define BW_SYNTH_SOURCE_KEY "unknown"
#endif

#include "art/sounds/recipes/BurpSynth.h"
#include "art/sounds/recipes/ChimeSynth.h"
#include "art/sounds/recipes/CreakSynth.h"
#include "art/sounds/recipes/EatSynth.h"
#include "art/sounds/recipes/FartSynth.h"
#include "art/sounds/recipes/ImpactSynth.h"
#include "art/sounds/recipes/SplashSynth.h"
#include "art/sounds/recipes/WhooshSynth.h"
#include "platform/audio/synth/SynthRandom.h"

namespace art {
namespace {

// One row per clip. `make` gets a generator prepared for that clip and the sample rate; its
// overall loudness does not matter, because Make scales the result to `peak`.
struct Recipe {
    const char* name;
    bw::SynthSignal (*make)(bw::SynthRandom&, int);
    float peak;  // loudest sample of the finished clip
};

// Levels: the body sounds and the splash near full scale; steps and clicks, which repeat
// often, softer.
const Recipe Recipes[] = {
    {"fart_wet", FartSynth::Wet, 0.9f},
    {"fart_squeaky", FartSynth::Squeaky, 0.85f},
    {"fart_long", FartSynth::Long, 0.9f},
    {"fart_short", FartSynth::Short, 0.9f},
    {"fart_deep", FartSynth::Deep, 0.9f},
    {"burp_1", BurpSynth::Low, 0.9f},
    {"burp_2", BurpSynth::Quick, 0.9f},
    {"eat_1", EatSynth::Crunch, 0.85f},
    {"eat_2", EatSynth::Munch, 0.85f},
    {"eat_3", EatSynth::Chomp, 0.85f},
    {"splash", SplashSynth::Splash, 0.9f},
    {"step", ImpactSynth::Steps, 0.7f},
    {"diamond_tick", ChimeSynth::Tick, 0.6f},
    {"diamond_crumble", ChimeSynth::Crumble, 0.75f},
    {"diamond_whoosh", WhooshSynth::Whoosh, 0.75f},
    {"key", ChimeSynth::Keys, 0.7f},
    {"chest_fall", ImpactSynth::ChestFall, 0.9f},
    {"chest_open", CreakSynth::ChestOpen, 0.8f},
    {"chest_open_small", CreakSynth::SmallChestOpen, 0.75f},
    {"chest_show", ChimeSynth::Pop, 0.7f},
    {"panel_show", WhooshSynth::Swish, 0.6f},
    {"flash", ChimeSynth::Flash, 0.75f},
    {"click", ImpactSynth::Click, 0.6f},
};

// 64-bit FNV-1a. Unlike std::hash, its values do not depend on the standard library, so a name
// keeps its sound across platforms. The cast to unsigned char keeps bytes above 127 from being
// sign-extended into the upper bits.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace

// A rate of exactly 8000 is accepted; lower, zero and negative rates throw.
SoundSynth::SoundSynth(std::uint64_t seed, int sampleRate) : _seed(seed), _sampleRate(sampleRate) {
    if (sampleRate < 8000) throw std::invalid_argument("Sounds need a sample rate of at least 8000");
}

// The list is built on the first call, and the reference stays valid until the program ends.
const std::vector<std::string>& SoundSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Recipe& recipe : Recipes)
            list.emplace_back(recipe.name);
        return list;
    }();
    return names;
}

std::shared_ptr<bw::SoundClip> SoundSynth::Make(std::string_view name) const {
    for (const Recipe& recipe : Recipes) {
        if (name != recipe.name) continue;
        // Mixing in the name gives each clip its own random stream, so adding or reordering rows
        // leaves the other clips unchanged.
        bw::SynthRandom random(_seed ^ HashName(name));
        // Warm the generator so nearby seeds give unrelated sounds.
        for (int i = 0; i < 4; ++i)
            random.Next();
        bw::SynthSignal signal = recipe.make(random, _sampleRate);
        // The order matters: removing the offset after the fade would lift the silent edges off
        // zero and make them click, and levelling comes last so that the peak holds for the
        // finished samples.
        signal.RemoveDc();
        signal.FadeEdges(0.001, 0.004);
        signal.Normalize(recipe.peak);
        return std::move(signal).ToClip(std::string(name));
    }
    throw std::invalid_argument("No sound recipe named \"" + std::string(name) + "\"");
}

// With no code key from the build, seed 1 and rate 44100 give
// "sounds;code=unknown;seed=1;rate=44100". A change to this format makes existing bakes fail the
// key comparison in BakedSounds.
std::string SoundSynth::Key() const {
    // Appended piece by piece: GCC 12 sees an out-of-bounds copy in the chained operator+.
    std::string key = "sounds;code=";
    key += BW_SYNTH_SOURCE_KEY;
    key += ";seed=";
    key += std::to_string(_seed);
    key += ";rate=";
    key += std::to_string(_sampleRate);
    return key;
}

bw::SoundBank SoundSynth::MakeAll() const {
    bw::SoundBank bank;
    for (const Recipe& recipe : Recipes)
        bank.Add(Make(recipe.name));
    return bank;
}

}  // namespace art
