// The loading bar: the even fill (one step per physics step, the caption one step behind)
// and the staged fill (one or two random stages at one full bar per stage), their scene
// events, and a loading time of 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "package/screens/FakeLoading.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::Screens::LoadingScreen::FakeLoading;

// The loading screen with its bar (part filled, as authored) and its caption; records when
// the scene events fire and how the bar and caption look after each frame.
class LoadingScreenScene {
  public:
    LoadingScreenScene(float loadingTime, bool randomizeTime) {
        bw::SceneObject& screen = s.AddScreen("LoadingScreen");
        bw::UiRect& barRect = s.AddRect(screen, "ProgressBar", {0, -300}, {600, 40});
        bar = &barRect.Owner().AddComponent<bw::Slider>();
        bar->fillRect = &s.AddRect(barRect.Owner(), "Fill");
        bar->SetValue(0.3f);
        caption = &s.AddText(screen, "TextProgress", "Loading");
        loading = &screen.AddComponent<FakeLoading>();
        loading->SetProgressBar(bar);
        loading->SetProgressText(caption);
        loading->SetLoadingTime(loadingTime);
        loading->SetRandomizeTime(randomizeTime);
        loading->startAsyncLoadEvent.AddListener([this] { startTimes.push_back(bw::Time::Now()); });
        loading->loadEvent.AddListener([this] { loadTimes.push_back(bw::Time::Now()); });
    }

    void Frame(float dt) {
        s.Frame(1, dt);
        samples.push_back({bw::Time::Now(), bar->Value(), caption->text});
    }

    // Steps frames until the fill has ended (or `limit` seconds have passed).
    void RunUntilLoaded(float dt, double limit = 5.0) {
        while (loadTimes.empty() && bw::Time::Now() < limit)
            Frame(dt);
    }

    // The first time a frame ended with the bar at `value` or more.
    std::optional<double> FirstTimeAt(float value) const {
        for (const Sample& sample : samples) {
            if (sample.bar >= value) return sample.time;
        }
        return std::nullopt;
    }

    void ExpectCaptionsNeverFull() const {
        for (const Sample& sample : samples) {
            ASSERT_EQ(sample.caption.find("100%"), std::string::npos) << "at " << sample.time;
            ASSERT_EQ(sample.caption.rfind("Loading ", 0), 0u) << "the first caption is the prefix of all";
        }
    }

    struct Sample {
        double time;
        float bar;
        std::string caption;
    };

    bwtest::package::ScreenTestScene s;
    bw::Slider* bar = nullptr;
    bw::Text* caption = nullptr;
    FakeLoading* loading = nullptr;
    std::vector<double> startTimes;
    std::vector<double> loadTimes;
    std::vector<Sample> samples;
};

TEST(FakeLoadingTest, TheEvenFillTakesTheLoadingTimeAndItsCaptionNeverShowsAFullBar) {
    LoadingScreenScene scene(2.0f, false);
    scene.Frame(bw::Engine::DefaultStep);
    ASSERT_EQ(scene.startTimes.size(), 1u) << "the fill starts with the scene";
    EXPECT_EQ(scene.caption->text, "Loading 0%") << "the bar was set to 0 before the first caption";

    scene.RunUntilLoaded(bw::Engine::DefaultStep);
    ASSERT_EQ(scene.loadTimes.size(), 1u);
    EXPECT_NEAR(scene.loadTimes[0], 2.0, 0.03);
    EXPECT_FLOAT_EQ(scene.bar->Value(), 1.0f);
    EXPECT_EQ(scene.caption->text, "Loading 99%");
    scene.ExpectCaptionsNeverFull();
    // Even pace: 1% per physics step of 0.02 s.
    for (float value : {0.25f, 0.5f, 0.75f}) {
        const std::optional<double> at = scene.FirstTimeAt(value);
        ASSERT_TRUE(at);
        EXPECT_NEAR(*at, 2.0f * value, 0.03) << value;
    }

    scene.s.RunFor(1.0);
    EXPECT_EQ(scene.startTimes.size(), 1u);
    EXPECT_EQ(scene.loadTimes.size(), 1u) << "the fill runs once per scene start";
}

