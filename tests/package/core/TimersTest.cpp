// The delayed and repeated calls of the screen provider and the scheduler behaviour: when each
// call happens, and that they end with their object.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "package/core/Pending.h"
#include "package/core/ScreenProvider.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

// The provider and the scheduler offer the same two timers; every case runs on both.
struct Timers {
    // Goes into the failure messages, since each test loops over both timers and a bare mismatch
    // would not tell which one broke.
    std::string name;
    std::function<void(bwtest::package::ScreenTestScene&, float, std::function<void()>)> once;
    std::function<void(bwtest::package::ScreenTestScene&, float, int, std::function<void()>)> loop;
    // The object whose end or switching off must stop the calls; tests destroy or deactivate it
    // through this.
    std::function<bw::SceneObject&(bwtest::package::ScreenTestScene&)> owner;
};

// Each row adapts one component to the same three signatures, taking the scene as an argument so
// that a row can serve a fresh scene in every case. The owner lambdas spell out their reference
// return type, because a deduced one would be a value and not the scene's own object.
std::vector<Timers> BothTimers() {
    return {
        {"ScreenProviderImpl",
         [](auto& s, float seconds, auto action) { s.Provider().ExecuteInSeconds(seconds, action); },
         [](auto& s, float seconds, int count, auto action) {
             s.Provider().ExecuteLoopInSeconds(seconds, count, action);
         },
         [](auto& s) -> bw::SceneObject& { return s.Provider().Owner(); }},
        {"PendingMono",
         [](auto& s, float seconds, auto action) { s.Pending().ExecuteInSeconds(seconds, action); },
         [](auto& s, float seconds, int count, auto action) {
             s.Pending().ExecuteLoopInSeconds(seconds, count, action);
         },
         [](auto& s) -> bw::SceneObject& { return s.Pending().Owner(); }},
    };
}

// Frames of 0.05 s, so that every time of the cases falls on a frame.
constexpr float Dt = 0.05f;

TEST(TimersTest, LoopsCallAtOnceThenAfterEachWaitTheGivenNumberOfTimes) {
    struct Case {
        float seconds;
        int count;
        std::vector<double> expected;  // seconds after the call
    };
    // The count includes the call made at once, so 3 calls 0.5 s apart end at 1.0 s, not 1.5 s. A
    // count of 1 never waits, and 0 makes no call, not even the first.
    const Case cases[] = {
        {0.5f, 3, {0.0, 0.5, 1.0}},
        {0.5f, 1, {0.0}},
        {1.0f, 0, {}},
        {0.25f, 2, {0.0, 0.25}},
    };
    for (const Timers& timers : BothTimers()) {
        for (const Case& c : cases) {
            bwtest::package::ScreenTestScene s;
            s.Frame(1, Dt);
            const double start = bw::Time::Now();
            std::vector<double> calls;
            timers.loop(s, c.seconds, c.count, [&] { calls.push_back(bw::Time::Now() - start); });
            // Runs well past the last expected call at 1.0 s, so a surplus call would show in the
            // size check.
            s.RunFor(3.0, Dt);
            // Must be an ASSERT: the loop below indexes the expected times by the number of calls
            // made, and would read past their end after a surplus call.
            ASSERT_EQ(calls.size(), c.expected.size()) << timers.name << " " << c.seconds << " x " << c.count;
            for (std::size_t i = 0; i < calls.size(); ++i) {
                EXPECT_NEAR(calls[i], c.expected[i], 1e-4) << timers.name << " call " << i;
            }
        }
    }
}

TEST(TimersTest, ANegativeCountCallsForEverUntilTheObjectIsDestroyed) {
    for (const Timers& timers : BothTimers()) {
        bwtest::package::ScreenTestScene s;
        s.Frame(1, Dt);
        int calls = 0;
        timers.loop(s, 0.5f, -1, [&] { ++calls; });
        s.RunFor(10.0, Dt);
        // One call at once plus 20 waits of 0.5 s in 10.0 s makes 21, the last one falling on the
        // final frame.
        EXPECT_EQ(calls, 21) << timers.name << ": at 0, 0.5, ... 10.0";
        bw::DestroyImmediate(timers.owner(s));
        // Four more calls would fit into these 2 s if the loop outlived its object.
        s.RunFor(2.0, Dt);
        EXPECT_EQ(calls, 21) << timers.name;
    }
}

TEST(TimersTest, AOneOffCallComesAfterItsWaitAndAZeroWaitOnTheNextFrame) {
    for (const Timers& timers : BothTimers()) {
        bwtest::package::ScreenTestScene s;
        s.Frame(1, Dt);
        const auto frame = bw::Time::FrameCount();
        // Holds frame numbers rather than a flag, so a late or repeated call fails the comparison
        // as well as a missing one.
        std::vector<std::uint64_t> zeroCalls;
        timers.once(s, 0.0f, [&] { zeroCalls.push_back(bw::Time::FrameCount()); });
        EXPECT_TRUE(zeroCalls.empty()) << timers.name << ": not at once";
        const double start = bw::Time::Now();
        // Stays at -1 when the call never comes, which fails the check against 0.3.
        double delayed = -1;
        timers.once(s, 0.3f, [&] { delayed = bw::Time::Now() - start; });
        s.RunFor(1.0, Dt);
        EXPECT_EQ(zeroCalls, (std::vector<std::uint64_t>{frame + 1})) << timers.name;
        EXPECT_NEAR(delayed, 0.3, 1e-4) << timers.name;
    }
}

TEST(TimersTest, CallsStopWhenTheTimersObjectIsSwitchedOff) {
    for (const Timers& timers : BothTimers()) {
        bwtest::package::ScreenTestScene s;
        s.Frame(1, Dt);
        int looped = 0;
        bool once = false;
        timers.loop(s, 0.1f, -1, [&] { ++looped; });
        timers.once(s, 0.5f, [&] { once = true; });
        s.RunFor(0.2, Dt);
        timers.owner(s).SetActive(false);
        // Off and on again with no frame between: the calls must end at the switching off itself,
        // not pause until the object is active. In the second that follows, a surviving loop would
        // add to this number and the one-off call, due at 0.5 s, would set its flag.
        const int before = looped;
        timers.owner(s).SetActive(true);
        s.RunFor(1.0, Dt);
        EXPECT_EQ(looped, before) << timers.name;
        EXPECT_FALSE(once) << timers.name;
    }
}

}  // namespace
