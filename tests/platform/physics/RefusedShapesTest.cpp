// Shapes and places no world can hold (sizes beyond the world or not finite, bodies far outside
// it) are left out of the physics world, each logged once, and the rest of the world goes on.
// Handed to Bullet, their bounds overflow and corrupt its broadphase.

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using RefusedShapesTest = PhysicsTest;

TEST_F(RefusedShapesTest, ShapesAndPlacesBeyondTheWorldAreLeftOutAndTheRestGoesOn) {
    const float infinity = std::numeric_limits<float>::infinity();
    bw::LogCapture log;
    bw::Body* runner = nullptr;
    Load([&](bw::Scene& s) {
        Box(s, "Road", {0, -1, 0}, {120, 2, 400});
        Box(s, "Huge box", {0, 5, 20}, {-1, -1e38f, 1});
        Box(s, "Endless trigger", {0, 5, 40}, {infinity, 1, 1}, true);
        s.CreateObject("Huge sphere").AddComponent<bw::SphereCollider>().SetRadius(3e38f);
        Box(s, "Far box", {0, 0, 1e30f}, {1, 1, 1});
        bw::Body& far = Character(s, "Far body", {0, 3, 1e30f});
        far.SetUseGravity(true);
        bw::Body& huge = Character(s, "Huge body", {0, 10, 60});
        huge.Owner().AddComponent<bw::BoxCollider>().SetSize({1e37f, 1, 1});
        runner = &Character(s, "Runner", {0, 3.5f, 0});
        runner->SetConstraints(bw::BodyConstraints::FreezeRotation);
        runner->Owner().AddComponent<PushEveryStep>().speed = 20.0f;
    });
    Steps(150);

    // The runner crossed the places of the refused shapes on the road, touching none of them.
    EXPECT_GT(runner->Node().Position().z, 55.0f);
    EXPECT_NEAR(runner->Node().Position().y, 3.0f, 0.1f) << "it stands on the road";
    for (const float z : {20.0f, 40.0f, 0.0f}) {
        const auto hit = bw::Physics::Raycast(*engine.ActiveScene(), {0, 50, z}, {0, -1, 0}, 200.0f);
        ASSERT_TRUE(hit) << z;
        EXPECT_TRUE(hit->Object().Name() == "Road" || hit->Object().Name() == "Runner")
            << hit->Object().Name();
    }
    for (const char* name :
         {"Huge box", "Endless trigger", "Huge sphere", "Far box", "Far body", "Huge body"}) {
        EXPECT_TRUE(log.Contains(std::string("'") + name + "' is left out", bw::LogLevel::Error)) << name;
    }
    const std::size_t lines = log.Lines().size();
    Steps(10);
    EXPECT_EQ(log.Lines().size(), lines) << "each is logged once";
}

}  // namespace
}  // namespace physics_test
