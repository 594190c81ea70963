// The silent device on its own clock: exact voice lengths, loops, channels, the master gain.

#include <gtest/gtest.h>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/ScopedPlatform.h"
#include "tests/platform/audio/AudioTestClips.h"

namespace {

using bwtest::ToneClip;

// Tests move the clock by hand: the device reads `now` through the lambda, so a voice ends when a
// test says so and nothing waits for real time.
class SilentAudioDeviceTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so `now` holds 10 before the device whose clock
    // reads it exists. Starting above zero also leaves room to set the clock back.
    double now = 10.0;
    bw::SilentAudioDevice device{[this] { return now; }};
};

TEST_F(SilentAudioDeviceTest, VoiceLastsLengthOverPitch) {
    const auto channel = device.OpenChannel();
    // 0.8 seconds at pitch 4 last 0.8 / 4 = 0.2 seconds, so this voice runs from 10.0 to 10.2.
    const auto voice = device.Start(channel, ToneClip("c", 0.8), {0.5f, 4.0f, false});
    ASSERT_NE(voice, bw::AudioDevice::NoVoice);
    now = 10.199;
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(device.IsChannelPlaying(channel));
    // The end itself no longer counts as playing. No Update comes before these checks, so the
    // answer has to follow from the clock alone.
    now = 10.2;
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FALSE(device.IsChannelPlaying(channel));
}

TEST_F(SilentAudioDeviceTest, RecordsWhatWasStartedWithinRange) {
    const auto channel = device.OpenChannel();
    // Both starts lie outside the range in volume and pitch, one above and one below. The records
    // must show the limits, not the values passed in.
    device.Start(channel, ToneClip("loud", 0.1), {3.0f, 100.0f, false});
    device.Start(channel, ToneClip("quiet", 0.1), {-1.0f, 0.0f, true});
    ASSERT_EQ(device.Starts().size(), 2u);
    EXPECT_EQ(device.Starts()[0].clip, "loud");
    EXPECT_FLOAT_EQ(device.Starts()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(device.Starts()[0].pitch, bw::AudioDevice::MaxPitch);
    EXPECT_DOUBLE_EQ(device.Starts()[0].time, 10.0);
    EXPECT_FLOAT_EQ(device.Starts()[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(device.Starts()[1].pitch, bw::AudioDevice::MinPitch);
    EXPECT_TRUE(device.Starts()[1].loop);
    device.ClearStarts();
    EXPECT_TRUE(device.Starts().empty());
}

TEST_F(SilentAudioDeviceTest, ALongSessionKeepsOnlyTheLatestStarts) {
    const auto channel = device.OpenChannel();
    const auto clip = ToneClip("step", 0.01);
    // More than three times the limit, so old records have to be dropped repeatedly during the
    // run, and the extra 5 keep the total off a multiple of the limit.
    const std::size_t total = 3 * bw::SilentAudioDevice::MaxStartRecords + 5;
    for (std::size_t i = 0; i < total; ++i) {
        // Start number i happens at second i, so the recorded times tell below which starts were
        // kept.
        now = static_cast<double>(i);
        device.Start(channel, clip, {1.0f, 1.0f, false});
    }
    EXPECT_LE(device.Starts().size(), bw::SilentAudioDevice::MaxStartRecords);
    // The device may drop old records in blocks, but at least half the limit has to remain.
    EXPECT_GE(device.Starts().size(), bw::SilentAudioDevice::MaxStartRecords / 2);
    EXPECT_DOUBLE_EQ(device.Starts().back().time, static_cast<double>(total - 1))
        << "the newest start is kept";
    // Neighbours one second apart mean that records go only from the old end. The times are small
    // whole numbers, so comparing doubles exactly is fine.
    for (std::size_t i = 1; i < device.Starts().size(); ++i)
        ASSERT_EQ(device.Starts()[i].time, device.Starts()[i - 1].time + 1.0) << "in order, none missing";
}

TEST_F(SilentAudioDeviceTest, LoopsUntilStoppedAndChannelsAreIndependent) {
    const auto a = device.OpenChannel();
    const auto b = device.OpenChannel();
    const auto loop = device.Start(a, ToneClip("loop", 0.1), {1, 1, true});
    const auto once = device.Start(b, ToneClip("once", 0.1), {1, 1, false});
    // 1000 seconds are 10000 lengths of either clip: the one-shot is long over, and only the loop
    // flag keeps the other voice going.
    now += 1000;
    device.Update();
    EXPECT_TRUE(device.IsPlaying(loop));
    EXPECT_FALSE(device.IsPlaying(once));
    device.StopChannel(b);
    EXPECT_TRUE(device.IsChannelPlaying(a));
    device.CloseChannel(a);
    EXPECT_FALSE(device.IsPlaying(loop));
    // A closed channel starts nothing.
    EXPECT_EQ(device.Start(a, ToneClip("late", 0.1), {}), bw::AudioDevice::NoVoice);
}

TEST_F(SilentAudioDeviceTest, EmptyClipsAndClockResetsEndVoices) {
    const auto channel = device.OpenChannel();
    // An empty clip is still recorded as a start, though its voice is over at once. A null clip
    // gets no voice at all.
    const auto empty = device.Start(channel, std::make_shared<bw::SoundClip>("empty"), {});
    EXPECT_FALSE(device.IsPlaying(empty));
    EXPECT_EQ(device.Starts().size(), 1u);
    EXPECT_EQ(device.Start(channel, nullptr, {}), bw::AudioDevice::NoVoice);

    // A new engine starts its clock from zero: sounds of the old clock are over.
    const auto loop = device.Start(channel, ToneClip("loop", 0.1), {1, 1, true});
    // A loop has no end of its own to reach, so it is the step back from 10 to 0 that ends it
    // here.
    now = 0.0;
    EXPECT_FALSE(device.IsPlaying(loop));
    EXPECT_EQ(device.PlayingCount(), 0u);
}

TEST_F(SilentAudioDeviceTest, MasterGainIsClamped) {
    EXPECT_FLOAT_EQ(device.MasterGain(), 1.0f);
    device.SetMasterGain(0.0f);
    EXPECT_FLOAT_EQ(device.MasterGain(), 0.0f);
    device.SetMasterGain(2.0f);
    EXPECT_FLOAT_EQ(device.MasterGain(), 1.0f);
    device.SetMasterGain(-0.5f);
    EXPECT_FLOAT_EQ(device.MasterGain(), 0.0f);
}

TEST(AudioDeviceTest, ActiveDeviceFallsBackToSilence) {
    std::uint64_t serial = 0;
    bw::ScopedPlatform platform;
    {
        // The inner scope ends the device while the platform still has it as the active one.
        bw::SilentAudioDevice device;
        platform.Provide<bw::AudioDevice>(&device);
        EXPECT_EQ(&bw::AudioDevice::Active(), &device);
        EXPECT_EQ(bw::AudioDevice::FindBySerial(device.Serial()), &device);
        // Kept outside the scope because the device cannot be asked for it afterwards. Looking up
        // a serial shows whether a device still exists without touching a pointer to it.
        serial = device.Serial();
    }
    EXPECT_EQ(bw::AudioDevice::FindBySerial(serial), nullptr);
    // Destroyed while active: a built-in silent device stands in.
    bw::AudioDevice& fallback = bw::AudioDevice::Active();
    EXPECT_EQ(fallback.Name(), "silent");
    EXPECT_EQ(bw::AudioDevice::FindBySerial(fallback.Serial()), &fallback);
}

}  // namespace
