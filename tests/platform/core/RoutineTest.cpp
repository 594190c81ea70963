// Timed routines and delayed calls: when each kind of wait resumes, and when routines end.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace {

// A behaviour that runs whatever routine a test hands it and counts its physics steps.
class Host : public bw::Behaviour {
    BW_COMPONENT(Host)
  public:
    // Hooks, operations and routines all append here, so the order of the entries shows which ran
    // first.
    std::vector<std::string> log;
    int physicsSteps = 0;
    int invoked = 0;
    void OnPhysicsStep() override {
        ++physicsSteps;
        log.push_back("physics");
    }
    // Offers the operation that Invoke and InvokeRepeating look up by name. "Tick" is the one name
    // on offer, which is why "Missing" fails in the last test.
    void Operations(bw::OperationVisitor& ops) override {
        ops("Tick", [this] {
            ++invoked;
            log.push_back("tick@" + std::to_string(bw::Time::FrameCount()));
        });
    }
};

// Loads a scene with one Host and runs a frame before each test, so that a test body begins
// between frames.
class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback runs on each load and points host at the new scene's object. A test that
        // calls SetUp again therefore gets a fresh Host.
        engine.Scenes().Register(
            "S", [this](bw::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
        engine.Scenes().LoadNow("S");
        engine.Frame(1.0f / 60);  // start steps done
    }
    bw::Engine engine;
    Host* host = nullptr;
};

bw::Routine WaitZeroSeconds(Host& h) {
    h.log.push_back("before");
    co_await bw::Wait::Seconds(0);
    h.log.push_back("after@" + std::to_string(bw::Time::FrameCount()));
}

TEST_F(RoutineTest, ZeroSecondWaitResumesOnTheNextFrameNotAtOnce) {
    const auto frame = bw::Time::FrameCount();
    host->StartRoutine(WaitZeroSeconds(*host));
    EXPECT_EQ(host->log, (std::vector<std::string>{"before"})) << "runs at once up to its first wait";
    // The wait was due as soon as it began, yet it is taken up by this frame, so the entry carries
    // frame + 1.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(host->log.back(), "after@" + std::to_string(frame + 1));
}

// Records the frame of each pass; bounded, so that a scheduler that resumes it again in the
// frame it began waiting fails the test instead of hanging it.
bw::Routine ZeroSecondLoop(std::vector<std::uint64_t>& frames) {
    while (frames.size() < 50) {
        frames.push_back(bw::Time::FrameCount());
        co_await bw::Wait::Seconds(0);
    }
}

TEST_F(RoutineTest, AWaitBegunDuringAFrameNeverResumesInThatFrame) {
    // Each pass of the loop begins its wait while the frame is resuming routines: the wait is
    // already due, yet it must wait for the next frame, or the loop would never leave the frame.
    std::vector<std::uint64_t> frames;
    const std::uint64_t first = bw::Time::FrameCount();
    host->StartRoutine(ZeroSecondLoop(frames));
    for (int i = 0; i < 3; ++i)
        engine.Frame(1.0f / 60);
    // The first pass runs inside StartRoutine and each frame adds one more, so three frames give
    // four entries: if first is 7, they are 7, 8, 9, 10.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{first, first + 1, first + 2, first + 3}));
}

// Writes the time of resuming into the caller's variable, which must outlive the routine because
// it is held by reference.
bw::Routine WaitSeconds(float seconds, double& resumedAt) {
    co_await bw::Wait::Seconds(seconds);
    resumedAt = bw::Time::Now();
}

TEST_F(RoutineTest, SecondsWaitResumesOnTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float seconds;
        float dt;
        double expected;
    };
    // Frames rarely land on the asked time. With 0.25 s at 0.1 s a frame, the second frame reaches
    // 0.2, which is too early, so the routine resumes in the third, at 0.3.
    for (const Case c : {Case{0.1f, 1.0f / 60, 0.1}, Case{0.5f, 0.1f, 0.5}, Case{0.25f, 0.1f, 0.3}}) {
        // A negative value means not resumed yet; the loop below runs frames until the routine
        // overwrites it.
        double resumedAt = -1;
        // The clock runs on from case to case, so each wait is measured from its own start.
        const double start = bw::Time::Now();
        host->StartRoutine(WaitSeconds(c.seconds, resumedAt));
        while (resumedAt < 0)
            engine.Frame(c.dt);
        EXPECT_NEAR(resumedAt - start, c.expected, 1e-4) << "wait " << c.seconds << " at dt " << c.dt;
    }
}

TEST_F(RoutineTest, TimeScaleSlowsSecondsWaits) {
    double resumedAt = -1;
    bw::Time::SetTimeScale(0.5f);
    const double realStart = bw::Time::UnscaledNow();
    host->StartRoutine(WaitSeconds(0.5f, resumedAt));
    while (resumedAt < 0)
        engine.Frame(0.05f);
    // At half speed a frame of 0.05 s moves game time by 0.025 s, so a wait of 0.5 s takes about
    // 20 frames, or 1.0 s of unscaled time.
    EXPECT_NEAR(bw::Time::UnscaledNow() - realStart, 1.0, 1e-4);
    // The scale is set through a static call, not on the fixture's engine, so the test puts it
    // back itself.
    bw::Time::SetTimeScale(1.0f);
}

