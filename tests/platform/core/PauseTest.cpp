// Pausing a subtree: hooks stop, routines and delayed calls wait without losing time, and
// everything outside the subtree runs on.

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace {

// Counts the frames, physics steps, routine ticks and delayed calls that reach a behaviour, so the
// tests can tell what a pause holds back. The fixture puts one such behaviour under a parent
// object and another outside it, then runs one frame. Each test pauses the parent, runs the engine
// on, and compares the counts before, during and after the pause.
class Ticker : public bw::Behaviour {
    BW_COMPONENT(Ticker)
  public:
    int frames = 0;
    int physics = 0;
    int ticks = 0;
    double lastTick = -1;
    int invoked = 0;
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++physics; }
    void Operations(bw::OperationVisitor& ops) override {
        ops("Invoked", [this] { ++invoked; });
    }
    // Never returns by itself: each pass waits 0.1 s, then counts a tick and notes its time, so
    // lastTick shows when the wait really ended.
    bw::Routine EveryTenth() {
        while (true) {
            co_await bw::Wait::Seconds(0.1f);
            ++ticks;
            lastTick = bw::Time::Now();
        }
    }
};

class PauseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Scenes().Register("S", [this](bw::Scene& s) {
            world = &s.CreateObject("World");
            inside = &s.CreateObject("Blob", world).AddComponent<Ticker>();
            outside = &s.CreateObject("Screens").AddComponent<Ticker>();
        });
        engine.Scenes().LoadNow("S");
        engine.Frame(0.02f);
    }
    bw::Engine engine;
    bw::SceneObject* world = nullptr;
    Ticker* inside = nullptr;
    Ticker* outside = nullptr;
};

TEST_F(PauseTest, APausedSubtreeGetsNoHooksWhileTheRestRunsOn) {
    world->SetPaused(true);
    EXPECT_TRUE(inside->Owner().IsPaused()) << "children are paused with their parent";
    EXPECT_FALSE(inside->Owner().PausedSelf());
    // The frame run in SetUp has already raised the counters, so the checks compare with these
    // values rather than with zero.
    const int frames = inside->frames, physics = inside->physics, outsideFrames = outside->frames;
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(inside->frames, frames);
    EXPECT_EQ(inside->physics, physics);
    EXPECT_EQ(outside->frames, outsideFrames + 10);
    world->SetPaused(false);
    engine.Frame(0.02f);
    EXPECT_EQ(inside->frames, frames + 1);
    EXPECT_GT(inside->physics, physics);

    // An object made under a paused parent starts paused.
    world->SetPaused(true);
    EXPECT_TRUE(engine.ActiveScene()->CreateObject("Late", world).IsPaused());
}

TEST_F(PauseTest, RoutinesAndDelayedCallsWaitWithoutLosingOrGainingTime) {
    inside->StartRoutine(inside->EveryTenth());
    // The name has to match the one given in Operations, which is how the delayed call finds its
    // action.
    inside->Invoke("Invoked", 0.3f);
    engine.RunFor(0.05, 0.01f);  // 0.05 s into the first 0.1 s wait
    world->SetPaused(true);
    const double pausedAt = bw::Time::Now();
    engine.RunFor(2.0, 0.01f);
    EXPECT_EQ(inside->ticks, 0) << "nothing runs while paused";
    EXPECT_EQ(inside->invoked, 0);
    world->SetPaused(false);
    const double resumedAt = bw::Time::Now();
    // The wait has 0.05 s left, so 0.06 s is enough for one tick but not for a second, which needs
    // about 0.15 s.
    engine.RunFor(0.06, 0.01f);
    EXPECT_EQ(inside->ticks, 1);
    EXPECT_NEAR(inside->lastTick - resumedAt, 0.05, 0.011) << "the wait had 0.05 s left when paused";
    // Brings the unpaused time to about 0.05 + 0.06 + 0.3 = 0.41 s, past the 0.3 s delay.
    engine.RunFor(0.3, 0.01f);
    EXPECT_EQ(inside->invoked, 1) << "the delayed call came 0.3 s of running time after it was asked for";
    // Time itself ran on during the pause; only the paused objects stood still.
    EXPECT_GT(resumedAt - pausedAt, 1.9);
}

}  // namespace
