// The Bezier curve: its anchor points in curve order, the shape through them, and even sampling.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/curves/BezierCurve.h"
#include "platform/curves/BezierPoint.h"
#include "platform/curves/RegisterCurveTypes.h"
#include "platform/storage/ObjectTreeJson.h"

namespace {

// A curve on an object kept outside any scene, with anchors at the given world positions.
struct CurveFixture {
    // The tree comes first because members initialise in declaration order and the curve reference
    // is bound to a component on its root. The reference is good only while the fixture lives.
    bw::Template tree{"Track"};
    bw::BezierCurve& curve = tree.Root().AddComponent<bw::BezierCurve>();

    explicit CurveFixture(std::initializer_list<bw::Vec3> anchors) {
        for (const bw::Vec3& a : anchors)
            curve.AddAnchorPoint(a);
    }
};

// The tolerance applies to each axis on its own, not to the distance between the points, so a
// failure names the axis that is off.
void ExpectNear(bw::Vec3 actual, bw::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierCurveTest, AnchorPointsComeAsAFreshListInCurveOrder) {
    CurveFixture f({{0, 0, 0}, {0, 0, 150}, {40, 0, 300}, {120, 0, 420}, {150, 0, 600}});
    std::vector<bw::Ref<bw::SceneObject>> points = f.curve.GetAnchorPoints();
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i]->Name(), "Point " + std::to_string(i));
    }
    ExpectNear(points[2]->Node().Position(), {40, 0, 300});

    // Changing the returned list leaves the curve alone.
    points.erase(points.begin());
    std::reverse(points.begin(), points.end());
    const auto again = f.curve.GetAnchorPoints();
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again.front()->Name(), "Point 0");
    EXPECT_EQ(again.back()->Name(), "Point 4");

    // The order is the children's order: moving a child moves it in the curve.
    again[4]->Node().SetAsFirstSibling();
    EXPECT_EQ(f.curve.GetAnchorPoints().front()->Name(), "Point 4");
}

TEST(BezierCurveTest, AnchorPositionsAreWorldPositionsThroughTheParents) {
    CurveFixture f({{0, 0, 0}, {0, 0, 100}});
    // The root moves after the anchors were added, so the second anchor goes from (0, 0, 100) to
    // (10, 3, 100). Positions stored once in world space when an anchor is added would fail here.
    f.tree.Root().Node().SetPosition({10, 3, 0});
    ExpectNear(f.curve.GetAnchorPoints()[1]->Node().Position(), {10, 3, 100});
    ExpectNear(f.curve.SegmentPoint(0, 1.0f), {10, 3, 100});
    ExpectNear(f.curve.PointAt(0.0f), {10, 3, 0});
}

TEST(BezierCurveTest, TheCurvePassesThroughEveryAnchorAndIsSmoothThere) {
    // The anchors bend, so the tangent check has something to tell apart: around anchor 1 the
    // neighbours differ by (100, 0, 250), which normalises to about (0.371, 0, 0.928).
    CurveFixture f({{0, 0, 0}, {0, 0, 150}, {100, 0, 250}, {250, 0, 250}});
    const auto anchors = f.curve.AnchorPositions();
    ASSERT_EQ(f.curve.SegmentCount(), 3);
    for (int s = 0; s < 3; ++s) {
        ExpectNear(f.curve.SegmentPoint(s, 0.0f), anchors[static_cast<std::size_t>(s)]);
        ExpectNear(f.curve.SegmentPoint(s, 1.0f), anchors[static_cast<std::size_t>(s) + 1]);
    }
    // The direction leaving an anchor is the direction arriving at it.
    for (int s = 1; s < 3; ++s)
        ExpectNear(f.curve.SegmentTangent(s - 1, 1.0f), f.curve.SegmentTangent(s, 0.0f));
    // Catmull-Rom shape: the tangent at an anchor points from its previous to its next neighbour.
    ExpectNear(f.curve.SegmentTangent(1, 0.0f), glm::normalize(anchors[2] - anchors[0]));
}

TEST(BezierCurveTest, CollinearAnchorsMakeAStraightLineOfTheirLength) {
    // The gaps differ, 120 and 180, so a handle long enough to overshoot an anchor would make the
    // path double back and come out longer than 300.
    CurveFixture f({{0, 0, 0}, {0, 0, 120}, {0, 0, 300}});
    EXPECT_NEAR(f.curve.Length(), 300.0f, 0.01f);
    for (float t : {0.1f, 0.35f, 0.8f})
        EXPECT_NEAR(f.curve.PointAt(t).x, 0.0f, 1e-4f);
}

