// Bodies moved by velocity, gravity, constraints, kinematic bodies, forces and explosions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Routine.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Records its node's position in every physics hook, that is before each world step.
class Track : public bw::Behaviour {
    BW_COMPONENT(Track)
  public:
    // Entry i holds the position before step i, counted from 0, so two neighbouring entries differ
    // by exactly one step.
    std::vector<bw::Vec3> positions;
    void OnPhysicsStep() override { positions.push_back(Node().Position()); }
};

// Sets the velocity from a routine that waits for each physics step, as the race does.
class PushFromRoutine : public bw::Behaviour {
    BW_COMPONENT(PushFromRoutine)
  public:
    float speed = 50.0f;
    void OnStart() override { StartRoutine(Run()); }
    // Sets the velocity once on starting and then again after each step. A turn made between two
    // steps is therefore missed by the next step and picked up by the one after it.
    bw::Routine Run() {
        while (true) {
            GetComponent<bw::Body>()->SetVelocity(Node().Forward() * speed);
            co_await bw::Wait::NextPhysicsStep{};
        }
    }
};

using BodyMotionTest = PhysicsTest;

// Builds a runner on a road whose top is at y = 0: a box of height 2 centred at -1. Freezing y and
// the rotation keeps gravity and contact with the road from moving or tipping the runner,
// whichever behaviour sets its velocity.
bw::Body& RunnerOnRoad(bw::Scene& s, float height, bool fromRoutine) {
    Box(s, "Road", {0, -1, 0}, {120, 2, 4000});
    bw::Body& body = Character(s, "Runner", {0, height, 0});
    body.SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
    if (fromRoutine) {
        body.Owner().AddComponent<PushFromRoutine>();
    } else {
        body.Owner().AddComponent<PushEveryStep>();
    }
    body.Owner().AddComponent<Track>();
    return body;
}

TEST_F(BodyMotionTest, VelocitySetEveryStepMovesExactlyOneStepOfItAndKeepsTheFrozenHeight) {
    // At 3 the capsule's bottom touches the road top; at 2.5 it is sunk half a unit into it.
    for (const float height : {3.0f, 2.5f})
        for (const bool fromRoutine : {false, true}) {
            SCOPED_TRACE(fromRoutine ? "velocity set from a routine" : "velocity set from the physics hook");
            SCOPED_TRACE(height);
            bw::Body* body = nullptr;
            Load([&](bw::Scene& s) { body = &RunnerOnRoad(s, height, fromRoutine); });
            Steps(31);
            // Turned by code, as steering does: the body follows the new facing at once.
            body->Node().Rotate({0, 90, 0});
            Steps(30);

            // Move i runs from p[i - 1] to p[i]. A routine sets the velocity after a step, so the
            // turn shows one step later than when the hook sets it.
            const std::size_t firstTurned = fromRoutine ? 33 : 32;
            const auto& p = body->GetComponent<Track>()->positions;
            // 31 steps and then 30 more, with one entry for each.
            ASSERT_EQ(p.size(), 61u);
            for (std::size_t i = 1; i < p.size(); ++i) {
                const bw::Vec3 moved = p[i] - p[i - 1];
                // A speed of 50 over a step of 0.02 s is 1 unit, along +Z before the turn and
                // along +X after it.
                const bw::Vec3 expected = i < firstTurned ? bw::Vec3{0, 0, 1} : bw::Vec3{1, 0, 0};
                EXPECT_NEAR(moved.x, expected.x, 1e-4f) << "step " << i;
                EXPECT_NEAR(moved.z, expected.z, 1e-4f) << "step " << i;
                // Compared exactly, because a frozen axis may not drift at all, even at 2.5, where
                // the overlap with the road would push the capsule up.
                EXPECT_EQ(p[i].y, height) << "step " << i;
            }
        }
}

