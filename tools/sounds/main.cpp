// breezeway-sounds OUTDIR [--seed N]: writes every synthesised clip of the game to OUTDIR as
// <name>.wav (16-bit PCM mono), so the sounds can be listened to and compared between seeds.
// breezeway-sounds --bake FILE [--seed N]: writes them as a bake file that the game reads at
// start-up instead of synthesising them (the build makes one for the default seed).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "art/sounds/SoundBake.h"
#include "art/sounds/SoundSynth.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: breezeway-sounds OUTDIR [--seed N]\n       breezeway-sounds --bake FILE [--seed N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir;
    std::filesystem::path bakeFile;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size()) return Usage();
        } else if (arg == "--bake" && i + 1 < argc) {
            bakeFile = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (outDir.empty() && !arg.starts_with("-")) {
            outDir = arg;
        } else {
            return Usage();
        }
    }
    if (outDir.empty() == bakeFile.empty()) return Usage();

    try {
        if (!bakeFile.empty()) {
            const art::SoundSynth synth(seed);
            bw::BakeFile::Writer out;
            art::BakeSounds(synth, out);
            if (bakeFile.has_parent_path()) std::filesystem::create_directories(bakeFile.parent_path());
            out.Save(bakeFile, synth.Key());
            return 0;
        }
        std::filesystem::create_directories(outDir);
        const art::SoundSynth synth(seed);
        for (const std::string& name : art::SoundSynth::Names()) {
            const auto clip = synth.Make(name);
            const std::filesystem::path file = outDir / (name + ".wav");
            clip->SaveWav(file);
            std::printf("%-18s %5.2f s  %s\n", name.c_str(), clip->Length(), file.string().c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "breezeway-sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
