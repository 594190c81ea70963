// The diamond counter: timed runs from the stored balance, interrupted runs, a counter that is
// switched off, the target it offers to flying diamonds, and its tick sound lookup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/reward_ui/RewardUiTestParts.h"

namespace {

using bwtest::rewardui::CounterPanel;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberImpl;
using Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberSound;
using Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberSoundImpl;

constexpr float Dt = 0.01f;
// Times below are compared within a quarter of a frame.
constexpr double Near = Dt / 4;

struct Change {
    double at;  // seconds after the call
    std::string text;
    bool tick;
};

// A scene with a counter panel, sound on, and the device-edge services in a temporary folder.
struct CounterScene {
    CounterScene() { ScreenPropertiesImpl().SetIsSound(true); }

    std::shared_ptr<DynamicChangeableNumberImpl> Counter(int storedAmount) {
        ScreenPropertiesImpl().SetAmount(storedAmount);
        return panel.Build(s);
    }

    bool TickOn() const { return panel.animator->GetBool("Tick"); }

    // Steps frames for `seconds`, noting every frame after which the number or the "Tick" bool
    // differs from before; times are measured from `from`.
    std::vector<Change> Record(double from, double seconds) {
        std::vector<Change> changes;
        std::string text = panel.text->text;
        bool tick = TickOn();
        const double end = bw::Time::Now() + seconds;
        while (bw::Time::Now() < end - Near) {
            s.Frame(1, Dt);
            if (panel.text->text != text || TickOn() != tick) {
                text = panel.text->text;
                tick = TickOn();
                changes.push_back({bw::Time::Now() - from, text, tick});
            }
        }
        return changes;
    }

    // Times of the tick sounds started since `from`, measured from it.
    std::vector<double> TickSounds(double from) {
        std::vector<double> times;
        for (const auto& start : env.Audio().Starts()) {
            if (start.clip == "OneCrystalCounting" && start.time >= from - Near)
                times.push_back(start.time - from);
        }
        return times;
    }

    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    CounterPanel panel{s};
};

void ExpectChanges(const std::vector<Change>& changes, const std::vector<Change>& expected) {
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(changes[i].at, expected[i].at, Near) << "change " << i;
        EXPECT_EQ(changes[i].text, expected[i].text) << "change " << i;
        EXPECT_EQ(changes[i].tick, expected[i].tick) << "change " << i;
    }
}

class DiamondCounterTest : public ::testing::Test, protected CounterScene {};

TEST_F(DiamondCounterTest, ShowsTheStoredBalanceWhenBuilt) {
    auto counter = Counter(1234);
    EXPECT_EQ(panel.text->text, "1234");
    EXPECT_FALSE(TickOn());
    EXPECT_EQ(&counter->ThisTransform(), &panel.text->Owner().Node());
}

TEST_F(DiamondCounterTest, ACounterWithoutItsNumberTextCannotBeBuilt) {
    bw::DestroyImmediate(*panel.text);
    EXPECT_THROW(Counter(5), bw::MissingReferenceError);
    // Nothing of the failed counter is left listening on the panel.
    panel.panel->SetActive(false);
}

TEST_F(DiamondCounterTest, TickCountTruncatesTheTenthsInSinglePrecision) {
    const std::vector<std::pair<float, int>> cases = {{0.3f, 3}, {0.7f, 7},  {1.0f, 10}, {0.05f, 0},
                                                      {0.0f, 0}, {0.19f, 1}, {2.5f, 25}, {-0.5f, 0}};
    for (const auto& [processingTime, ticks] : cases) {
        EXPECT_EQ(DynamicChangeableNumberImpl::TickCount(processingTime), ticks) << processingTime;
    }
}

struct RunCase {
    const char* name;
    int stored;
    float startTime;
    float processingTime;
    int delta;
    // The number after each tick, one tick every 0.1 s from the start of the run.
    std::vector<std::string> ticks;
    // The exact total, shown when the run ends ((ticks + 1) x 0.1 s after it began).
    std::string total;
};

