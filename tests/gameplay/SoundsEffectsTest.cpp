// The race's sounds and its small scene helpers: debris, repeated effects and name labels.

#include "gameplay/CellExplosion.h"
#include "gameplay/NamePanel.h"
#include "gameplay/ObjectInstance.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

using SoundsEffectsTest = RaceTest;

// Plays 80 meals, then assigns each recorded burp to the meal it followed. The fixed seed in SetUp
// makes the number of burps repeatable.
TEST_F(SoundsEffectsTest, AMealPlaysOneEatSoundAndNowAndThenOneBurpAfterIt) {
    Load([&](bw::Scene& s) { Services(s); });
    // Components start in the first frame, so Init is read only after it.
    Frames(1);
    SoundController& sounds = *SoundController::Init;
    constexpr int Meals = 80;
    std::vector<double> eats;
    for (int meal = 0; meal < Meals; ++meal) {
        sounds.PlayEat();
        const auto& eat = audio.Starts().back();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with "eat_". Which of the two clips plays is left open.
        EXPECT_EQ(eat.clip.rfind("eat_", 0), 0u);
        EXPECT_FLOAT_EQ(eat.volume, 0.4f);
        EXPECT_GE(eat.pitch, 0.9f);
        EXPECT_LE(eat.pitch, 1.1f);
        eats.push_back(bw::Time::Now());
        // One second leaves room for the eat clip (0.3 s) and the longest burp (0.6 s), so a burp
        // is over before the next meal begins.
        RunFor(1.0);
    }
    int burps = 0;
    std::vector<int> perMeal(Meals, 0);
    for (const auto& start : audio.Starts()) {
        if (start.clip.rfind("burp_", 0) != 0) continue;
        ++burps;
        EXPECT_FLOAT_EQ(start.volume, 0.2f);
        // A burp follows its meal by the eat clip's length (the next frame after it).
        int meal = -1;
        for (int m = 0; m < Meals; ++m) {
            // For a meal at 5.0 s the window runs from 5.3 to 5.32 s. That allows for one frame of
            // about 0.017 s and is far too narrow to reach the next meal.
            if (start.time >= eats[static_cast<std::size_t>(m)] + EatLength - 1e-6 &&
                start.time <= eats[static_cast<std::size_t>(m)] + EatLength + 0.02) {
                meal = m;
            }
        }
        ASSERT_GE(meal, 0) << "a burp at " << start.time << " belongs to no meal";
        ++perMeal[static_cast<std::size_t>(meal)];
    }
    for (int count : perMeal)
        EXPECT_LE(count, 1) << "never two burps for one meal";
    // The limits are strict: with 80 meals, 11 to 39 burps pass. This checks that burps are
    // occasional without fixing the exact chance.
    EXPECT_GT(burps, Meals / 8);
    EXPECT_LT(burps, Meals / 2);
    EXPECT_FLOAT_EQ(sounds.Player().Volume(), 0.2f) << "the last burp left the volume at 0.2";
}

TEST_F(SoundsEffectsTest, ABurpCanOverlapTheNextMealsEatSound) {
    Load([&](bw::Scene& s) { Services(s); });
    Frames(1);
    SoundController& sounds = *SoundController::Init;
    // Meals every 0.3 s, so each burp lands on the next meal's eat sound.
    bool overlapped = false;
    // Stops at the first overlap and gives up after 60 meals, or 18 s of game time.
    for (int meal = 0; meal < 60 && !overlapped; ++meal) {
        sounds.PlayEat();
        RunFor(EatLength);
        // The eat sound of this round started 0.3 s ago, so a burp in last place must have started
        // after it.
        const auto& starts = audio.Starts();
        overlapped =
            starts.size() >= 2 && starts.back().clip.rfind("burp_", 0) == 0 && sounds.Player().IsPlaying();
    }
    EXPECT_TRUE(overlapped);
}