TEST_F(BodyMotionTest, TurningANodeKeepsItsShapesAndAScaleChangeRebuildsThem) {
    // A turned node reads back a world scale a few units in the last place off 1; that is no
    // new scale, and building its shapes again would throw away the body's contacts.
    bw::Body* body = nullptr;
    bw::SceneObject* post = nullptr;
    Load([&](bw::Scene& s) {
        body = &RunnerOnRoad(s, 3.0f, false);
        post = &Box(s, "Post", {30, 5, 0}, {2, 10, 2});
        post->AddComponent<MoveEveryStep>().step = {0, 0, 0.5f};
    });
    Steps(5);
    // Taken after a few steps, so that the first building of the shapes is not counted.
    const std::uint64_t built = World().ShapeBuilds();
    for (int i = 0; i < 200; ++i) {
        body->Node().Rotate({0, 7.3f, 0});
        post->Node().Rotate({0, 11.1f, 0});
        Steps(1);
    }
    EXPECT_EQ(World().ShapeBuilds(), built);

    for (bw::SceneObject* object : {&body->Owner(), post})
        object->Node().SetLocalScale({2, 2, 2});
    Steps(1);
    // Two objects with one shape each were rescaled, hence two more builds.
    EXPECT_EQ(World().ShapeBuilds(), built + 2) << "a real change of scale builds each shape again";
    // Cast from 30 above the post's centre, well over its new top. The centre stays at y = 5 and
    // the half height grows from 5 to 10, so the ray meets the top at 15.
    const auto hit = bw::Physics::Raycast(post->Node().Position() + bw::Vec3{0, 30, 0}, bw::Vectors::Down);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 5.0f + 10.0f, 1e-3f) << "the post is twice as tall";
}

TEST_F(BodyMotionTest, ClearingTheConstraintsWithGravityAndADownwardVelocityMakesItFall) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) {
        body = &Character(s, "Faller", {0, 100, 0});
        body->SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
        body->Owner().AddComponent<PushEveryStep>();
    });
    Steps(10);
    EXPECT_FLOAT_EQ(body->Node().Position().y, 100.0f) << "frozen height holds against gravity";

    // The fall: movement stops, constraints go, straight down at 50, gravity on.
    body->GetComponent<PushEveryStep>()->SetEnabled(false);
    body->SetConstraints(bw::BodyConstraints::None);
    body->SetVelocity(bw::Vectors::Down * 50.0f);
    body->SetUseGravity(true);
    // Read before any step has run: the new velocity must replace the old one at once, with no
    // forward part left.
    EXPECT_EQ(body->Velocity(), bw::Vec3(0, -50, 0)) << "the previous speed is gone at once";

    const float before = body->Node().Position().y;
    Steps(1);
    // Gravity is added to the speed before the body moves: 50 + 9.81 × 0.02 = 50.196, times 0.02
    // is a drop of about 1.004 in the first step.
    EXPECT_NEAR(body->Node().Position().y, before - (50.0f + 9.81f * Step) * Step, 1e-4f);
    Steps(25);
    // After 26 steps gravity has added 26 × 0.196, or about 5.1, so the speed is near -55 and the
    // bound leaves room.
    EXPECT_LT(body->Velocity().y, -52.0f) << "gravity keeps pulling";
    // Each of the 26 steps drops the body by more than 50 × 0.02 = 1 unit.
    EXPECT_LT(body->Node().Position().y, before - 26.0f);
}