bw::Routine PhysicsWaits(Host& h) {
    for (int i = 0; i < 3; ++i) {
        co_await bw::Wait::NextPhysicsStep{};
        h.log.push_back("resumed");
    }
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterEachStepEvenTwiceInOneFrame) {
    // Drops what the set-up frame may have logged, since the whole list is compared below.
    host->log.clear();
    host->StartRoutine(PhysicsWaits(*host));
    engine.Frame(0.04f);  // a frame long enough for two physics steps
    // The entries alternate: each step runs the behaviour's hook and then the routines waiting for
    // that step, before the next step of the same frame begins.
    EXPECT_EQ(host->log, (std::vector<std::string>{"physics", "resumed", "physics", "resumed"}));
    engine.Frame(0.001f);  // no physics step in this frame
    EXPECT_EQ(host->log.size(), 4u);
    engine.Frame(0.02f);
    EXPECT_EQ(host->log.back(), "resumed");
}

bw::Routine FrameOrder(Host& h) {
    co_await bw::Wait::EndOfFrame{};
    h.log.push_back("end-of-frame@" + std::to_string(bw::Time::FrameCount()));
    co_await bw::Wait::NextFrame{};
    h.log.push_back("next-frame@" + std::to_string(bw::Time::FrameCount()));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAndNextFrameInTheNext) {
    host->log.clear();
    const auto frame = bw::Time::FrameCount();
    // Runs at once as far as the end-of-frame wait, which begins here, outside any frame.
    host->StartRoutine(FrameOrder(*host));
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    // Physics steps may fall in either frame; without them the list holds just the routine's two
    // entries.
    std::erase(host->log, "physics");
    ASSERT_EQ(host->log.size(), 2u);
    // Started between frames, so the first end of frame is the next frame's.
    EXPECT_EQ(host->log[0], "end-of-frame@" + std::to_string(frame + 1));
    EXPECT_EQ(host->log[1], "next-frame@" + std::to_string(frame + 2));
}

// Counts once on starting and once for each resume. It has no way out of its loop, so it ends only
// when something outside ends it.
bw::Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await bw::Wait::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesEndWhenStoppedDisabledSwitchedOffOrDestroyed) {
    using Stopper = std::function<void(Host&)>;
    // Each way to end a routine, with its name for the failure message. StopRoutine needs the
    // handle, which a Stopper does not receive, so its entry does nothing and the loop below makes
    // that call by name.
    const std::vector<std::pair<std::string, Stopper>> ways = {
        {"StopRoutine", [](Host&) {}},
        {"StopAllRoutines", [](Host& h) { h.StopAllRoutines(); }},
        {"disable", [](Host& h) { h.SetEnabled(false); }},
        {"switch off", [](Host& h) { h.Owner().SetActive(false); }},
        {"destroy", [](Host& h) { bw::DestroyImmediate(h.Owner()); }},
    };
    for (const auto& [name, stop] : ways) {
        // The way tried before may have disabled, switched off or destroyed the host, so each
        // round loads the scene again.
        SetUp();
        int ticks = 0;
        bw::RoutineHandle handle = host->StartRoutine(Forever(ticks));
        engine.RunFrames(3);
        EXPECT_TRUE(handle.IsRunning()) << name;
        if (name == "StopRoutine") {
            host->StopRoutine(handle);
        } else {
            stop(*host);
        }
        // The count is taken after stopping, so one more pass in the next three frames would show.
        const int before = ticks;
        engine.RunFrames(3);
        EXPECT_EQ(ticks, before) << name;
        EXPECT_FALSE(handle.IsRunning()) << name;
        // Asks the scene as well as the handle: a routine that the scene still counted would be
        // left over even if its handle read as ended.
        EXPECT_EQ(engine.ActiveScene()->Routines().RunningCount(), 0u) << name;
    }
}

bw::Routine Child(Host& h) {
    h.log.push_back("child start");
    co_await bw::Wait::Seconds(0.1f);
    h.log.push_back("child end");
}

// Awaits the same kind of child twice, so the log shows that each await holds the parent back
// until that child has ended.
bw::Routine Parent(Host& h) {
    h.log.push_back("parent start");
    co_await Child(h);
    h.log.push_back("parent after child");
    co_await Child(h);
    h.log.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    host->log.clear();
    host->StartRoutine(Parent(*host));
    // Both lines are logged inside StartRoutine: the parent runs to its await, and the child runs
    // on from there to its own first wait.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start"}));
    // Two children wait 0.1 s each, one after the other, so 0.5 s leaves room for both and for the
    // rounding up to whole frames.
    engine.RunFor(0.5);
    std::erase(host->log, "physics");
    EXPECT_EQ(host->log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child",
                                        "child start", "child end", "parent end"}));
}

bw::Routine Immediate(Host& h) {
    h.log.push_back("immediate");
    co_return;
}

bw::Routine AwaitsImmediate(Host& h) {
    co_await Immediate(h);
    h.log.push_back("went on at once");
}