TEST_F(SoundsEffectsTest, TheOtherSoundsAndTheirVolumes) {
    Load([&](bw::Scene& s) { Services(s); });
    Frames(1);
    SoundController& sounds = *SoundController::Init;
    sounds.PlaySound(SoundController::Sound::Splash, 0.7f);
    sounds.PlaySound(SoundController::Sound::Burp, 1.0f);
    // Burp was started last, so the splash is the entry just before it.
    EXPECT_EQ(audio.Starts()[audio.Starts().size() - 2].clip, "splash");
    EXPECT_FLOAT_EQ(audio.Starts()[audio.Starts().size() - 2].volume, 0.7f);
    EXPECT_EQ(audio.Starts().back().clip, "burp");
    EXPECT_TRUE(sounds.Player().IsPlaying());
    sounds.StopSound();
    EXPECT_FALSE(sounds.Player().IsPlaying());

    StepSound& steps = *StepSound::Init;
    // The record is cleared so that the counts below cover only the steps.
    audio.ClearStarts();
    steps.StartStep();
    // No frame passes between the two calls, so the first step clip is still playing and the
    // second call must not start another.
    steps.StartStep();
    EXPECT_EQ(PlayedCount("step"), 1) << "not again while it plays";
    steps.EndStep();
    // EndStep ends the current clip, which lets this call start a new one at once.
    steps.StartStep();
    EXPECT_EQ(PlayedCount("step"), 2);
}

// Each frame takes 0.005 off the scale. The runs of 1, 3 and 196 frames make 200, which brings 1
// down to 0; ten more frames give -0.05.
TEST_F(SoundsEffectsTest, DebrisFliesApartAndShrinksEveryFrameEvenBelowZero) {
    CellExplosion* explosion = nullptr;
    std::vector<bw::SceneObject*> pieces;
    bw::SceneObject* loose = nullptr;
    Load([&](bw::Scene& s) {
        bw::SceneObject& burst = s.CreateObject("Burst");
        burst.Node().SetPosition({0, 50, 0});
        explosion = &burst.AddComponent<CellExplosion>();
        explosion->minForce = 20.0f;
        explosion->maxForce = 30.0f;
        explosion->radious = 30.0f;
        explosion->timer = 2.0f;
        for (int i = 0; i < 3; ++i) {
            bw::SceneObject& piece = burst.CreateChild("Piece " + std::to_string(i));
            // No piece sits at the centre of the burst, so each has a clear direction to be pushed
            // in.
            piece.Node().SetLocalPosition({static_cast<float>(i) - 1.0f, 1.0f, 0.5f});
            // Without gravity the velocity checked below comes from the burst alone.
            piece.AddComponent<bw::Body>().SetUseGravity(false);
            piece.AddComponent<bw::SphereCollider>().SetRadius(0.3f);
            pieces.push_back(&piece);
        }
        loose = &burst.CreateChild("Decoration");
    });
    Frames(1);
    EXPECT_FLOAT_EQ(explosion->size, 0.005f);
    Frames(3);
    for (bw::SceneObject* piece : pieces) {
        const bw::Vec3 away = piece->Node().Position() - bw::Vec3{0, 50, 0};
        // A positive dot product means the piece is moving away from the centre, whatever its
        // exact direction.
        EXPECT_GT(glm::dot(piece->GetComponent<bw::Body>()->Velocity(), away), 0.0f)
            << "pushed from the centre";
    }
    Frames(196);
    for (bw::SceneObject* piece : pieces)
        EXPECT_NEAR(piece->Node().LocalScale().x, 0.0f, 1e-3f) << "200 frames";
    Frames(10);
    EXPECT_NEAR(pieces[0]->Node().LocalScale().y, -0.05f, 1e-3f) << "nothing stops it but its end";
    EXPECT_EQ(loose->Node().LocalScale(), bw::Vec3(1, 1, 1)) << "children without a body stay";
}

