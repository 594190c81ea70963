// UI sound: the sound switch, the rotation over the sound players, and the clip lookups of
// the screens' sound classes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "package/core/AudioClipMap.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/audio/SoundClip.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Packages::Scripts::Runtime::Sound::AudioClipMap;
using Packages::Scripts::Runtime::Sound::AudioPlayerImpl;
using Packages::Scripts::Runtime::Sound::AudioSourceGetterImpl;

// A clip of `seconds` of silence.
std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds) {
    // At 1000 samples a second, 1.0 second becomes 1000 samples and 0.1 second 100.
    return std::make_shared<bw::SoundClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1000);
}

class AudioTest : public ::testing::Test {
  protected:
    // Members are built in this order: the environment comes before the scene, and the getter
    // needs the scene's audio controller.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    std::shared_ptr<AudioSourceGetterImpl> getter =
        std::make_shared<AudioSourceGetterImpl>(s.AudioController());
    // One second long, so it is still playing after a single frame and has ended after a run of
    // 1.1 seconds.
    std::shared_ptr<bw::SoundClip> tick = Clip("OneCrystalCounting", 1.0);
};

// The test relies on sound being off in a fresh environment, as it never sets the switch. The
// getter must not even be asked for a player, since asking would create one.
TEST_F(AudioTest, WithSoundOffNothingPlaysAndNoPlayerIsCreated) {
    AudioPlayerImpl player(getter);
    player.PlaySound(tick, 1.0f, false);
    player.PlaySound(tick, 1.0f, true);
    EXPECT_EQ(getter->SourceCount(), 0u);
    EXPECT_TRUE(s.AudioController().GetComponents<bw::SoundPlayer>().empty());
    EXPECT_TRUE(env.Audio().Starts().empty());
}

TEST_F(AudioTest, WithSoundOnEverySoundOverlapsOnOneSharedPlayerAtItsVolume) {
    ScreenPropertiesImpl().SetIsSound(true);
    AudioPlayerImpl player(getter);
    player.PlaySound(tick, 1.0f, false);
    player.PlaySound(tick, 0.25f, true);  // on top of all is not passed on
    s.Frame();
    ASSERT_EQ(env.Audio().Starts().size(), 2u);
    EXPECT_EQ(env.Audio().Starts()[0].volume, 1.0f);
    EXPECT_EQ(env.Audio().Starts()[1].volume, 0.25f);
    EXPECT_EQ(env.Audio().Starts()[0].channel, env.Audio().Starts()[1].channel) << "one player";
    // Had the true of the second call reached the getter, the busy first player would have led to
    // a second one, as in the rotation test below.
    EXPECT_EQ(getter->SourceCount(), 1u);
    EXPECT_EQ(env.Audio().PlayingCount(), 2u) << "the second overlaps the first";

    // The switch is read on every call.
    ScreenPropertiesImpl().SetIsSound(false);
    player.PlaySound(tick, 1.0f, false);
    EXPECT_EQ(env.Audio().Starts().size(), 2u);
}

TEST_F(AudioTest, BusyPlayersAreTakenInRotationAndTheFirstComesTwiceAfterAWrap) {
    // Three players, all kept busy by a long clip.
    std::vector<bw::SoundPlayer*> players;
    for (int i = 0; i < 3; ++i) {
        // With true, a new player is made when the existing ones are all busy, so each must start
        // its clip before the next is requested.
        bw::SoundPlayer& p = getter->GetAudioSource(true);
        p.PlayOneShot(tick);
        players.push_back(&p);
    }
    ASSERT_EQ(getter->SourceCount(), 3u);
    ASSERT_NE(players[0], players[1]);

    std::vector<bw::SoundPlayer*> handed;
    handed.reserve(6);
    for (int i = 0; i < 6; ++i)
        handed.push_back(&getter->GetAudioSource(false));
    // With false and no idle player, the getter rotates without adding any. The fourth call wraps
    // round to the first player, the fifth hands it out once more, and only the sixth moves on to
    // the second.
    EXPECT_EQ(handed, (std::vector<bw::SoundPlayer*>{players[0], players[1], players[2], players[0],
                                                     players[0], players[1]}));
    EXPECT_EQ(getter->SourceCount(), 3u);

    // Once the clips have ended, the first idle player is handed out.
    s.RunFor(1.1);
    EXPECT_EQ(&getter->GetAudioSource(true), players[0]);
    players[0]->PlayOneShot(tick);
    // The first player is busy again, so the first idle one is the second. An idle player goes
    // before the rotation, which last gave out this same player.
    EXPECT_EQ(&getter->GetAudioSource(false), players[1]);
}

// The numbers matter: a value with no entry in the map is named by its number in the error text.
enum class Sound { Crumbled = 0, Fly = 1 };

TEST_F(AudioTest, AClipMapHandsOutTheClipOfEachValue) {
    const auto crumbled = Clip("Crumbled", 0.1);
    const auto fly = Clip("Fly", 0.1);
    const AudioClipMap<Sound> clips{{Sound::Crumbled, "Crumbled", crumbled}, {Sound::Fly, "Fly", fly}};
    EXPECT_EQ(clips.GetAudioClip(Sound::Crumbled), crumbled);
    EXPECT_EQ(clips.GetAudioClip(Sound::Fly), fly);
    EXPECT_TRUE(clips.Has(Sound::Fly));
}

using AudioDeathTest = AudioTest;

// Covers two ways of lacking a clip. An entry with a null clip is reported by its name, "Fly"; a
// value with no entry has no name to give, so its number, 1, appears instead.
TEST_F(AudioDeathTest, AValueWithoutAClipEndsTheGameNamingTheValue) {
    AudioClipMap<Sound> clips{{Sound::Crumbled, "Crumbled", Clip("Crumbled", 0.1)},
                              {Sound::Fly, "Fly", nullptr}};
    EXPECT_FALSE(clips.Has(Sound::Fly));
    // The dying call runs in a child process, so the test carries on afterwards. The expected text
    // is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(clips.GetAudioClip(Sound::Fly), "\\[error\\] Audio clip with name Fly does not exists");
    AudioClipMap<Sound> partial{{Sound::Crumbled, "Crumbled", Clip("Crumbled", 0.1)}};
    EXPECT_DEATH(partial.GetAudioClip(Sound::Fly), "\\[error\\] Audio clip with name 1 does not exists");
}

}  // namespace
