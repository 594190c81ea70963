// Sound players in real scenes stepped frame by frame, playing through the silent device, whose
// clock is the engine's frame time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/AudioTestClips.h"
#include "tests/support/TestPlatform.h"

namespace {

using bwtest::ToneClip;

// Plays a clip in its first frame hook and writes down, every frame, whether its player plays.
class PlayProbe : public bw::Behaviour {
    BW_COMPONENT(PlayProbe)
  public:
    std::shared_ptr<bw::SoundClip> clip;
    float pitch = 1;
    std::vector<bool> playing;
    void OnFrame() override {
        auto* player = GetComponent<bw::SoundPlayer>();
        // Nothing written down yet means this is the first frame. The sound starts before the
        // entry is added, so entry 0 already belongs to the frame it started in.
        if (playing.empty()) {
            // Has to come before PlayOneShot, because a pitch change does not reach sounds already
            // started.
            player->SetPitch(pitch);
            player->PlayOneShot(clip);
        }
        playing.push_back(player->IsPlaying());
    }
};

class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder runs on each load of the scene and points `speaker` and `player` at the new
        // objects, so the tests never hold on to those of an earlier load.
        engine.Scenes().Register("S", [this](bw::Scene& s) {
            speaker = &s.CreateObject("Speaker");
            player = &speaker->AddComponent<bw::SoundPlayer>();
        });
        engine.Scenes().LoadNow("S");
        engine.RunFrames(1);
    }
    // Valid only once SetUp has loaded a scene, since the pointer is not checked.
    bw::Scene& Scene() { return *engine.ActiveScene(); }

    // Declared before the engine, so it is built first and destroyed last: the device is still
    // there when the engine takes its scenes and players down.
    bwtest::TestPlatform platform;
    bw::SilentAudioDevice& device = platform.Audio();
    bw::Engine engine;
    bw::SceneObject* speaker = nullptr;
    bw::SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, PlaysForExactlyLengthOverPitchFrames) {
    struct Case {
        double seconds;
        float pitch;
        int frames;  // at 60 frames a second, counting the frame it started in
    };
    // Frames are seconds / pitch * 60: 0.25 s at pitch 0.5 gives 30, 1.0 s at pitch 1.5 gives 40.
    const Case cases[] = {
        {0.5, 1.0f, 30}, {0.5, 2.0f, 15}, {0.25, 0.5f, 30}, {1.0, 1.5f, 40}, {0.1, 1.0f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch);
        auto& object = Scene().CreateObject("Probe");
        object.AddComponent<bw::SoundPlayer>();
        auto& probe = object.AddComponent<PlayProbe>();
        probe.clip = ToneClip("tone", c.seconds);
        probe.pitch = c.pitch;
        // Ten frames more than the sound needs, so a sound that runs too long or comes back shows
        // up in the count.
        engine.RunFrames(c.frames + 10);

        // The total covers the whole run, while the loop further down checks the first `c.frames`
        // entries. If both hold, no later frame can have been playing.
        int played = 0;
        for (bool p : probe.playing)
            played += p ? 1 : 0;
        EXPECT_EQ(played, c.frames);
        // Playing from its first frame on, without a gap, and never again after the end.
        for (int i = 0; i < c.frames; ++i)
            EXPECT_TRUE(probe.playing[i]) << "frame " << i;
        // Without this the probe and its player would go on running through the next cases.
        Scene().DestroyImmediate(object);
    }
}

TEST_F(SoundPlayerTest, VolumeAndPitchApplyToLaterSoundsOnly) {
    const auto eat = ToneClip("eat", 0.5);
    const auto burp = ToneClip("burp", 0.5);
    player->SetVolume(0.4f);
    player->SetPitch(1.0f);
    player->PlayOneShot(eat);
    player->SetVolume(0.2f);
    player->SetPitch(2.0f);
    // The scale multiplies the player's volume at this moment: 0.2 * 0.5 = 0.1.
    player->PlayOneShot(burp, 0.5f);

    ASSERT_EQ(device.Starts().size(), 2u);
    EXPECT_EQ(device.Starts()[0].clip, "eat");
    EXPECT_FLOAT_EQ(device.Starts()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device.Starts()[0].pitch, 1.0f);
    EXPECT_EQ(device.Starts()[1].clip, "burp");
    EXPECT_FLOAT_EQ(device.Starts()[1].volume, 0.1f);
    EXPECT_FLOAT_EQ(device.Starts()[1].pitch, 2.0f);

    // The first sound keeps its pitch: it still plays after the second (at pitch 2) is over.
    engine.RunFrames(20);
    // 20 frames are a third of a second. The first sound needs 0.5 s, the second at pitch 2 only
    // 0.25 s.
    EXPECT_TRUE(device.IsPlaying(device.Starts()[0].voice));
    EXPECT_FALSE(device.IsPlaying(device.Starts()[1].voice));
    EXPECT_TRUE(player->IsPlaying());
    // And the player keeps the last settings for whatever comes next.
    EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(player->Pitch(), 2.0f);
}