TEST_F(RoutineTest, AChildThatEndsAtOnceLetsTheParentGoOnAtOnce) {
    host->log.clear();
    bw::RoutineHandle handle = host->StartRoutine(AwaitsImmediate(*host));
    EXPECT_EQ(host->log, (std::vector<std::string>{"immediate", "went on at once"}));
    // No wait was met on the way, so the routine had already ended when StartRoutine returned its
    // handle.
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits) {
    host->log.clear();
    bw::RoutineHandle handle = host->StartRoutine(Parent(*host));
    // The child is in the middle of its 0.1 s wait here. Had it outlived the parent, "child end"
    // would appear during the 0.5 s that follow.
    host->StopRoutine(handle);
    engine.RunFor(0.5);
    std::erase(host->log, "physics");
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_EQ(engine.ActiveScene()->Routines().RunningCount(), 0u);
}

bw::Routine DestroysItsOwner(Host& h, bool& afterDestroy) {
    // Waits first, so that the object is destroyed while a frame is resuming its routine and not
    // within StartRoutine.
    co_await bw::Wait::NextFrame{};
    bw::DestroyImmediate(h.Owner());
    afterDestroy = true;  // the routine runs on to its next wait, then ends
    co_await bw::Wait::NextFrame{};
    afterDestroy = false;
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    bool afterDestroy = false;
    host->StartRoutine(DestroysItsOwner(*host, afterDestroy));
    engine.RunFrames(3);
    // True shows two things: the line after the destruction ran, and the line after the second
    // wait, which would set it back to false, did not.
    EXPECT_TRUE(afterDestroy);
    EXPECT_EQ(engine.ActiveScene()->Find("host"), nullptr);
}

bw::Routine Throws() {
    // Waits first, so that the error is raised while a frame resumes routines and not in the
    // test's own call to StartRoutine.
    co_await bw::Wait::NextFrame{};
    throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    bw::LogCapture log;
    int ticks = 0;
    host->StartRoutine(Throws());
    host->StartRoutine(Forever(ticks));
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("broken routine", bw::LogLevel::Error));
    // One tick on starting and one in each of three frames would make 4; at least 3 shows that the
    // other routine on the same host kept running.
    EXPECT_GE(ticks, 3);
}

TEST_F(RoutineTest, UntilResumesInTheFirstFrameStepWhereTheConditionHolds) {
    bool open = false;
    bool passed = false;
    // The flags come in as parameters because the coroutine keeps its parameters, here references
    // to the test's locals. Captures would stay in the lambda object, which would then have to
    // outlive the routine.
    auto routine = [](bool& gate, bool& done) -> bw::Routine {
        co_await bw::Wait::Until([&gate] { return gate; });
        done = true;
    };
    host->StartRoutine(routine(open, passed));
    engine.RunFrames(2);
    EXPECT_FALSE(passed);
    // The routine reads it through its reference; the analyser does not follow coroutines.
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores)
    open = true;
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingCallTheNamedOperationOnTime) {
    host->log.clear();
    const auto frame = bw::Time::FrameCount();
    host->InvokeRepeating("Tick", 0.0f, 0.1f);
    engine.Frame(0.05f);
    EXPECT_EQ(host->invoked, 1) << "a repeating call with no delay fires in the next frame step";
    engine.Frame(0.05f);
    engine.Frame(0.05f);
    // Three frames of 0.05 s cover 0.15 s, which holds the first call and one repeat after 0.1 s.
    // Whether the second or the third frame makes the repeat is left open.
    EXPECT_EQ(host->invoked, 2);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    host->CancelInvoke("Tick");
    // Ten frames are 0.5 s, time for several repeats had the cancel not worked.
    engine.RunFrames(10, 0.05f);
    EXPECT_EQ(host->invoked, 2);
    EXPECT_FALSE(host->IsInvoking("Tick"));

    host->Invoke("Tick", 0.2f);
    // Three frames reach 0.15 s, short of the 0.2 s asked for; the fourth, in the next run, makes
    // the call.
    engine.RunFor(0.15, 0.05f);
    EXPECT_EQ(host->invoked, 2);
    engine.RunFor(0.1, 0.05f);
    EXPECT_EQ(host->invoked, 3);
    std::erase(host->log, "physics");
    // Three frames ran before the cancel and ten after it, so the delayed call was asked for at
    // frame + 13, and four frames of 0.05 s bring it to frame + 17.
    EXPECT_EQ(host->log.back(), "tick@" + std::to_string(frame + 17)) << "0.2 s after it was asked for";
}

TEST_F(RoutineTest, InvokeOfAnUnknownOperationIsLoggedAndDropped) {
    bw::LogCapture log;
    // Host offers no operation of this name, so nothing may stay scheduled, even for a repeating
    // call.
    host->InvokeRepeating("Missing", 0, 0.1f);
    engine.RunFrames(5);
    EXPECT_TRUE(log.Contains("Missing", bw::LogLevel::Error));
    EXPECT_FALSE(host->IsInvoking("Missing"));
}

}  // namespace
