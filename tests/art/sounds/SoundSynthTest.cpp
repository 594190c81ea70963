// The synthesised sounds: the whole set is there, made the same way for a seed, at sane levels
// and lengths, and with the character its name promises (low body sounds, bright chimes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "art/sounds/SoundSynth.h"
#include "platform/core/Random.h"

namespace {

struct Levels {
    float peak = 0;
    double rms = 0;
    // A rough centre of the spectrum: the frequency whose sine has the clip's ratio of
    // slope to level.
    double brightnessHz = 0;
};

Levels Measure(const bw::SoundClip& clip) {
    Levels levels;
    double energy = 0;
    double slope = 0;
    const auto& s = clip.Samples();
    for (std::size_t i = 0; i < s.size(); ++i) {
        levels.peak = std::max(levels.peak, std::abs(s[i]));
        energy += static_cast<double>(s[i]) * s[i];
        if (i > 0) slope += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    levels.rms = std::sqrt(energy / static_cast<double>(s.size()));
    const double ratio = std::sqrt(slope / energy) / 2.0;
    levels.brightnessHz = clip.SampleRate() / std::numbers::pi * std::asin(std::min(1.0, ratio));
    return levels;
}

class SoundSynthTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { bank = new bw::SoundBank(art::SoundSynth(7).MakeAll()); }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    static bw::SoundBank* bank;
};

bw::SoundBank* SoundSynthTest::bank = nullptr;

TEST_F(SoundSynthTest, MakesTheWholeSetByName) {
    const std::vector<std::string> expected = {
        "fart_wet",       "fart_squeaky", "fart_long",  "fart_short", "burp_1",           "burp_2",
        "eat_1",          "eat_2",        "splash",     "step",       "diamond_tick",     "diamond_crumble",
        "diamond_whoosh", "key",          "chest_fall", "chest_open", "chest_open_small", "chest_show",
        "panel_show",     "flash",        "click"};
    for (const auto& name : expected)
        EXPECT_NE(bank->Find(name), nullptr) << name;
    EXPECT_EQ(bank->Size(), art::SoundSynth::Names().size());
    EXPECT_GE(bank->WithPrefix("fart_").size(), 4u);
    EXPECT_GE(bank->WithPrefix("burp_").size(), 2u);
    EXPECT_GE(bank->WithPrefix("eat_").size(), 2u);
    for (const auto& clip : bank->Clips())
        EXPECT_EQ(clip->SampleRate(), 44100);

    EXPECT_EQ(bank->Find("no_such_sound"), nullptr);
    EXPECT_THROW(bank->Get("no_such_sound"), std::out_of_range);
    EXPECT_THROW(art::SoundSynth(7).Make("no_such_sound"), std::invalid_argument);
}

TEST_F(SoundSynthTest, SameSeedSameSoundsOtherSeedOtherSounds) {
    const art::SoundSynth again(7);
    const art::SoundSynth other(8);
    for (const auto& clip : bank->Clips()) {
        SCOPED_TRACE(clip->Name());
        EXPECT_EQ(again.Make(clip->Name())->Samples(), clip->Samples());
        EXPECT_NE(other.Make(clip->Name())->Samples(), clip->Samples());
    }
    // No two clips of the set are the same sound.
    std::set<std::vector<float>> distinct;
    for (const auto& clip : bank->Clips())
        distinct.insert(clip->Samples());
    EXPECT_EQ(distinct.size(), bank->Size());
}

TEST_F(SoundSynthTest, MakingSoundsLeavesTheGamesRandomAlone) {
    bw::Random::Seed(42);
    const float first = bw::Random::Value();
    bw::Random::Seed(42);
    art::SoundSynth(3).Make("splash");
    EXPECT_EQ(bw::Random::Value(), first);
}

TEST_F(SoundSynthTest, LevelsAndLengthsAreSane) {
    for (const auto& clip : bank->Clips()) {
        SCOPED_TRACE(clip->Name());
        for (float s : clip->Samples())
            ASSERT_TRUE(std::isfinite(s));
        const Levels levels = Measure(*clip);
        EXPECT_LE(levels.peak, 1.0f);
        EXPECT_GE(levels.peak, 0.5f);
        EXPECT_GT(levels.rms, 0.03);
        EXPECT_GE(clip->Length(), 0.03);
        EXPECT_LE(clip->Length(), 2.5);
        // No click at either end.
        EXPECT_LT(std::abs(clip->Samples().front()), 0.01f);
        EXPECT_LT(std::abs(clip->Samples().back()), 0.01f);
    }
    const auto step = bank->Get("step");
    EXPECT_GE(step->Length(), 0.4);
    EXPECT_LE(step->Length(), 0.6);
    EXPECT_LE(bank->Get("diamond_tick")->Length(), 0.2);
    EXPECT_LE(bank->Get("click")->Length(), 0.1);
    EXPECT_GE(bank->Get("fart_long")->Length(), 1.5);
    EXPECT_LE(bank->Get("fart_short")->Length(), 0.5);
}

TEST_F(SoundSynthTest, BodySoundsAreLowAndChimesBright) {
    for (const char* name :
         {"fart_wet", "fart_long", "fart_short", "fart_deep", "burp_1", "burp_2", "step", "chest_fall"}) {
        EXPECT_LT(Measure(*bank->Get(name)).brightnessHz, 1200.0) << name;
    }
    for (const char* name : {"diamond_tick", "diamond_crumble", "key", "flash", "click", "eat_1"}) {
        EXPECT_GT(Measure(*bank->Get(name)).brightnessHz, 2000.0) << name;
    }
    // The squeaky one is pitched higher than the deep one.
    EXPECT_GT(Measure(*bank->Get("fart_squeaky")).brightnessHz,
              1.5 * Measure(*bank->Get("fart_deep")).brightnessHz);
}

TEST_F(SoundSynthTest, FartsBuzzIrregularlyNotLikeABeep) {
    // A beep repeats the same cycle: its signal matches itself one period later almost exactly.
    // A fart's flapping is irregular: the best match over the buzz's range of periods is poor.
    for (const auto& clip : bank->WithPrefix("fart_")) {
        SCOPED_TRACE(clip->Name());
        const auto& s = clip->Samples();
        const std::size_t from = s.size() / 4;
        const std::size_t to = s.size() / 2;
        double best = 0;
        for (int lag = 44100 / 500; lag <= 44100 / 40; ++lag) {
            double cross = 0, a = 0, b = 0;
            for (std::size_t i = from; i < to; ++i) {
                cross += static_cast<double>(s[i]) * s[i + lag];
                a += static_cast<double>(s[i]) * s[i];
                b += static_cast<double>(s[i + lag]) * s[i + lag];
            }
            best = std::max(best, cross / std::sqrt(a * b));
        }
        EXPECT_LT(best, 0.95);
        EXPECT_GT(best, 0.2);  // but it is a buzz, not plain noise
    }
}

}  // namespace
