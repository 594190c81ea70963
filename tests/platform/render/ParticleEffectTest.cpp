// Particle effects emit while their object is on, stop when it is switched off, and emit the
// same particles for the same seed.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/render/ParticleEffect.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

// Steps particle effects at 60 frames a second and checks how many particles live, where they are
// and how they look. MakeEffect fixes the rate and lifetime so that counts can be worked out from
// the number of frames. An effect starts playing as soon as it is added to an active object,
// before MakeEffect sets its fields, so tests that depend on the start either stop and play it
// again or build it inside a SceneBuild. The determinism tests use RunEffect, which makes its own
// engine for each run.
class ParticleEffectTest : public bwtest::SceneFixture {
  protected:
    // With the defaults, the ten-second lifetime and high cap mean that no particle dies or is
    // refused during a short test, so the count equals rate times seconds.
    bw::ParticleEffect& MakeEffect(float rate = 60.0f, float lifetime = 10.0f) {
        auto& effect = scene->CreateObject("Puff").AddComponent<bw::ParticleEffect>();
        effect.rateOverTime = rate;
        effect.startLifetime = {lifetime, lifetime};
        effect.maxParticles = 10000;
        return effect;
    }
};

TEST_F(ParticleEffectTest, EmitsWhileActiveAndStopsWhenSwitchedOff) {
    auto& effect = MakeEffect(60.0f);
    EXPECT_TRUE(effect.IsPlaying()) << "plays on being switched on";
    Frames(60);
    // The margin of one allows for rounding when many steps of 1/60 s are added up.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 60, 1);

    effect.Owner().SetActive(false);
    // Read without stepping a frame: switching the object off removes the particles at once.
    EXPECT_EQ(effect.ParticleCount(), 0u);
    EXPECT_FALSE(effect.IsPlaying());
    Frames(30);
    EXPECT_EQ(effect.ParticleCount(), 0u) << "nothing is emitted while off";

    effect.Owner().SetActive(true);
    Frames(30);
    // Counting starts again from nothing, so half a second gives 30, not 90.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 30, 1);

    // Switches off the component alone while its object stays active; the particles must go in
    // this case too.
    effect.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, StoppedEffectLetsItsParticlesLiveOut) {
    auto& effect = MakeEffect(60.0f, 0.5f);
    // Twenty frames are shorter than the 0.5 s lifetime, so none of the particles has died yet.
    Frames(20);
    const auto alive = effect.ParticleCount();
    ASSERT_GT(alive, 10u);
    effect.Stop();
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsAlive());
    Frames(1);
    EXPECT_LE(effect.ParticleCount(), alive);
    // With the frame above this makes 32 frames, about 0.53 s, so even the youngest particle has
    // outlived its 0.5 s.
    Frames(31);
    EXPECT_EQ(effect.ParticleCount(), 0u);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    Frames(10);
    EXPECT_GT(effect.ParticleCount(), 0u);
    // Passing true removes the living particles at once instead of letting them run out.
    effect.Stop(true);
    EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, PlayOnAwakeOffWaitsForPlay) {
    bw::ParticleEffect* effect = nullptr;
    {
        // Holds back the start of new objects until the scope ends, so playOnAwake is already
        // false when the effect would begin. Without it, AddComponent would start the effect
        // first.
        bw::SceneBuild build(*scene);
        effect = &scene->CreateObject("Quiet").AddComponent<bw::ParticleEffect>();
        effect->playOnAwake = false;
    }
    Frames(30);
    EXPECT_EQ(effect->ParticleCount(), 0u);
    effect->Play();
    Frames(30);
    EXPECT_GT(effect->ParticleCount(), 0u);
}