TEST_F(SoundPlayerTest, OneShotsOverlapAndStopEndsThemAll) {
    const auto a = ToneClip("a", 0.5);
    const auto b = ToneClip("b", 0.5);
    player->PlayOneShot(a);
    // Each clip lasts 30 frames, so `a` is over at frame 30 and `b`, started at 10, at frame 40.
    // The 25 frames run later stop at 35, between the two ends.
    engine.RunFrames(10);
    player->PlayOneShot(b);
    EXPECT_EQ(device.PlayingCount(), 2u);

    // After the first ends, the second keeps the player playing.
    engine.RunFrames(25);
    EXPECT_EQ(device.PlayingCount(), 1u);
    EXPECT_TRUE(player->IsPlaying());

    // Brings the count back to two, so that Stop has more than one voice to end.
    player->PlayOneShot(a);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 0u);
    // Stopped sounds do not come back when their time would still run.
    engine.RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SoundPlayerTest, OwnClipRestartsLoopsAndOverlapsOneShots) {
    player->clip = ToneClip("music", 0.5);
    player->loop = true;
    player->Play();
    player->Play();  // a restart, not a second copy
    player->PlayOneShot(ToneClip("tick", 0.1));
    // One voice for the music, although Play was called twice, and one for the tick, which does
    // not replace it.
    EXPECT_EQ(device.PlayingCount(), 2u);

    // Ten seconds, or 20 lengths of the music. The tick ended after 6 frames.
    engine.RunFrames(600);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 1u);
    // Records 0 and 1 are the two Play calls and 2 is the tick. The player's loop setting reaches
    // its own clip but not one-shots.
    EXPECT_TRUE(device.Starts()[1].loop);
    EXPECT_FALSE(device.Starts()[2].loop);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SoundPlayerTest, EndedSoundIsNotPlayingAndNothingPlaysWithoutAClip) {
    EXPECT_FALSE(player->IsPlaying());
    player->Play();  // no clip of its own
    // Opened after Play, so the message found below can only come from PlayOneShot.
    bw::LogCapture log;
    player->PlayOneShot(nullptr);
    EXPECT_TRUE(
        log.Contains("PlayOneShot was called with no sound clip on \"Speaker\"", bw::LogLevel::Error));
    // Neither call reached the device: a start without a clip is dropped, not recorded.
    EXPECT_TRUE(device.Starts().empty());

    player->PlayOneShot(ToneClip("short", 0.05));  // three frames
    // 0.05 s * 60 = 3 frames: after two the sound still plays, and the third ends it.
    engine.RunFrames(2);
    EXPECT_TRUE(player->IsPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    engine.RunFrames(100);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SoundPlayerTest, SwitchingThePlayerOffStopsIt) {
    struct Case {
        const char* name;
        // One signature for all cases, though each lambda uses a single argument. They capture
        // nothing, so they convert to plain function pointers.
        void (*switchOff)(bw::Scene&, bw::SceneObject& parent, bw::SceneObject& object, bw::SoundPlayer&);
    };
    const Case cases[] = {
        {"object switched off",
         [](bw::Scene&, bw::SceneObject&, bw::SceneObject& o, bw::SoundPlayer&) { o.SetActive(false); }},
        {"parent switched off",
         [](bw::Scene&, bw::SceneObject& p, bw::SceneObject&, bw::SoundPlayer&) { p.SetActive(false); }},
        {"player disabled",
         [](bw::Scene&, bw::SceneObject&, bw::SceneObject&, bw::SoundPlayer& s) { s.SetEnabled(false); }},
        {"object destroyed", [](bw::Scene& scene, bw::SceneObject&, bw::SceneObject& o,
                                bw::SoundPlayer&) { scene.DestroyImmediate(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = Scene().CreateObject("Parent");
        auto& object = parent.CreateChild("Child");
        auto& sound = object.AddComponent<bw::SoundPlayer>();
        sound.clip = ToneClip("loop", 1.0);
        sound.loop = true;
        sound.Play();
        // A loop and a one-shot together, as switching off has to end both kinds. No frame runs
        // before the switch, so neither can end by itself.
        sound.PlayOneShot(ToneClip("shot", 1.0));
        ASSERT_EQ(device.PlayingCount(), 2u);

        c.switchOff(Scene(), parent, object, sound);
        // Checked without running a frame: the sounds have to stop within the call that switches
        // the player off.
        EXPECT_EQ(device.PlayingCount(), 0u);
        // In the destroyed case the player is gone with its object, so `sound` must not be used
        // and only the parent is left to remove.
        if (object.IsAlive()) {
            EXPECT_FALSE(sound.IsPlaying());
            // While off it plays nothing.
            const std::size_t started = device.Starts().size();
            sound.PlayOneShot(ToneClip("ignored", 1.0));
            sound.Play();
            // Counts starts, not playing voices, so even a sound started and stopped at once would
            // be noticed.
            EXPECT_EQ(device.Starts().size(), started);
            // Switched on again, it does not resume by itself.
            parent.SetActive(true);
            // Parent, object and player are all switched on, whichever of them the case had
            // switched off.
            object.SetActive(true);
            sound.SetEnabled(true);
            engine.RunFrames(1);
            EXPECT_FALSE(sound.IsPlaying());
            Scene().DestroyImmediate(parent);
        } else {
            Scene().DestroyImmediate(parent);
        }
        EXPECT_EQ(device.PlayingCount(), 0u);
    }
}

TEST_F(SoundPlayerTest, SceneReloadStopsTheOldScenesSounds) {
    player->clip = ToneClip("loop", 1.0);
    player->loop = true;
    player->Play();
    // Loading again runs the builder from SetUp, which moves `player` to the new scene's
    // component. The device outlives both scenes, so a voice left over from the old one would
    // still be counted.
    engine.Scenes().ReloadActive();
    engine.RunFrames(1);
    EXPECT_EQ(device.PlayingCount(), 0u);
    EXPECT_FALSE(player->IsPlaying());  // the new scene's player
}

TEST_F(SoundPlayerTest, FollowsTheActiveDeviceAndSurvivesItsEnd) {
    auto second = std::make_unique<bw::SilentAudioDevice>();
    player->PlayOneShot(ToneClip("first", 1.0));
    platform.Provide<bw::AudioDevice>(second.get());
    // Nothing tells the player about the change; it has to find the active device when it starts a
    // sound. Only then are the old device's voices checked.
    player->PlayOneShot(ToneClip("second", 1.0));
    ASSERT_EQ(second->Starts().size(), 1u);
    EXPECT_EQ(second->Starts()[0].clip, "second");
    // Moving to the new device let go of the old one's sounds.
    EXPECT_EQ(device.PlayingCount(), 0u);

    // A device destroyed while active gives way to the built-in silent one.
    second.reset();
    // The voice of "second" went with its device. The player must notice this and not call into
    // the destroyed device while it starts the next sound.
    player->PlayOneShot(ToneClip("third", 0.5));
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SoundPlayerTest, CopiesKeepSettingsButNotSounds) {
    player->clip = ToneClip("loop", 1.0);
    player->loop = true;
    player->SetVolume(0.3f);
    player->SetPitch(1.2f);
    // Plays before the copy is made, so a copy that took over the running voice would be caught.
    player->Play();

    auto& copy = bw::Instantiate(*speaker, Scene());
    auto* copied = copy.GetComponent<bw::SoundPlayer>();
    ASSERT_NE(copied, nullptr);
    // Both players share one clip object; it is not duplicated.
    EXPECT_EQ(copied->clip, player->clip);
    EXPECT_TRUE(copied->loop);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(copied->Pitch(), 1.2f);
    EXPECT_FALSE(copied->IsPlaying());

    // Stopping the copy must not reach the original's voice, as it would if the two shared a
    // channel.
    copied->Stop();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundPlayerTest, RegisteredForSceneDataWithClampedFields) {
    bw::ComponentRegistry registry;
    bw::RegisterAudioTypes(registry);
    auto component = registry.Create("SoundPlayer");
    // The registry hands out a general component, so the cast proves which type it made.
    auto* created = dynamic_cast<bw::SoundPlayer*>(component.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(registry.NameOf(*created), "SoundPlayer");

    // Scene data with values out of range.
    struct Writer final : bw::FieldVisitor {
        std::vector<std::string> names;
        // Fields are passed by reference, so a visitor can write as well as read. This one does
        // both jobs: it notes the name and puts in a new value.
        void Value(std::string_view name, float& value) override {
            names.emplace_back(name);
            // One value above its range and one below it: volume 3 must end up as 1, and pitch 0
            // as the lowest pitch.
            value = name == "volume" ? 3.0f : 0.0f;
        }
        void Value(std::string_view name, bool& value) override {
            names.emplace_back(name);
            value = true;
        }
        // Notes only the name and leaves the slot as it is.
        void AssetField(std::string_view name, bw::AssetSlot&) override { names.emplace_back(name); }
    } writer;
    created->Fields(writer);
    // Compares the order too, not just the set of names.
    EXPECT_EQ(writer.names, (std::vector<std::string>{"clip", "volume", "pitch", "loop"}));
    // The visitor wrote straight into the fields, past SetVolume and SetPitch, so the limits have
    // to be applied after the visit or on reading.
    EXPECT_FLOAT_EQ(created->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(created->Pitch(), bw::AudioDevice::MinPitch);
    EXPECT_TRUE(created->loop);
}

}  // namespace
