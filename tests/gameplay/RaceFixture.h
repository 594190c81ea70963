#pragma once
// A small race world for the gameplay tests: a real engine stepped frame by frame, a real
// settings store in a temporary folder, the silent audio device (which lists what played),
// and helpers that build just the objects a case needs: the scene's services, the input
// surface, road, water, a path, characters and food.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/BotController.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/Eat.h"
#include "gameplay/EatFinish.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/GameLoop.h"
#include "gameplay/Path.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SoundController.h"
#include "gameplay/StepSound.h"
#include "gameplay/SwipeControl.h"
#include "gameplay/Water.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace gameplay_test {

struct CharacterSetup {
    std::string name = "Player";
    bool isPlayer = true;
    bw::Vec3 position{0, 3.1f, 0};
    float force = 50.0f;
    int botNumber = 0;
    // Under this parent (its name keys the stored fart effect); at the top when empty.
    std::string parent = "Characters";
};

// The parts of a character the tests look at.
struct Racer {
    bw::SceneObject* object = nullptr;
    Runtime::CharacterMove* move = nullptr;
    Runtime::Fat* fat = nullptr;
    Runtime::Farting* farting = nullptr;
    bw::Body* body = nullptr;
    Runtime::PlayerController* player = nullptr;
    Runtime::BotController* bot = nullptr;
    bw::AnimationController* animator = nullptr;
    std::vector<bw::SceneObject*> effects;
};

// Clip names of the test sounds (each of an exact length).
inline constexpr double EatLength = 0.3;
inline constexpr double StepLength = 0.25;

class RaceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene built by `build` (one build: creation steps after it, starts next frame).
    bw::Scene& Load(const std::function<void(bw::Scene&)>& build);
    bw::Scene& Scene() { return *engine.ActiveScene(); }
    void Frames(int count) { engine.RunFrames(count); }
    void RunFor(double seconds) { engine.RunFor(seconds); }

    // "====Scene====" with its GameLoop, the two sound players and the input surface.
    static void Services(bw::Scene& scene);
    static GameLoop& Loop(bw::Scene& scene);
    static bw::SceneObject& Road(bw::Scene& scene, bw::Vec3 centre, bw::Vec3 size,
                                 const std::string& name = "Road");
    // A water volume whose top is at `top`.
    static Water& WaterVolume(bw::Scene& scene, bw::Vec3 centreTop, bw::Vec3 size,
                              const std::string& name = "Water");
    // A track object with a curve and a path through `points`.
    static Runtime::Path& Track(bw::Scene& scene, const std::vector<bw::Vec3>& points);
    static Racer Character(bw::Scene& scene, const CharacterSetup& setup);
    static Runtime::Eat& Food(bw::Scene& scene, bw::Vec3 position, const std::string& name = "Donut");
    static EatFinish& Finish(bw::Scene& scene, bw::Vec3 position);
    // An effect template that leaves its name on the copies.
    static std::shared_ptr<bw::Template> Effect(const std::string& name);

    // A press on the input surface, then drags, through the real input queue and event system.
    void Press();
    void Drag(float dx, float dy = 0.0f);
    void Lift();

    // The sounds started so far, by clip name.
    std::vector<std::string> Played() const;
    int PlayedCount(const std::string& clip) const;

    // The test's own platform context: a fresh screen, input queue and layer table.
    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
    bw::SilentAudioDevice& audio = platform.Audio();
    bw::Engine engine;
    bw::Vec2 pointer{540, 960};
};

}  // namespace gameplay_test