// Runs an effect with spread, radius and speed ranges in a fresh engine and returns its particles.
std::vector<bw::Particle> RunEffect(int seed, std::uint64_t globalSeed) {
    // Must come before the effect starts, because an effect with seed 0 draws its own seed from
    // this generator.
    bw::Random::Seed(globalSeed);
    bw::Engine engine;
    engine.Scenes().Register("S", [seed](bw::Scene& s) {
        auto& effect = s.CreateObject("Fx").AddComponent<bw::ParticleEffect>();
        effect.randomSeed = seed;
        effect.rateOverTime = 30;
        effect.startSpeed = {1, 4};
        effect.startSize = {0.5f, 1.5f};
        effect.emitRadius = 0.5f;
        effect.spreadAngle = 40;
        effect.bursts = {{0.1f, 5, 1, 0.1f}};
    });
    engine.Scenes().LoadNow("S");
    engine.RunFrames(45);
    // Returned by value, so the particles are copied out before the local engine is destroyed.
    return engine.ActiveScene()->FindObjectOf<bw::ParticleEffect>()->Particles();
}

bool SameParticles(const std::vector<bw::Particle>& a, const std::vector<bw::Particle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact comparison is meant: the same seed has to repeat the same arithmetic, not come
        // close.
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size)
            return false;
    }
    return true;
}

TEST(ParticleDeterminismTest, SameSeedSameParticles) {
    const auto first = RunEffect(7, 1);
    // Two empty lists would compare equal, so the run must have produced particles.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(SameParticles(first, RunEffect(7, 2))) << "a fixed seed ignores the game's generator";
    EXPECT_FALSE(SameParticles(first, RunEffect(8, 1)));

    // Seed 0 takes its seed from bw::Random, so the run's seed decides.
    EXPECT_TRUE(SameParticles(RunEffect(0, 42), RunEffect(0, 42)));
    EXPECT_FALSE(SameParticles(RunEffect(0, 42), RunEffect(0, 43)));
}

TEST(ParticleDeterminismTest, EmittingDoesNotShiftTheGamesRandomNumbers) {
    // Works out the second draw after seed 99. RunEffect seeds with 99 again, so the last check
    // holds only if its whole run took exactly one number from the shared generator.
    bw::Random::Seed(99);
    bw::Random::NextBits();  // the one draw a play with seed 0 takes
    const float expected = bw::Random::Value();
    RunEffect(0, 99);
    EXPECT_EQ(bw::Random::Value(), expected);
}

TEST_F(ParticleEffectTest, BurstsFireAtTheirTimesOncePerCycle) {
    auto& effect = MakeEffect(0.0f);
    effect.duration = 1.0f;
    // Each burst gives time, count, cycles and interval. The second one therefore fires 7
    // particles at 0.5 s and 7 more at 0.7 s.
    effect.bursts = {{0.0f, 5, 1, 0.1f}, {0.5f, 7, 2, 0.2f}};
    // The effect was already playing before its bursts were set; clearing and playing again puts
    // its clock back to 0, so the burst at 0 s fires.
    effect.Stop(true);
    effect.Play();
    Frames(15);  // 0.25 s
    EXPECT_EQ(effect.ParticleCount(), 5u);
    Frames(21);  // 0.6 s
    EXPECT_EQ(effect.ParticleCount(), 12u);
    Frames(9);  // 0.75 s: the second cycle of the 0.5 s burst
    EXPECT_EQ(effect.ParticleCount(), 19u);
    Frames(21);  // 1.1 s: the next loop began with its 0 s burst
    EXPECT_EQ(effect.ParticleCount(), 24u);

    effect.Stop(true);
    effect.looping = false;
    effect.Play();
    // Runs 2.5 s, well past the duration. One pass gives 5 + 7 + 7 = 19, and all still live
    // because their lifetime is 10 s.
    Frames(150);
    EXPECT_EQ(effect.ParticleCount(), 19u) << "one cycle only";
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, MaxParticlesCapsTheCount) {
    auto& effect = MakeEffect(600.0f);
    effect.maxParticles = 25;
    // At this rate 600 particles would come out in one second, so the cap is what holds the count;
    // Emit obeys it as well.
    Frames(60);
    EXPECT_EQ(effect.ParticleCount(), 25u);
    effect.Emit(10);
    EXPECT_EQ(effect.ParticleCount(), 25u);
}