TEST_F(BodyMotionTest, DebrisFallsOntoTheRoadAndRestsThere) {
    bw::Body* debris = nullptr;
    Load([&](bw::Scene& s) {
        Box(s, "Road", {0, -1, 0}, {120, 2, 120});
        bw::SceneObject& piece = Box(s, "Piece", {0, 20, 0}, {2, 2, 2});
        debris = &piece.AddComponent<bw::Body>();
    });
    // 200 steps are 4 s. The fall of 19 units takes about 2 s, and the rest is time to settle.
    Steps(200);
    // The road's top is at 0 and the piece is 2 high, so its centre rests at 1.
    EXPECT_NEAR(debris->Node().Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(debris->Velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyMotionTest, GravityOffOrChangedActsOnEveryBody) {
    bw::Body* floating = nullptr;
    bw::Body* sideways = nullptr;
    Load([&](bw::Scene& s) {
        floating = &Character(s, "Floating", {0, 50, 0});
        floating->SetUseGravity(false);
        sideways = &Character(s, "Sideways", {50, 50, 0});
    });
    // Five steps under the gravity the world began with, so that the sideways body has already
    // dropped a little when the direction changes.
    Steps(5);
    World().SetGravity({10, 0, 0});
    EXPECT_EQ(World().Gravity(), bw::Vec3(10, 0, 0));
    Steps(50);
    EXPECT_EQ(floating->Node().Position(), bw::Vec3(0, 50, 0));
    // The speed is updated before the position, so 50 steps at 10 add 10 × 0.02² × (1 + 2 + ... +
    // 50) = 5.1 units: just past the bound, which leaves little room for fewer steps.
    EXPECT_GT(sideways->Node().Position().x, 55.0f);
    EXPECT_LT(sideways->Node().Position().y, 50.0f) << "it fell before gravity turned";
}

TEST_F(BodyMotionTest, AKinematicBodyIgnoresVelocityAndGravityAndFollowsItsNode) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) {
        body = &Character(s, "Player", {0, 10, 0});
        body->Owner().AddComponent<PushEveryStep>();
    });
    Steps(10);
    const bw::Vec3 reached = body->Node().Position();
    // Ten steps at about 1 unit each; this makes sure that the body was moving before it turns
    // kinematic.
    EXPECT_GT(reached.z, 9.0f);

    body->SetIsKinematic(true);  // as at the finish; the movement keeps setting a velocity
    Steps(20);
    EXPECT_EQ(body->Node().Position(), reached);

    body->Node().SetPosition({0, 10, 200});
    Steps(1);
    // A ray from 40 above the new place has to meet the body, which shows that its shape in the
    // physics world moved and not just the node.
    const auto hit = bw::Physics::Raycast({0, 50, 200}, bw::Vectors::Down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Player") << "the body went where code put its node";
    EXPECT_EQ(body->Node().Position(), bw::Vec3(0, 10, 200));

    body->SetIsKinematic(false);
    // The pusher is switched off so that gravity alone acts on the body from here.
    body->GetComponent<PushEveryStep>()->SetEnabled(false);
    Steps(10);
    EXPECT_LT(body->Node().Position().y, 10.0f) << "dynamic again, it falls";
}

TEST_F(BodyMotionTest, ForceModesChangeTheVelocityAsTheirNamesSay) {
    struct Case {
        bw::ForceMode mode;
        float expectedSpeed;  // body of mass 2, value 10 along +x, after one step
    };
    // Force and Acceleration act over the step of 0.02 s, while Impulse and VelocityChange act in
    // full; Force and Impulse are also divided by the mass of 2. The speeds are therefore 0.1,
    // 0.2, 5 and 10.
    const Case cases[] = {
        {bw::ForceMode::Force, 10.0f / 2.0f * Step},
        {bw::ForceMode::Acceleration, 10.0f * Step},
        {bw::ForceMode::Impulse, 10.0f / 2.0f},
        {bw::ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        bw::Body* body = nullptr;
        // Loads the scene again for each mode, so that every case starts with a body at rest.
        Load([&](bw::Scene& s) {
            body = &Character(s, "Piece", {0, 0, 0});
            body->SetMass(2.0f);
            body->SetUseGravity(false);
        });
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f);
        // Gravity is off, so a second step must leave the speed as it is; a force that was kept
        // would add to it again.
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f) << "a force acts for one step only";
    }
}