TEST(FakeLoadingTest, TheStagedFillMovesOneFullBarPerStageAndEndsOneStepAfterTheBarIsFull) {
    // The fill draws the stage count first, then one checkpoint per stage: replay the same
    // draws to know them, then start the fill from the same seed.
    struct Draw {
        std::uint64_t seed;
        int count;
        std::vector<float> checkpoints;
    };
    auto draw = [](std::uint64_t seed) {
        bw::Random::Seed(seed);
        Draw d{seed, bw::Random::Range(1, 3), {}};
        for (int i = 0; i < d.count; ++i)
            d.checkpoints.push_back(bw::Random::Value());
        std::sort(d.checkpoints.begin(), d.checkpoints.end());
        return d;
    };
    std::optional<Draw> oneStage;
    std::optional<Draw> twoStages;
    for (std::uint64_t seed = 1; seed < 1000 && !(oneStage && twoStages); ++seed) {
        const Draw d = draw(seed);
        if (d.count == 1 && !oneStage && d.checkpoints[0] > 0.3f && d.checkpoints[0] < 0.6f) oneStage = d;
        if (d.count == 2 && !twoStages && d.checkpoints[0] > 0.15f && d.checkpoints[1] < 0.85f &&
            d.checkpoints[1] - d.checkpoints[0] > 0.1f)
            twoStages = d;
    }
    ASSERT_TRUE(oneStage && twoStages);

    const float loadingTime = 2.0f;
    // Frames of 0.02 s, where the fill steps once per frame, and the game's 1/60 s, where its
    // 0.02 s steps last two frames: the bar follows the time that has passed either way.
    for (const float dt : {0.02f, 1.0f / 60.0f})
        for (const Draw& d : {*oneStage, *twoStages}) {
            SCOPED_TRACE(testing::Message()
                         << d.count << " stage(s), seed " << d.seed << ", frames of " << dt << " s");
            LoadingScreenScene scene(loadingTime, true);
            bw::Random::Seed(d.seed);
            scene.RunUntilLoaded(dt);
            ASSERT_EQ(scene.startTimes.size(), 1u);
            ASSERT_EQ(scene.loadTimes.size(), 1u);

            // One full bar per slice of the loading time; the checkpoints do not slow it down. A
            // step comes at the first frame at or after its 0.02 s, so the bar lags by up to a step
            // and a frame.
            const double slice = loadingTime / static_cast<float>(d.count);
            const double lag = FakeLoading::StageStepSeconds + 2 * dt;
            for (float checkpoint : d.checkpoints) {
                const std::optional<double> at = scene.FirstTimeAt(checkpoint);
                ASSERT_TRUE(at);
                EXPECT_NEAR(*at, checkpoint * slice, lag) << "checkpoint " << checkpoint;
                // The step that reaches a checkpoint stops on it.
                EXPECT_TRUE(std::any_of(scene.samples.begin(), scene.samples.end(),
                                        [&](const auto& sample) { return sample.bar == checkpoint; }))
                    << "checkpoint " << checkpoint;
            }
            const std::optional<double> full = scene.FirstTimeAt(1.0f);
            ASSERT_TRUE(full);
            EXPECT_NEAR(*full, slice, lag);
            EXPECT_GT(scene.loadTimes[0] - *full, 0.0) << "loadEvent fires at the next step";
            EXPECT_LE(scene.loadTimes[0] - *full, FakeLoading::StageStepSeconds + dt + 1e-4)
                << "loadEvent fires at the next step";
            scene.ExpectCaptionsNeverFull();
            EXPECT_FLOAT_EQ(scene.bar->Value(), 1.0f);
        }
}

TEST(FakeLoadingTest, ALoadingTimeOfZeroEndsAtOnce) {
    for (bool randomize : {false, true}) {
        SCOPED_TRACE(randomize ? "staged" : "even");
        LoadingScreenScene scene(0.0f, randomize);
        scene.Frame(bw::Engine::DefaultStep);
        EXPECT_EQ(scene.startTimes.size(), 1u);
        ASSERT_EQ(scene.loadTimes.size(), 1u) << "within the first frame";
        EXPECT_FLOAT_EQ(scene.bar->Value(), 0.0f);
        EXPECT_EQ(scene.caption->text, "Loading") << "no step ran";
    }
}

}  // namespace