TEST_F(ParticleEffectTest, ParticlesFallAndChangeOverLife) {
    auto& effect = MakeEffect(0.0f, 2.0f);
    effect.startSpeed = {0, 0};
    effect.gravityModifier = 1.0f;
    effect.startSize = {2, 2};
    effect.sizeOverLife = {{0, 1}, {1, 0}};
    effect.colorOverLife = {{0, bw::Color(1, 1, 1, 1)}, {1, bw::Color(1, 1, 1, 0)}};
    effect.Emit(1);
    Frames(60);
    ASSERT_EQ(effect.ParticleCount(), 1u);
    const bw::Particle& p = effect.Particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f, 0.01f);
    // Falling for 1 s covers 9.81 / 2 = 4.905. Moving in steps of 1/60 s shifts that by up to
    // about 0.08, hence the wider margin here than for the speed.
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.2f);
    // At 1 s of a 2 s life the size curve reads 0.5, and 2 * 0.5 = 1; the alpha curve gives 0.5
    // the same way.
    EXPECT_NEAR(p.size, 1.0f, 0.02f) << "half way through its life";
    EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
    // Brings the total to 121 frames, one more than the 2 s life, so rounding cannot keep the
    // particle alive.
    Frames(61);
    EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, WorldParticlesStayBehindLocalOnesMoveWithTheEmitter) {
    auto& world = MakeEffect(0.0f);
    world.startSpeed = {0, 0};
    auto& local = MakeEffect(0.0f);
    local.startSpeed = {0, 0};
    local.simulationSpace = bw::SimulationSpace::Local;
    world.Emit(1);
    local.Emit(1);
    // Both emitters move after emitting. A world particle keeps the place where it was born, while
    // a local one is stored relative to the node and so follows it to x = 10.
    world.Node().SetPosition({10, 0, 0});
    local.Node().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_NEAR(world.WorldPosition(world.Particles()[0]).x, 0.0f, 1e-5f);
    EXPECT_NEAR(local.WorldPosition(local.Particles()[0]).x, 10.0f, 1e-5f);
}

TEST_F(ParticleEffectTest, AMovingEmitterLeavesATrailNotAClump) {
    auto& effect = MakeEffect(600.0f);
    effect.startSpeed = {0, 0};
    // Lets the effect run a frame at the origin; Clear then drops those particles, so only the
    // frame with the move is measured.
    Frames(1);
    effect.Clear();
    effect.Node().SetPosition({6, 0, 0});
    Frames(1);
    ASSERT_EQ(effect.ParticleCount(), 10u);
    // The ten particles of this frame are spread along the path from 0 to 6, at steps of 0.6, with
    // the last one at the emitter's new place.
    EXPECT_NEAR(effect.Particles().front().position.x, 0.6f, 1e-4f);
    EXPECT_NEAR(effect.Particles().back().position.x, 6.0f, 1e-4f);
}

}  // namespace

