// The layer collision table: a layer that ignores itself passes through itself while other
// layers still collide, also when the table changes after the world was built.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using LayerTest = PhysicsTest;

// Switches the characters' layer off against itself in its start step, as the player's
// controller does once the scene is running.
class IgnoreCharactersAtStart : public bw::Behaviour {
    BW_COMPONENT(IgnoreCharactersAtStart)
  public:
    void OnStart() override { bw::Physics::IgnoreLayerCollision(MoverLayer, MoverLayer); }
};

TEST_F(LayerTest, ALayerThatIgnoresItselfPassesThroughItselfWhileOtherLayersCollide) {
    struct Case {
        const char* name;
        int layerA;
        int layerB;
        bool ignoreAtStart;
        bool passes;
    };
    // The last two cases also switch characters off against themselves, to show that ignoring the
    // pair (6, 6) leaves pairs with one character or none colliding.
    const Case cases[] = {
        {"characters ignoring themselves", MoverLayer, MoverLayer, true, true},
        {"characters that do not ignore themselves", MoverLayer, MoverLayer, false, false},
        {"a character and a default object", MoverLayer, bw::Layers::Default, true, false},
        {"two default objects", bw::Layers::Default, bw::Layers::Default, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table outlives a scene. Without the reset, the second case would inherit the ignore
        // set by the first and its characters would pass through.
        bw::Physics::ResetLayerCollisions();
        bw::Body* a = nullptr;
        bw::Body* b = nullptr;
        Load([&](bw::Scene& s) {
            if (c.ignoreAtStart) s.CreateObject("Player").AddComponent<IgnoreCharactersAtStart>();
            // Head-on, frozen in height, each pushed at 10 units per second.
            a = &Character(s, "A", {0, 3, 0});
            b = &Character(s, "B", {0, 3, 10});
            // Turned half round, B's forward points down the z axis, so PushEveryStep drives it at
            // A.
            b->Node().SetEulerAngles({0, 180, 0});
            for (bw::Body* body : {a, b}) {
                body->SetConstraints(bw::BodyConstraints::FreezePositionY |
                                     bw::BodyConstraints::FreezeRotation);
                body->Owner().AddComponent<PushEveryStep>().speed = 10.0f;
            }
            a->Owner().SetLayer(c.layerA);
            b->Owner().SetLayer(c.layerB);
        });
        // 100 steps of 0.02 s at 10 units per second carry a body 20 units: A from z 0 to 20, B
        // from 10 to -10, if nothing stops them.
        Steps(100);
        const float az = a->Node().Position().z;
        const float bz = b->Node().Position().z;
        if (c.passes) {
            EXPECT_NEAR(az, 20.0f, 1e-3f);
            EXPECT_NEAR(bz, -10.0f, 1e-3f);
        } else {
            // Two capsules of radius 1 touch with their middles 2 apart; 1.9 allows a slight
            // overlap. Bodies that had swapped sides fail too, as az would exceed bz.
            EXPECT_LT(az, bz - 1.9f) << "they stop against each other";
        }
    }
}

TEST_F(LayerTest, TheTableIsSymmetricChecksItsLayersAndResets) {
    EXPECT_FALSE(bw::Physics::GetIgnoreLayerCollision(3, 9));
    bw::Physics::IgnoreLayerCollision(3, 9);
    EXPECT_TRUE(bw::Physics::GetIgnoreLayerCollision(9, 3));
    EXPECT_FALSE(bw::Physics::GetIgnoreLayerCollision(3, 3));
    bw::Physics::IgnoreLayerCollision(9, 3, false);
    EXPECT_FALSE(bw::Physics::GetIgnoreLayerCollision(3, 9));
    bw::Physics::IgnoreLayerCollision(31, 0);
    bw::Physics::ResetLayerCollisions();
    EXPECT_FALSE(bw::Physics::GetIgnoreLayerCollision(0, 31));
    // Layers run from 0 to 31, so 32 and -1 are the nearest values outside. One call tries the
    // setter's first argument, the other the getter's second.
    EXPECT_THROW(bw::Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(bw::Physics::GetIgnoreLayerCollision(0, -1), std::out_of_range);
}

TEST_F(LayerTest, AnObjectThatChangesLayerMidRunFollowsTheTable) {
    bw::Physics::IgnoreLayerCollision(MoverLayer, bw::Layers::Default);
    bw::Body* faller = nullptr;
    Load([&](bw::Scene& s) {
        Box(s, "Road", {0, -1, 0}, {120, 2, 120});
        faller = &Character(s, "Faller", {0, 10, 0});
    });
    // Three seconds to drop from 10 and settle. The road's top is at y 0, so a capsule 6 tall
    // stands with its middle at 3.
    Steps(150);
    EXPECT_NEAR(faller->Node().Position().y, 3.0f, 0.05f) << "standing on the road";
    faller->Owner().SetLayer(MoverLayer);
    Steps(80);
    // With the middle at -5 the capsule's top is at -2, level with the road's underside, so
    // anything lower has passed right through.
    EXPECT_LT(faller->Node().Position().y, -5.0f) << "the road no longer holds it";
}

TEST_F(LayerTest, AStaticColliderThatChangesLayerMidRunFollowsTheTable) {
    bw::Physics::IgnoreLayerCollision(bw::Layers::Default, 9);
    bw::Body* crate = nullptr;
    bw::SceneObject* road = nullptr;
    Load([&](bw::Scene& s) {
        road = &Box(s, "Road", {0, -1, 0}, {20, 2, 20});
        crate = &Box(s, "Crate", {0, 1, 0}, {2, 2, 2}).AddComponent<bw::Body>();
    });
    // The crate starts with its underside on the road's top at y 0. The long wait lets it come to
    // rest before the road, not the crate, changes layer.
    Steps(200);
    ASSERT_NEAR(crate->Node().Position().y, 1.0f, 0.05f);
    road->SetLayer(9);
    Steps(60);
    EXPECT_LT(crate->Node().Position().y, -2.0f) << "the crate wakes and falls through";
}

}  // namespace
}  // namespace physics_test
