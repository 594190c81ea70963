// Sounds made ahead of time: the baked bank is sample for sample what the synthesis makes, and
// it is used only by a synthesis of the same key (the same code, seed and sample rate).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/sounds/SoundBake.h"

namespace {

TEST(SoundBakeTest, TheBakedBankIsWhatTheSynthesisMakesAndOnlyForItsOwnKey) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("bw-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bake");
    const art::SoundSynth synth(3);
    bw::BakeFile::Writer out;
    art::BakeSounds(synth, out);
    out.Save(path, synth.Key());

    const auto baked = bw::BakeFile::Open(path, synth.Key());
    ASSERT_TRUE(baked);
    const auto bank = art::BakedSounds(synth, *baked);
    ASSERT_TRUE(bank);
    const bw::SoundBank made = synth.MakeAll();
    ASSERT_EQ(bank->Size(), made.Size());
    for (const auto& clip : made.Clips()) {
        const auto read = bank->Find(clip->Name());
        ASSERT_TRUE(read) << clip->Name();
        EXPECT_EQ(read->Samples(), clip->Samples()) << clip->Name();
        EXPECT_EQ(read->SampleRate(), clip->SampleRate());
    }

    // Another seed or rate has another key: the bake is not theirs.
    EXPECT_NE(art::SoundSynth(4).Key(), synth.Key());
    EXPECT_NE(art::SoundSynth(3, 22050).Key(), synth.Key());
    EXPECT_FALSE(bw::BakeFile::Open(path, art::SoundSynth(4).Key()));
    EXPECT_FALSE(art::BakedSounds(art::SoundSynth(4), *baked));
    std::filesystem::remove(path);
}

}  // namespace
