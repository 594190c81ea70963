// Ray casts: the closest hit with its point, normal and distance; layer masks and "Ignore
// Raycast"; tags; unlimited length; misses; triggers and bodies; every shape.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Template.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Places a few objects at round positions once per test, then casts rays through the static
// bw::Physics calls, so that every expected distance can be worked out from a position and a size.
// SetUp loads the scene before a test body runs, and queries work straight after that load,
// without a step. Tests that move or resize something already in the scene run a step or
// SyncTransforms before asking again, since that is when the change reaches the queries. The last
// test leaves the fixture out, to query with no engine and then with no scene.
class RaycastTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Load([&](bw::Scene& s) {
            // The top face lies at y = 0 (-1 + 2 / 2) and the slab ends at x = 60 and z = 60, so a
            // ray from y = 10 that meets nothing else travels 10.
            Box(s, "Road", {0, -1, 0}, {120, 2, 120}).SetTag("Road");
            // The only object here on layer 4, so a mask of just the default layer removes the
            // crate and leaves the road beneath it.
            Box(s, "Crate", {0, 1, 0}, {2, 2, 2}).SetLayer(4);
            bw::SceneObject& food = s.CreateObject("Food");
            food.Node().SetPosition({10, 1, 0});
            food.SetLayer(bw::Layers::IgnoreRaycast);
            food.AddComponent<bw::SphereCollider>().SetIsTrigger(true);
            // Starts at x = 60 (80 - 40 / 2), where the road stops, so a ray down at x = 80 has
            // only the water under it.
            Box(s, "Water", {80, -5, 0}, {40, 2, 40}, true).SetTag("Water");
            // The capsule spans y = 0 to 6 and x = -11 to -9. Without gravity its height stays put
            // when a test runs steps.
            runner = &Character(s, "Runner", {-10, 3, 0});
            runner->SetUseGravity(false);
            // A long box: a unit cube scaled along x, then stood up by a turn about z.
            bw::SceneObject& post = Box(s, "Post", {30, 0, 0}, {1, 1, 1});
            post.Node().SetLocalScale({8, 1, 1});
            // The side scaled to 8 now points up, so the post reaches from y = -4 to 4, and a ray
            // from y = 20 meets it after 16.
            post.Node().SetEulerAngles({0, 0, 90});
        });
    }
    bw::Body* runner = nullptr;
};

