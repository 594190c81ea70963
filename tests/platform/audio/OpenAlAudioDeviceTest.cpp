// The OpenAL Soft backend for real, without sound hardware: its "null" output mixes and drops
// the result, its "wave" output writes the whole mix to a WAV file that the test measures.
// OpenAL Soft reads its configuration once per process, so every case that opens a device
// runs in a child process with the environment set before the first call.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/audio/AudioDeviceError.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/openal/OpenAlAudioDevice.h"
#include "platform/audio/openal/OpenBestAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ScopedPlatform.h"
#include "tests/platform/audio/AudioTestClips.h"
#include "tests/support/TempFolder.h"

namespace {

using bwtest::ToneClip;

// Checks inside a child process: failures are written to stderr, which the parent shows.
class ChildChecks {
  public:
    void Expect(bool condition, const char* what) {
        if (condition) return;
        std::fprintf(stderr, "child check failed: %s\n", what);
        _failed = true;
    }
    int ExitCode() const { return _failed ? 1 : 0; }

  private:
    bool _failed = false;
};

// Waits for the output's mixer to get somewhere; the limit only guards against a hang.
bool WaitUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Runs `body` in a forked child and expects it to exit with 0. `_exit` skips the exit-time
// work of the parent's copy (and the leak report for the library's own allocations).
#define EXPECT_IN_CHILD(body) EXPECT_EXIT(_exit((body)()), ::testing::ExitedWithCode(0), "")

int PlayOnNullOutput() {
    ChildChecks check;
    setenv("ALSOFT_DRIVERS", "null", 1);
    bw::OpenAlAudioDevice device;
    check.Expect(device.Name().starts_with("OpenAL"), "named after OpenAL");

    const auto channel = device.OpenChannel();
    auto shortClip = ToneClip("short", 0.2, 44100);
    const auto voice = device.Start(channel, shortClip, {0.8f, 1.0f, false});
    check.Expect(device.IsPlaying(voice), "a started voice plays");
    check.Expect(device.IsChannelPlaying(channel), "its channel plays");
    check.Expect(WaitUntil([&] { return !device.IsPlaying(voice); }), "the voice ends by itself");
    check.Expect(!device.IsChannelPlaying(channel), "the channel is quiet after the end");

    // Overlapping one-shots share a small pool; when it is full the oldest gives way.
    const auto longClip = ToneClip("long", 5.0, 44100);
    std::vector<bw::AudioDevice::VoiceId> voices;
    voices.reserve(bw::OpenAlAudioDevice::SourcesPerChannel + 1);
    for (int i = 0; i < bw::OpenAlAudioDevice::SourcesPerChannel + 1; ++i) {
        voices.push_back(device.Start(channel, longClip, {0.1f, 1.0f, false}));
    }
    check.Expect(device.SourceCount(channel) == bw::OpenAlAudioDevice::SourcesPerChannel,
                 "pool size is kept");
    check.Expect(!device.IsPlaying(voices.front()), "the oldest sound gave way");
    check.Expect(device.IsPlaying(voices[1]) && device.IsPlaying(voices.back()), "the others play");
    check.Expect(device.CachedBufferCount() == 2, "one upload per clip");
    device.StopChannel(channel);
    check.Expect(!device.IsChannelPlaying(channel), "stopping the channel stops all");

    // Uploads go once their clip is gone.
    shortClip.reset();
    device.Update();
    check.Expect(device.CachedBufferCount() == 1, "a dropped clip's upload is released");
    device.CloseChannel(channel);
    check.Expect(!device.IsPlaying(voices.back()), "a closed channel plays nothing");

    // A sound player in a scene, through the real device.
    {
        bw::ScopedPlatform platform;
        platform.Provide<bw::AudioDevice>(&device);
        bw::Engine engine;
        bw::SoundPlayer* player = nullptr;
        engine.Scenes().Register(
            "S", [&](bw::Scene& s) { player = &s.CreateObject("P").AddComponent<bw::SoundPlayer>(); });
        engine.Scenes().LoadNow("S");
        engine.RunFrames(1);
        player->PlayOneShot(longClip);
        player->PlayOneShot(longClip, 0.5f);
        engine.RunFrames(1);
        check.Expect(player->IsPlaying(), "the player plays");
        player->Stop();
        check.Expect(!player->IsPlaying(), "the player stops");
    }
    return check.ExitCode();
}

TEST(OpenAlAudioDeviceTest, PlaysOnTheNullOutput) {
    EXPECT_IN_CHILD(PlayOnNullOutput);
}

int OpenWhatCanBeOpened() {
    ChildChecks check;
    setenv("ALSOFT_DRIVERS", "null", 1);
    try {
        bw::OpenAlAudioDevice named("no such output");
        check.Expect(false, "a missing output does not open");
    } catch (const bw::AudioDeviceError& error) {
        check.Expect(std::string(error.what()) == "Could not open the audio output \"no such output\"",
                     "the error names the output");
    }
    bw::LogCapture log;
    auto best = bw::OpenBestAudioDevice();
    check.Expect(dynamic_cast<bw::OpenAlAudioDevice*>(best.get()) != nullptr, "an output that opens is used");
    check.Expect(log.Lines().empty(), "nothing to say when it opens");
    return check.ExitCode();
}

int FallBackToSilence() {
    ChildChecks check;
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    bw::LogCapture log;
    auto best = bw::OpenBestAudioDevice();
    check.Expect(dynamic_cast<bw::SilentAudioDevice*>(best.get()) != nullptr, "the silent device stands in");
    check.Expect(log.Lines().size() == 1, "one line says so");
    check.Expect(
        log.Contains("Could not open the default audio output; playing without sound", bw::LogLevel::Info),
        "the line tells what happened");
    return check.ExitCode();
}

TEST(OpenAlAudioDeviceTest, OpensTheBestOutputOrFallsBackToSilence) {
    EXPECT_IN_CHILD(OpenWhatCanBeOpened);
    EXPECT_IN_CHILD(FallBackToSilence);
}

TEST(OpenAlAudioDeviceTest, WaveOutputHoldsTheMixOnlyWhenSoundIsOn) {
    struct Case {
        float masterGain;
        bool audible;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "master gain " << c.masterGain);
        bwtest::TempFolder folder;
        const auto wav = folder / "mix.wav";
        const auto conf = folder / "alsoft.conf";
        {
            std::ofstream out(conf);
            out << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                << "dither = false\n[wave]\nfile = " << wav.string() << "\n";
        }
        const auto play = [&] {
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            unsetenv("ALSOFT_DRIVERS");
            ChildChecks check;
            bw::OpenAlAudioDevice device;
            device.SetMasterGain(c.masterGain);
            const auto channel = device.OpenChannel();
            const auto voice =
                device.Start(channel, ToneClip("tone", 0.3, 44100, 440.0, 0.8f), {1.0f, 1.0f, false});
            check.Expect(device.IsPlaying(voice), "the tone plays");
            check.Expect(WaitUntil([&] { return !device.IsPlaying(voice); }), "the tone ends");
            return check.ExitCode();
        };
        EXPECT_IN_CHILD(play);

        const auto mix = bw::SoundClip::LoadWav(wav);
        EXPECT_EQ(mix->SampleRate(), 44100);
        ASSERT_GE(mix->Length(), 0.25);
        float peak = 0;
        for (float s : mix->Samples())
            peak = std::max(peak, std::abs(s));
        if (c.audible) {
            EXPECT_GT(peak, 0.2f);
        } else {
            EXPECT_LT(peak, 1e-3f);
        }
    }
}

}  // namespace