// Spawns are expected at about 0, 2, 4 and 6 s, so a run of 7 s sees four. The third copy ends at
// about 6 s and is gone by then, while the fourth lives until about 8 s.
TEST_F(SoundsEffectsTest, AnObjectInstanceSpawnsAtOnceAndThenEveryTwoSecondsEachLivingTwo) {
    Load([&](bw::Scene& s) {
        bw::SceneObject& spawner = s.CreateObject("Fountain");
        spawner.Node().SetPosition({3, 4, 5});
        spawner.AddComponent<ObjectInstance>().instance = Effect("Bubble");
    });
    std::vector<double> spawned;
    std::vector<bw::Ref<bw::SceneObject>> copies;
    while (bw::Time::Now() < 7.0) {
        Frames(1);
        bw::SceneObject* copy = Scene().Find("Bubble");
        // A copy is noted once, when it differs from the last one noted. The references turn false
        // when their object is destroyed, which the final checks use.
        if (copy && (copies.empty() || copies.back().Get() != copy)) {
            copies.emplace_back(*copy);
            spawned.push_back(bw::Time::Now());
            EXPECT_EQ(copy->Node().Position(), bw::Vec3(3, 4, 5));
        }
    }
    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_LT(spawned[0], 0.02);
    for (std::size_t i = 1; i < spawned.size(); ++i)
        EXPECT_NEAR(spawned[i] - spawned[i - 1], 2.0, 0.02);
    EXPECT_FALSE(copies[2]) << "each copy lives two seconds";
    EXPECT_TRUE(copies[3]);
}

TEST_F(SoundsEffectsTest, ANonRepeatingObjectInstanceSpawnsNothing) {
    Load([&](bw::Scene& s) {
        auto& spawner = s.CreateObject("Fountain").AddComponent<ObjectInstance>();
        spawner.instance = Effect("Bubble");
        spawner.Repeating = false;
    });
    // Three seconds cover both the immediate spawn and the first repeat, so either would be
    // noticed.
    RunFor(3.0);
    EXPECT_EQ(Scene().Find("Bubble"), nullptr);
}

TEST_F(SoundsEffectsTest, ANameLabelKeepsFacingTheCameraWhileTheSceneIsDrawn) {
    // Rendering nothing is enough: with a renderer set, the engine goes through its drawing step,
    // and the label turns only then.
    struct Drawing : bw::FrameRenderer {
        void Render(bw::Scene&) override {}
    } drawing;
    bw::SceneObject* label = nullptr;
    bw::SceneObject* camera = nullptr;
    Load([&](bw::Scene& s) {
        camera = &s.CreateObject("Main Camera");
        camera->SetTag(bw::Camera::MainCameraTag);
        camera->AddComponent<bw::Camera>();
        camera->Node().SetPosition({0, 20, -40});
        label = &s.CreateObject("NameTag");
        label->Node().SetPosition({10, 9, 0});
        label->AddComponent<Runtime::NamePanel>();
    });
    // Nobody draws: the label is left as it is.
    Frames(2);
    EXPECT_EQ(label->Node().Rotation(), bw::Quat(1, 0, 0, 0));
    engine.SetRenderer(&drawing);
    // The first position is the one the camera already has, so the label must turn without the
    // camera moving. The second is on the other side of the label, so it has to turn again.
    for (bw::Vec3 at : {bw::Vec3{0, 20, -40}, bw::Vec3{60, 5, 30}}) {
        camera->Node().SetPosition(at);
        Frames(1);
        const bw::Vec3 toward = glm::normalize(at - label->Node().Position());
        EXPECT_NEAR(glm::dot(label->Node().Forward(), toward), 1.0f, 1e-4f);
    }
    // The renderer is local to this test while the engine belongs to the fixture, so the engine
    // must let go of it before the test returns.
    engine.SetRenderer(nullptr);
}

}  // namespace
}  // namespace gameplay_test