// Nobody draws the scene of a headless run: the effect keeps everything the game sees exactly
// as when it is drawn, and its particles look right as soon as they are drawn again.
namespace undrawn_effects {

// Draws nothing; being set on the engine is what makes the scene a drawn one.
class BlankRenderer : public bw::FrameRenderer {
  public:
    void Render(bw::Scene&) override {}
};

// What the game can observe of an effect at the end of a frame.
struct Observed {
    bool playing;
    bool alive;
    std::size_t count;
    float playbackTime;
    bool operator==(const Observed&) const = default;
};

struct EffectRun {
    std::vector<Observed> frames;
    std::vector<bw::Particle> particles;  // at the end
    std::uint64_t nextGameDraw = 0;       // bw::Random's next number after the run
};

// A moving, restarted, capped, bursting effect with seed 0 (each play draws from bw::Random),
// stepped for `frames` frames; drawn from frame `drawnFrom` on (never when negative).
EffectRun Script(int frames, int drawnFrom) {
    bw::Random::Seed(2024);
    BlankRenderer renderer;
    bw::Engine engine;
    engine.Scenes().Register("S", [](bw::Scene& s) {
        auto& effect = s.CreateObject("Fx").AddComponent<bw::ParticleEffect>();
        effect.looping = false;
        effect.duration = 1.5f;
        effect.rateOverTime = 40;
        effect.bursts = {{0.2f, 8, 3, 0.25f}};
        effect.startLifetime = {0.3f, 1.2f};
        effect.startSpeed = {1, 4};
        effect.emitRadius = 0.3f;
        effect.gravityModifier = 0.5f;
        effect.drag = 0.4f;
        effect.sizeOverLife = {{0, 1}, {1, 0.2f}};
        effect.colorOverLife = {{0, bw::Color(1, 1, 1, 1)}, {1, bw::Color(1, 0.5f, 0, 0)}};
        effect.maxParticles = 30;
    });
    engine.Scenes().LoadNow("S");
    bw::ParticleEffect& effect = *engine.ActiveScene()->FindObjectOf<bw::ParticleEffect>();
    EffectRun run;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == drawnFrom) engine.SetRenderer(&renderer);
        effect.Node().SetPosition({0.05f * static_cast<float>(frame), 0, 0});
        if (frame % 70 == 0) effect.Play();  // a new play once the last one has ended
        if (frame == 130) effect.Stop();
        if (frame == 150) effect.Emit(6);
        if (frame == 200) effect.Stop(true);
        if (frame == 240) effect.Owner().SetActive(false);
        if (frame == 250) effect.Owner().SetActive(true);  // plays on being switched on
        engine.RunFrames(1, 1.0f / 60.0f);
        run.frames.push_back(
            {effect.IsPlaying(), effect.IsAlive(), effect.ParticleCount(), effect.PlaybackTime()});
    }
    engine.SetRenderer(nullptr);
    run.particles = effect.Particles();
    run.nextGameDraw = bw::Random::NextBits();
    return run;
}

TEST(UndrawnParticleEffectTest, KeepsWhatTheGameSeesAndItsRandomDrawsExactly) {
    const EffectRun drawn = Script(400, 0);
    const EffectRun undrawn = Script(400, -1);
    ASSERT_EQ(drawn.frames.size(), undrawn.frames.size());
    bool capped = false;
    bool emptied = false;
    for (std::size_t f = 0; f < drawn.frames.size(); ++f) {
        EXPECT_EQ(drawn.frames[f], undrawn.frames[f]) << "frame " << f;
        capped = capped || drawn.frames[f].count == 30;
        emptied = emptied || (f > 0 && !drawn.frames[f].alive && drawn.frames[f - 1].alive);
    }
    EXPECT_TRUE(capped) << "the script reaches maxParticles";
    EXPECT_TRUE(emptied) << "the script lets an effect die out";
    EXPECT_EQ(drawn.nextGameDraw, undrawn.nextGameDraw) << "the same plays drew from bw::Random";
    ASSERT_EQ(drawn.particles.size(), undrawn.particles.size());
    for (std::size_t i = 0; i < drawn.particles.size(); ++i) {
        EXPECT_EQ(drawn.particles[i].age, undrawn.particles[i].age);
        EXPECT_EQ(drawn.particles[i].lifetime, undrawn.particles[i].lifetime);
    }
}

TEST(UndrawnParticleEffectTest, ShowsItsParticlesWhereTheyWouldBeOnceDrawn) {
    // Frame 110 is in the second play, with particles of every age; the picture starts at
    // frame 100, after 100 frames nobody drew.
    const EffectRun drawn = Script(110, 0);
    const EffectRun late = Script(110, 100);
    ASSERT_GT(drawn.particles.size(), 10u);
    ASSERT_EQ(drawn.particles.size(), late.particles.size());
    for (std::size_t i = 0; i < drawn.particles.size(); ++i) {
        const bw::Particle& a = drawn.particles[i];
        const bw::Particle& b = late.particles[i];
        EXPECT_EQ(a.age, b.age);
        // Frame by frame against the closed form of the same motion.
        EXPECT_LT(glm::length(a.position - b.position), 0.1f) << "particle " << i;
        EXPECT_LT(glm::length(a.velocity - b.velocity), 0.1f) << "particle " << i;
        EXPECT_NEAR(a.size, b.size, 1e-3f);
        EXPECT_NEAR(a.color.a, b.color.a, 1e-3f);
        EXPECT_NEAR(a.color.g, b.color.g, 1e-3f);
    }
}

}  // namespace undrawn_effects
