// The path's waypoints and the food registry.

#include <map>

#include "gameplay/EatContainer.h"
#include "platform/curves/BezierCurve.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

using PathTest = RaceTest;

// Points() is empty after the load and filled by the first frame, so a test must run one before
// reading waypoints.
TEST_F(PathTest, PointsAreTheCurvesAnchorsInOrderFromTheStartStepOn) {
    const std::vector<bw::Vec3> anchors = {
        {0, 3, 0}, {0, 3, 150}, {60, 3, 300}, {200, 3, 400}, {380, 3, 420}};
    Runtime::Path* path = nullptr;
    Load([&](bw::Scene& s) { path = &Track(s, anchors); });
    EXPECT_EQ(Runtime::Path::Init.Get(), path) << "registered when created";
    EXPECT_TRUE(path->Points().empty()) << "filled in the start step";
    Frames(1);
    ASSERT_EQ(path->Points().size(), 5u);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        EXPECT_EQ(path->Points()[i]->Node().Position(), anchors[i]);
    }

    // A fresh list each time: changing it leaves the curve and the path's points alone.
    auto copy = path->GetPoints();
    // Changes both the length and the order of the copy, so the checks below would notice either
    // one leaking back into the path.
    copy.pop_back();
    std::reverse(copy.begin(), copy.end());
    EXPECT_EQ(path->GetPoints().size(), 5u);
    EXPECT_EQ(path->GetPoints().front()->Name(), "Point 0");
    EXPECT_EQ(path->Points().back()->Node().Position(), anchors.back());
}

// Registration happens on creation, so the second path replaces the first without a frame being
// run.
TEST_F(PathTest, TheLastPathCreatedIsTheScenesPath) {
    Runtime::Path* second = nullptr;
    Load([&](bw::Scene& s) {
        Track(s, {{0, 3, 0}, {0, 3, 100}});
        second = &Track(s, {{0, 3, 0}, {0, 3, 200}, {0, 3, 400}});
    });
    EXPECT_EQ(Runtime::Path::Init.Get(), second);
}

TEST_F(PathTest, GetRandomEatDrawsEveryTemplateAlike) {
    Runtime::EatContainer* container = nullptr;
    Load([&](bw::Scene& s) {
        container = &s.CreateObject("EatContainer").AddComponent<Runtime::EatContainer>();
        container->eats = {Effect("Donut"), Effect("Apple"), Effect("Burger")};
    });
    EXPECT_EQ(Runtime::EatContainer::Init.Get(), container);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[container->GetRandomEat()->Name()];
    // Checked before the loop, which visits only the names that were drawn and would miss a
    // template that never came up.
    ASSERT_EQ(drawn.size(), 3u);
    // 3000 draws over three templates give 1000 each on average. The standard deviation is about
    // 26, so a margin of 120 tolerates chance but not a real bias.
    for (const auto& [name, count] : drawn)
        EXPECT_NEAR(count, 1000, 120) << name;

    // An empty list yields null instead of a draw, so callers must check the result.
    container->eats.clear();
    EXPECT_EQ(container->GetRandomEat(), nullptr);
}

}  // namespace
}  // namespace gameplay_test