TEST_F(BodyMotionTest, AnExplosionPushesNearerBodiesHarderAndNothingBeyondItsRadius) {
    std::vector<bw::Body*> pieces;
    Load([&](bw::Scene& s) {
        // The distances lie inside the radius of 10, exactly on it and beyond it.
        const float distances[] = {2.0f, 5.0f, 9.0f, 10.0f, 25.0f};
        for (float d : distances) {
            bw::SceneObject& piece =
                Box(s, "Piece" + std::to_string(static_cast<int>(d)), {d, 0, 0}, {1, 1, 1});
            bw::Body& body = piece.AddComponent<bw::Body>();
            body.SetUseGravity(false);
            pieces.push_back(&body);
        }
        // One behind the centre flies the other way.
        bw::SceneObject& behind = Box(s, "Behind", {0, 0, -5}, {1, 1, 1});
        pieces.push_back(&behind.AddComponent<bw::Body>());
        pieces.back()->SetUseGravity(false);
    });
    Steps(1);
    for (bw::Body* body : pieces)
        body->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, bw::ForceMode::Impulse);

    // Read with no step in between, since an impulse shows in the velocity at once. The strength
    // falls off in a straight line with the distance to the body's centre: 100 × (1 - 2/10) = 80
    // on a mass of 1.
    EXPECT_NEAR(pieces[0]->Velocity().x, 100.0f * (1 - 2.0f / 10), 1e-3f);
    EXPECT_NEAR(pieces[1]->Velocity().x, 100.0f * (1 - 5.0f / 10), 1e-3f);
    EXPECT_NEAR(pieces[2]->Velocity().x, 100.0f * (1 - 9.0f / 10), 1e-3f);
    // The distance is taken to the centre: this box is 1 wide and reaches in to 9.5, yet it gets
    // no push.
    EXPECT_EQ(pieces[3]->Velocity(), bw::Vec3(0, 0, 0)) << "at the radius";
    EXPECT_EQ(pieces[4]->Velocity(), bw::Vec3(0, 0, 0)) << "beyond the radius";
    // At distance 5 the strength is 50, pointing away from the centre, here along -Z.
    EXPECT_NEAR(pieces[5]->Velocity().z, -50.0f, 1e-3f);
    EXPECT_NEAR(pieces[5]->Velocity().x, 0.0f, 1e-5f);

    Steps(10);
    // The two pieces began 3 apart, and the nearer one is faster and may run into the other. So no
    // exact place is checked, just that it has made up more than 1 unit of the gap.
    EXPECT_GT(pieces[0]->Node().Position().x, pieces[1]->Node().Position().x - 3.0f + 1.0f);
    EXPECT_EQ(pieces[4]->Node().Position(), bw::Vec3(25, 0, 0));
}

TEST_F(BodyMotionTest, AnExplosionWithAnUpwardsModifierLiftsAndAForceActsOverOneStep) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) {
        body = &Box(s, "Piece", {4, 0, 0}, {1, 1, 1}).AddComponent<bw::Body>();
        body->SetUseGravity(false);
    });
    // The modifier of 3 lowers the point the push comes from, but the strength still uses the true
    // distance of 4 and not the 5 from the lowered point.
    body->AddExplosionForce(50.0f, {0, 0, 0}, 8.0f, 3.0f);
    Steps(1);
    const bw::Vec3 v = body->Velocity();
    // Full strength here is 50 × (1 - 4/8) = 25 N on 1 kg over 0.02 s, pointing from (0, -3, 0).
    EXPECT_NEAR(glm::length(v), 25.0f * Step, 1e-4f);
    // From (0, -3, 0) to the piece at (4, 0, 0) the direction is 4 across and 3 up. The speed of
    // 0.5 splits into 0.4 and 0.3.
    EXPECT_NEAR(v.y / v.x, 3.0f / 4.0f, 1e-4f);
}