TEST(BezierCurveTest, EvenSamplesAreSpacedAlongTheCurve) {
    CurveFixture f({{0, 0, 0}, {0, 0, 200}, {200, 0, 400}, {400, 0, 400}});
    // The same 64 goes to Length, SampleEvenly and SampleAtDistance, so the distances compared
    // below are measured in the same way.
    const float length = f.curve.Length(64);
    const auto samples = f.curve.SampleEvenly(25.0f, 64);
    ASSERT_GE(samples.size(), 2u);
    ExpectNear(samples.front().position, {0, 0, 0});
    ExpectNear(samples.front().tangent, {0, 0, 1}, 0.05f);
    // The last sample is left out because the gap before it need not be a full 25.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].distance - samples[i - 1].distance, 25.0f, 1e-3f);
        // Along a gentle curve the straight gap is close to the distance along it.
        EXPECT_NEAR(glm::length(samples[i].position - samples[i - 1].position), 25.0f, 0.5f);
    }
    // The last sample may miss the end by half a spacing. A length of 610, for example, is 24.4
    // spacings, and stopping after 24 leaves the sample at 600.
    EXPECT_NEAR(samples.back().distance, length, 12.5f + 1e-3f);
    // A distance past the end gives the last anchor; the curve is neither extended nor wrapped
    // round.
    ExpectNear(f.curve.SampleAtDistance(length + 50.0f, 64).position, {400, 0, 400});
    EXPECT_THROW(f.curve.SampleEvenly(0.0f), std::invalid_argument);
}

TEST(BezierCurveTest, ManualHandlesShapeTheSegment) {
    CurveFixture f({{0, 0, 0}, {100, 0, 0}});
    auto points = f.curve.GetAnchorPoints();
    auto& first = points[0]->AddComponent<bw::BezierPoint>();
    first.mode = bw::BezierPoint::HandleMode::Manual;
    first.handleOut = {0, 0, 60};
    auto& second = points[1]->AddComponent<bw::BezierPoint>();
    second.mode = bw::BezierPoint::HandleMode::Manual;
    // Handles are offsets from their own anchor, so the control points are (0, 0, 60) and (100, 0,
    // 60). Halfway, a cubic weights its four points 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 = 50
    // and z is 22.5 + 22.5 = 45.
    second.handleIn = {0, 0, 60};
    // Both handles pull the middle of the segment towards +z: 3/4 of the handles' offset.
    ExpectNear(f.curve.SegmentPoint(0, 0.5f), {50, 0, 45});
    ExpectNear(f.curve.SegmentTangent(0, 0.0f), {0, 0, 1});
}

TEST(BezierCurveTest, ClosedCurvesReturnToTheFirstAnchor) {
    CurveFixture f({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    EXPECT_EQ(f.curve.SegmentCount(), 3);
    // The flag takes effect on the next query without a rebuild call. It adds segment 3, from the
    // last anchor back to the first.
    f.curve.closed = true;
    EXPECT_EQ(f.curve.SegmentCount(), 4);
    ExpectNear(f.curve.SegmentPoint(3, 1.0f), {0, 0, 0});
    ExpectNear(f.curve.PointAt(1.0f), {0, 0, 0});
}

TEST(BezierCurveTest, CurvesWithFewAnchorsAreOnePoint) {
    CurveFixture none({});
    // With no anchors the curve falls back to its own object's world position, and sampling still
    // gives one entry instead of an empty list.
    none.tree.Root().Node().SetPosition({5, 0, 5});
    EXPECT_EQ(none.curve.SegmentCount(), 0);
    ExpectNear(none.curve.PointAt(0.5f), {5, 0, 5});
    EXPECT_EQ(none.curve.SampleEvenly(10.0f).size(), 1u);

    CurveFixture one({{1, 2, 3}});
    ExpectNear(one.curve.PointAt(0.7f), {1, 2, 3});
    EXPECT_FLOAT_EQ(one.curve.Length(), 0.0f);
}

TEST(BezierCurveTest, ACurveSavedAndLoadedAsAnObjectTreeKeepsItsAnchorsAndShape) {
    bw::ComponentRegistry registry;
    bw::RegisterCurveTypes(registry);
    CurveFixture f({{0, 0, 0}, {30, 0, 150}, {0, 0, 300}});
    // A curve starts open, so a load that dropped this field would show up below.
    f.curve.closed = true;
    // One context serves both directions: loading has to find the curve types under the names they
    // were saved with, so they are registered before it is used.
    const bw::ObjectTreeJson::Context context{&registry, nullptr};
    const auto loaded =
        bw::ObjectTreeJson::LoadTemplate(bw::ObjectTreeJson::Save(f.tree.Root(), context), context);
    const auto* curve = loaded->Root().GetComponent<bw::BezierCurve>();
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->closed);
    EXPECT_EQ(curve->AnchorCount(), 3u);
    ExpectNear(curve->PointAt(0.4f), f.curve.PointAt(0.4f));
}

}  // namespace