TEST_F(RaycastTest, TheClosestHitOnTheMaskedLayersWithItsPointNormalAndDistance) {
    const float Inf = bw::Physics::Infinity;
    struct Case {
        const char* name;
        bw::Vec3 origin;
        bw::Vec3 direction;
        float maxDistance;
        unsigned mask;
        const char* hit;  // nullptr: a miss
        float distance;
        bw::Vec3 normal;
    };
    const unsigned Default = bw::Physics::DefaultRaycastLayers;
    // Each distance is the ray's start minus the face it meets: the crate's top is y = 2, so 10 -
    // 2 = 8, and from 5000 it is 4998. The limits 8.5 and 7.5 lie on either side of that 8.
    // Distances are in world units whatever the direction's length: {0, -3, 0} still gives 10 to
    // the road. A ray that starts inside the crate doesn't report the crate and goes on to the
    // road, 1 below.
    const Case cases[] = {
        {"straight down onto the crate", {0, 10, 0}, {0, -1, 0}, Inf, Default, "Crate", 8, {0, 1, 0}},
        {"down beside the crate", {5, 10, 0}, {0, -3, 0}, Inf, Default, "Road", 10, {0, 1, 0}},
        {"the crate's layer left out",
         {0, 10, 0},
         {0, -1, 0},
         Inf,
         1u << bw::Layers::Default,
         "Road",
         10,
         {0, 1, 0}},
        {"food on \"Ignore Raycast\"", {10, 10, 0}, {0, -1, 0}, Inf, Default, "Road", 10, {0, 1, 0}},
        {"food with every layer",
         {10, 10, 0},
         {0, -1, 0},
         Inf,
         bw::Physics::AllLayers,
         "Food",
         8.5f,
         {0, 1, 0}},
        {"a water trigger", {80, 10, 0}, {0, -1, 0}, Inf, Default, "Water", 14, {0, 1, 0}},
        {"unlimited length from far away", {0, 5000, 0}, {0, -1, 0}, Inf, Default, "Crate", 4998, {0, 1, 0}},
        {"long enough", {0, 10, 0}, {0, -1, 0}, 8.5f, Default, "Crate", 8, {0, 1, 0}},
        {"too short", {0, 10, 0}, {0, -1, 0}, 7.5f, Default, nullptr, 0, {}},
        {"pointing away", {0, 10, 0}, {0, 1, 0}, Inf, Default, nullptr, 0, {}},
        {"past everything", {500, 10, 0}, {0, -1, 0}, Inf, Default, nullptr, 0, {}},
        {"starting inside the crate", {0, 1, 0}, {0, -1, 0}, Inf, Default, "Road", 1, {0, 1, 0}},
        {"a capsule from above", {-10, 20, 0}, {0, -1, 0}, Inf, Default, "Runner", 14, {0, 1, 0}},
        {"a capsule from the side", {-30, 3, 0}, {1, 0, 0}, Inf, Default, "Runner", 19, {-1, 0, 0}},
        {"a sphere from the side",
         {10, 1, -20},
         {0, 0, 1},
         Inf,
         bw::Physics::AllLayers,
         "Food",
         19.5f,
         {0, 0, -1}},
        {"a scaled and turned box", {30, 20, 0}, {0, -1, 0}, Inf, Default, "Post", 16, {0, 1, 0}},
        {"a zero direction", {0, 10, 0}, {0, 0, 0}, Inf, Default, nullptr, 0, {}},
        {"a negative length", {0, 10, 0}, {0, -1, 0}, -1.0f, Default, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<bw::RaycastHit> hit =
            bw::Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        if (!c.hit) {
            // The message reads the hit only when the expectation fails, which is when there is
            // one.
            EXPECT_FALSE(hit) << "hit " << hit->Object().Name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Object().Name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // Misses have already moved on to the next case, so the zero direction never gets here to
        // be normalized.
        const bw::Vec3 unit = glm::normalize(c.direction);
        EXPECT_NEAR(glm::length(hit->point - (c.origin + unit * c.distance)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, HitsTellTheTagAndTheBody) {
    // At x = 5 the ray passes the crate, which ends at x = 1. Box adds no body, hence the null
    // AttachedBody below.
    const auto road = bw::Physics::Raycast({5, 10, 0}, bw::Vectors::Down);
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->Object().CompareTag("Road"));
    EXPECT_EQ(road->AttachedBody(), nullptr);

    const auto body = bw::Physics::Raycast({-10, 20, 0}, bw::Vectors::Down);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->AttachedBody(), runner);
    EXPECT_EQ(body->collider.Get(), runner->GetComponent<bw::Collider>());
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    // The food shows up only because the mask holds every layer. Its top is at 1.5, so it comes at
    // 8.5, ahead of the road at 10.
    const auto hits = bw::Physics::RaycastAll({10, 10, 0}, bw::Vectors::Down, bw::Physics::Infinity,
                                              bw::Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object().Name(), "Food");
    EXPECT_EQ(hits[1].Object().Name(), "Road");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(RaycastTest, RaysSeeMovedBodiesAfterAStepAndNewObjectsAtOnce) {
    // 50 units a second over 10 steps of 0.02 s carries the runner 10 units along z, to the spot
    // the second ray tests.
    runner->SetVelocity({0, 0, 50});
    Steps(10);
    EXPECT_FALSE(bw::Physics::Raycast({-10, 20, 0}, bw::Vectors::Down)->Object().Name() == "Runner");
    const auto moved = bw::Physics::Raycast({-10, 20, 10}, bw::Vectors::Down);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Object().Name(), "Runner");

    bw::Template barrel("Barrel");
    barrel.Root().AddComponent<bw::BoxCollider>().SetSize({2, 4, 2});
    // No step or sync follows: the new barrel has to be found at once. Its top is at 2 + 4 / 2 =
    // 4, which is 6 below the ray's start.
    bw::Instantiate(barrel, {40, 2, 40}, bw::Quat{1, 0, 0, 0});
    const auto fresh = bw::Physics::Raycast({40, 10, 40}, bw::Vectors::Down);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Object().Name(), "Barrel");
    EXPECT_NEAR(fresh->distance, 6.0f, 1e-4f);

    // A static collider moved by code: queries see it once synced (every step does that).
    bw::SceneObject& crate = *engine.ActiveScene()->Find("Crate");
    crate.Node().SetPosition({-40, 1, -40});
    bw::Physics::SyncTransforms();
    const auto crateHit = bw::Physics::Raycast({-40, 10, -40}, bw::Vectors::Down);
    ASSERT_TRUE(crateHit);
    EXPECT_EQ(crateHit->Object().Name(), "Crate");
}

TEST_F(RaycastTest, AColliderResizedOrRecentredByCodeIsHitWhereItNowIs) {
    auto* crate = engine.ActiveScene()->Find("Crate")->GetComponent<bw::BoxCollider>();
    // The crate's middle stays at y = 1, so a height of 6 puts its top at 4 and the distance at 10
    // - 4 = 6.
    crate->SetSize({2, 6, 2});
    Steps(1);
    const auto taller = bw::Physics::Raycast({0, 10, 0}, bw::Vectors::Down);
    ASSERT_TRUE(taller);
    EXPECT_NEAR(taller->distance, 6.0f, 1e-4f);

    // The centre is an offset from the node, which stays at x = 0. Only the collider shifts, so
    // the top and the distance of 6 are unchanged.
    crate->SetCenter({40, 0, 0});
    Steps(1);
    const auto moved = bw::Physics::Raycast({40, 10, 0}, bw::Vectors::Down);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Object().Name(), "Crate");
    EXPECT_NEAR(moved->distance, 6.0f, 1e-4f);
}

// Uses plain TEST because the fixture would already hold an engine: the first ray runs before this
// test makes one, the second with an engine that has loaded no scene.
TEST(RaycastWithoutScene, MissesQuietly) {
    EXPECT_FALSE(bw::Physics::Raycast({0, 0, 0}, bw::Vectors::Down));
    bw::Engine engine;
    EXPECT_FALSE(bw::Physics::Raycast({0, 0, 0}, bw::Vectors::Down));
    EXPECT_TRUE(bw::Physics::RaycastAll({0, 0, 0}, bw::Vectors::Down).empty());
}

}  // namespace
}  // namespace physics_test