TEST(DiamondCounterRunTest, ARunTicksEveryTenthOfASecondAndEndsOnTheExactTotal) {
    const std::vector<RunCase> cases = {
        {"100 over 1 s from 50",
         50,
         0.0f,
         1.0f,
         100,
         {"60", "70", "80", "90", "100", "110", "120", "130", "140", "150"},
         "150"},
        {"10 over 0.7 s: steps of 1 stop short",
         0,
         0.0f,
         0.7f,
         10,
         {"1", "2", "3", "4", "5", "6", "7"},
         "10"},
        {"below 0.1 s: no ticks", 50, 0.0f, 0.05f, 30, {}, "80"},
        {"a negative change counts down", 500, 0.0f, 0.3f, -100, {"467", "434", "401"}, "400"},
        {"after a start delay", 20, 0.5f, 0.3f, 30, {"30", "40", "50"}, "50"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        CounterScene scene;
        auto counter = scene.Counter(c.stored);
        scene.s.Frame(3, Dt);

        const double from = bw::Time::Now();
        counter->SetDeltaNumber(c.startTime, c.processingTime, c.delta, false);
        // A run with no start delay begins on the next frame.
        const double begin = std::max<double>(c.startTime, Dt);
        const double end = begin + static_cast<double>(c.ticks.size() + 1) * 0.1;
        const std::vector<Change> changes = scene.Record(from, end + 0.5);

        // The run switches the "Tick" animation on, ticks, then shows the total and switches it
        // off; a last tick that already shows the total changes only the animation at the end.
        std::vector<Change> expected;
        if (c.ticks.empty()) expected.push_back({begin, std::to_string(c.stored), true});
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            expected.push_back({begin + 0.1 * static_cast<double>(i), c.ticks[i], true});
        expected.push_back({end, c.total, false});
        ExpectChanges(changes, expected);

        const std::vector<double> sounds = scene.TickSounds(from);
        ASSERT_EQ(sounds.size(), c.ticks.size()) << "one tick sound per tick";
        for (std::size_t i = 0; i < sounds.size(); ++i)
            EXPECT_NEAR(sounds[i], begin + 0.1 * static_cast<double>(i), Near);
        for (const auto& start : scene.env.Audio().Starts())
            EXPECT_EQ(start.volume, 1.0f);
        // The counter never writes the stored balance.
        EXPECT_EQ(ScreenPropertiesImpl().Amount(), c.stored);
    }
}

TEST_F(DiamondCounterTest, ASecondChangeWhileCountingAddsTheFirstAtOnceAndCountsFromTheNewTotal) {
    auto counter = Counter(50);
    const double first = bw::Time::Now();
    counter->SetDeltaNumber(0, 1, 100, false);
    s.RunFor(0.25, Dt);  // ticks at 0.01, 0.11, 0.21
    ASSERT_EQ(panel.text->text, "80");
    ASSERT_EQ(TickSounds(first).size(), 3u);

    const double second = bw::Time::Now();
    counter->SetDeltaNumber(0.2f, 0.3f, 10, false);
    const std::vector<Change> changes = Record(second, 1.5);
    // Nothing changes until the new run begins; "Tick" stays on in between. The new run starts
    // from 150 (50 + the whole first change) and its own final step shows 160; the first run's
    // remaining ticks and its final step at 1.11 s never come.
    const std::vector<Change> expected = {
        {0.2, "153", true}, {0.3, "156", true}, {0.4, "159", true}, {0.6, "160", false}};
    ExpectChanges(changes, expected);
    const std::vector<double> sounds = TickSounds(second);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_NEAR(sounds[0], 0.2, Near);

    // Once idle, a change starts a fresh run from the total.
    counter->SetDeltaNumber(0, 0.2f, -60, false);
    s.RunFor(0.5, Dt);
    EXPECT_EQ(panel.text->text, "100");
}

TEST_F(DiamondCounterTest, AChangeWaitingForItsStartIsAlsoAddedWhenAnotherComes) {
    auto counter = Counter(0);
    counter->SetDeltaNumber(1.0f, 0.3f, 40, false);
    s.RunFor(0.5, Dt);
    EXPECT_EQ(panel.text->text, "0");
    counter->SetDeltaNumber(0, 0.1f, 5, false);
    s.RunFor(0.5, Dt);
    EXPECT_EQ(panel.text->text, "45");
    s.RunFor(1.0, Dt);
    EXPECT_EQ(panel.text->text, "45") << "the first change's run was cancelled";
}

TEST_F(DiamondCounterTest, ACounterSwitchedOffMidRunShowsTheExactTotalWhenItComesBack) {
    auto counter = Counter(50);
    counter->SetDeltaNumber(0, 1, 100, false);
    s.RunFor(0.35, Dt);
    ASSERT_EQ(panel.text->text, "90");

    panel.panel->SetActive(false);
    EXPECT_EQ(panel.text->text, "150");
    EXPECT_FALSE(TickOn());
    s.RunFor(1.5, Dt);
    panel.panel->SetActive(true);
    s.RunFor(1.5, Dt);
    EXPECT_EQ(panel.text->text, "150");
    EXPECT_EQ(TickSounds(0).size(), 4u);

    // A change that comes while the counter is off is shown at once, without a run.
    bw::LogCapture log;
    panel.panel->SetActive(false);
    counter->SetDeltaNumber(0, 1, 25, false);
    EXPECT_EQ(panel.text->text, "175");
    EXPECT_TRUE(log.Lines().empty()) << "no routine was asked of a switched-off object";
    panel.panel->SetActive(true);
    counter->SetDeltaNumber(0, 0.1f, 5, false);
    s.RunFor(0.5, Dt);
    EXPECT_EQ(panel.text->text, "180");
}

TEST_F(DiamondCounterTest, TheFlightTargetIsTheTextParentsLocalPositionTakenWhenBuilt) {
    auto counter = Counter(0);
    const bw::Vec3 built = panel.panel->Node().LocalPosition();
    EXPECT_EQ(built, (bw::Vec3{300, 850, 0}));
    EXPECT_EQ(counter->LocalParentPosition(), built);
    // Read once: moving the panel later does not move the target.
    panel.panel->GetComponent<bw::UiRect>()->SetAnchoredPosition({-200, 100});
    EXPECT_EQ(counter->LocalParentPosition(), built);
    EXPECT_EQ(&counter->ThisTransform(), &panel.text->Owner().Node());
}

TEST_F(DiamondCounterTest, TheProviderLoopsOnlyForAPositiveCountAndStopsEverythingItStarted) {
    std::vector<double> calls;
    panel.provider->LoopExecuteInSeconds(0.1f, 0, [&] { calls.push_back(bw::Time::Now()); });
    panel.provider->LoopExecuteInSeconds(0.1f, -1, [&] { calls.push_back(bw::Time::Now()); });
    s.RunFor(0.5, Dt);
    EXPECT_TRUE(calls.empty());

    bool late = false;
    panel.provider->LoopExecuteInSeconds(0.1f, 5, [&] { calls.push_back(bw::Time::Now()); });
    panel.provider->ExecuteInSeconds(0.3f, [&] { late = true; });
    EXPECT_EQ(calls.size(), 1u) << "the first call comes at once";
    s.RunFor(0.15, Dt);
    panel.provider->StopAllCoroutine();
    s.RunFor(1.0, Dt);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(late);
}

using DiamondCounterDeathTest = DiamondCounterTest;

TEST_F(DiamondCounterDeathTest, ATickWithoutItsClipEndsTheGameNamingTheSound) {
    panel.sounds->oneCrystalCounting = nullptr;
    const DynamicChangeableNumberSoundImpl sounds(*panel.sounds);
    EXPECT_DEATH(sounds.GetAudioClip(DynamicChangeableNumberSound::Sound::OneCrystalCounting),
                 "\\[error\\] Audio clip with name OneCrystalCounting does not exists");
    // The counter asks for the clip at its first tick.
    auto counter = Counter(0);
    EXPECT_DEATH(
        {
            counter->SetDeltaNumber(0, 1, 10, false);
            s.RunFor(0.1, Dt);
        },
        "\\[error\\] Audio clip with name OneCrystalCounting does not exists");
}

}  // namespace