TEST_F(BodyMotionTest, FieldsSetAsSceneDataDoTakeEffect) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) {
        body = &Character(s, "Runner", {0, 30, 0});
        body->Owner().AddComponent<PushEveryStep>();
    });
    // What scene data or the inspector does: write the listed fields by name.
    struct Writer final : bw::FieldVisitor {
        // Keeps the names in the order of the visit, so that a field added, renamed or moved in
        // the body's list fails the comparison below.
        std::vector<std::string> names;
        void Value(std::string_view name, int& v) override {
            names.emplace_back(name);
            // The constraints are visited as a plain int, so the flag is written as its number.
            if (name == "constraints") v = static_cast<int>(bw::BodyConstraints::FreezePositionY);
        }
        void Value(std::string_view name, float& v) override {
            names.emplace_back(name);
            if (name == "mass") v = 3.0f;
        }
        void Value(std::string_view name, bool& v) override {
            names.emplace_back(name);
            if (name == "useGravity") v = true;
        }
    } writer;
    // The visitor writes through references and calls no setter, so the body has to notice the new
    // values by itself.
    body->Fields(writer);
    EXPECT_EQ(writer.names, (std::vector<std::string>{"mass", "drag", "angularDrag", "useGravity",
                                                      "isKinematic", "constraints"}));
    Steps(20);
    // Gravity is on and the runner hangs at 30 with no road below it, so it stays up only if the
    // written constraint has reached the physics world.
    EXPECT_FLOAT_EQ(body->Node().Position().y, 30.0f);
    EXPECT_EQ(body->Constraints(), bw::BodyConstraints::FreezePositionY);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
}

TEST_F(BodyMotionTest, DragSlowsABodyDownLikeCommonEnginesDo) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) {
        body = &Character(s, "Slider", {0, 0, 0});
        body->SetUseGravity(false);
        body->SetDrag(2.0f);
    });
    body->SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the speed by 1 + 2 × 0.02 = 1.04, so after 50 steps 10 has become 10 /
    // 1.04^50, or about 1.41.
    EXPECT_NEAR(body->Velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * Step), 50.0f), 1e-3f);
}

TEST_F(BodyMotionTest, ASleepingBodyStaysUntilWokenOrPushed) {
    bw::Body* body = nullptr;
    Load([&](bw::Scene& s) { body = &Character(s, "Sleeper", {0, 10, 0}); });
    body->Sleep();
    Steps(10);
    EXPECT_TRUE(body->IsSleeping());
    // The body hangs in the air, so an unchanged position means that gravity did not act on it
    // while it slept.
    EXPECT_EQ(body->Node().Position(), bw::Vec3(0, 10, 0));
    body->WakeUp();
    Steps(10);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_LT(body->Node().Position().y, 10.0f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(BodyMotionTest, APausedBodyStandsStillAndGoesOnWithItsVelocityWhenItRunsAgain) {
    bw::Body* falling = nullptr;
    bw::Body* rolling = nullptr;
    Load([&](bw::Scene& s) {
        falling = &Character(s, "Falling", {0, 100, 0});
        rolling = &Character(s, "Rolling", {50, 100, 0});
        rolling->SetUseGravity(false);
    });
    rolling->SetVelocity({0, 0, 30});
    engine.RunFrames(30, 0.02f);
    // Taken just before the pause, as the state that the bodies must hold and later go on from.
    const bw::Vec3 fallVelocity = falling->Velocity();
    const bw::Vec3 fallPosition = falling->Node().Position();
    const bw::Vec3 rollPosition = rolling->Node().Position();
    falling->Owner().SetPaused(true);
    rolling->Owner().SetPaused(true);
    // A whole second of frames, in which the rolling body would have covered 30 units.
    engine.RunFrames(50, 0.02f);
    EXPECT_EQ(falling->Node().Position(), fallPosition) << "gravity does not pull a paused body";
    EXPECT_EQ(rolling->Node().Position(), rollPosition);
    falling->Owner().SetPaused(false);
    rolling->Owner().SetPaused(false);
    engine.Frame(0.02f);
    EXPECT_NEAR(rolling->Velocity().z, 30, 1e-3) << "the motion it had is given back";
    // Falling speeds are negative: the body must be at least as fast downwards as before the
    // pause, so a velocity reset to zero would fail here.
    EXPECT_LT(falling->Velocity().y, fallVelocity.y + 1e-3);
    // One frame of 0.02 s at a speed of 30 is 0.6 units, so the time spent paused is not caught
    // up.
    EXPECT_NEAR(rolling->Node().Position().z - rollPosition.z, 30 * 0.02f, 1e-3);
}

}  // namespace
}  // namespace physics_test
