// Movement on every physics step, the staged start, the bots' steering and the fall.

#include "platform/physics/Physics.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

// Builds small scenes and checks how characters start, steer, hold their velocity and fall. Each
// test authors its scene in the Load callback, advances time with Frames or RunFor, then reads the
// racer's body, node and components. Running waits for a signal: StartBootMove releases bots in
// turn, Press those still waiting. Steering and the gain of fat need no signal, so tests without
// Press watch a bot in place. Surface() dereferences a static pointer, which has to be set before
// the call.
class CharacterMovementTest : public RaceTest {
  protected:
    static float Speed(const Racer& racer) { return glm::length(racer.body->Velocity()); }
    Runtime::SwipeControl& Surface() { return *Runtime::SwipeControl::Init; }
};

TEST_F(CharacterMovementTest, TheStagedStartReleasesOneBotNumberPerSignal) {
    std::vector<Racer> bots;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {400, 4, 4000});
        Track(s, {{0, 3.1f, 500}, {0, 3.1f, 700}});
        for (int i = 0; i < 3; ++i) {
            bots.push_back(Character(s, {"Bot " + std::to_string(i),
                                         false,
                                         {-40.0f + 40.0f * static_cast<float>(i), 3.1f, 0},
                                         45,
                                         i}));
        }
    });
    Frames(2);
    for (const Racer& bot : bots)
        EXPECT_FLOAT_EQ(Speed(bot), 0.0f) << "nothing moves before a start";

    Surface().StartBootMove();
    Frames(2);
    EXPECT_NEAR(Speed(bots[0]), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Speed(bots[1]), 0.0f);
    EXPECT_FLOAT_EQ(Speed(bots[2]), 0.0f);

    Surface().StartBootMove();
    Frames(2);
    EXPECT_NEAR(Speed(bots[1]), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Speed(bots[2]), 0.0f) << "bot 2 waits for a third signal or the first touch";
    // Two signals bring bot 2's count to 2, equal to its own number, yet it has not moved:
    // reaching the number is not enough, one more signal or a touch has to come.
    EXPECT_EQ(bots[2].move->CurrentNumber(), 2);
    EXPECT_EQ(bots[0].move->CurrentNumber(), 0) << "a released bot counts no further";

    Press();
    Frames(2);
    for (const Racer& bot : bots)
        EXPECT_NEAR(Speed(bot), 45.0f, 1e-3f) << bot.object->Name();
}

TEST_F(CharacterMovementTest, TheVelocityFollowsTheFacingOnEveryPhysicsStep) {
    Racer player;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {4000, 4, 4000});
        player = Character(s, {});
    });
    Press();
    Frames(3);
    EXPECT_NEAR(player.body->Velocity().z, 50.0f, 1e-3f);
    // A quarter turn about y swings the facing from +z to +x. The following steps must replace the
    // whole velocity: 50 along x and nothing left along z, where a blend of old and new would
    // show.
    player.object->Node().Rotate({0, 90, 0});
    Frames(3);
    EXPECT_NEAR(player.body->Velocity().x, 50.0f, 1e-3f);
    EXPECT_NEAR(player.body->Velocity().z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.object->Node().Position().y, 3.1f) << "the authored height holds";
}

TEST_F(CharacterMovementTest, ABotTakesItsPointWithinSixtyUnitsButNotAtSixty) {
    struct Case {
        float distance;
        bool advances;
    };
    for (const Case c : {Case{59.9f, true}, Case{60.0f, false}, Case{10.0f, true}}) {
        SCOPED_TRACE(c.distance);
        Racer bot;
        Load([&](bw::Scene& s) {
            Services(s);
            // The bot shares x and height with its points, so the distance to the first is exactly
            // the case's value, and without Press it stays so. The later points are 300 or more
            // away, so a second advance cannot follow at once.
            Track(s, {{0, 3.1f, c.distance}, {0, 3.1f, 300}, {0, 3.1f, 500}, {0, 3.1f, 700}});
            bot = Character(s, {"Bot", false, {0, 3.1f, 0}});
        });
        Frames(3);  // start, the first physics step, the first steering pass
        if (c.advances) {
            EXPECT_GE(bot.bot->CurrentPointNumber(), 1);
            EXPECT_LE(bot.bot->CurrentPointNumber(), 2) << "the next point or the one after";
        } else {
            EXPECT_EQ(bot.bot->CurrentPointNumber(), 0);
        }
        EXPECT_TRUE(bot.bot->IsSteering());
    }
}

TEST_F(CharacterMovementTest, ABotFacesItsPointAndSkipsAheadByOneOrTwo) {
    std::map<int, int> steps;
    for (int seed = 0; seed < 40; ++seed) {
        bw::Random::Seed(static_cast<std::uint64_t>(seed));
        Racer bot;
        Load([&](bw::Scene& s) {
            Services(s);
            Track(s, {{0, 3.1f, 20}, {0, 3.1f, 300}, {0, 3.1f, 500}, {0, 3.1f, 700}});
            bot = Character(s, {"Bot", false, {0, 3.1f, 0}});
        });
        Frames(3);
        ++steps[bot.bot->CurrentPointNumber()];
        // Facing its point within the offset (50) and the wobble (20) along each axis.
        const bw::Vec3 forward = bot.object->Node().Forward();
        // After the skip the nearest possible target is 300 ahead. Being 70 off on both axes
        // leaves 230 ahead and 70 aside, a forward z of about 0.96, so 0.8 leaves room.
        EXPECT_GT(forward.z, 0.8f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "points at the characters' height keep the bot level";
    }
    // The size has to be checked before steps[1] and steps[2] are read, because operator[] inserts
    // a missing key and would hide an outcome that never came up.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_GT(steps[1], 8);
    EXPECT_GT(steps[2], 8);
}

TEST_F(CharacterMovementTest, PastTheLastPointABotStopsSteeringAndGainingButKeepsRunning) {
    Racer bot;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {4000, 4, 4000});
        // Both points lie within 60 of the start, so the bot uses up its track early in the half
        // second below.
        Track(s, {{0, 3.1f, 10}, {0, 3.1f, 30}});
        bot = Character(s, {"Bot", false, {0, 3.1f, 0}});
    });
    Press();
    RunFor(0.5);
    EXPECT_FALSE(bot.bot->IsSteering());
    const int fat = bot.fat->CurrentFat();
    const bw::Vec3 forward = bot.object->Node().Forward();
    const bw::Vec3 before = bot.object->Node().Position();
    RunFor(1.0);
    EXPECT_EQ(bot.fat->CurrentFat(), fat) << "no more fat without steering";
    EXPECT_NEAR(glm::length(bot.object->Node().Position() - before), 50.0f, 1.5f);
    EXPECT_NEAR(glm::dot(bot.object->Node().Forward(), forward), 1.0f, 1e-5f) << "its last facing";
}

TEST_F(CharacterMovementTest, BotsGainFatAndTurnBeforeTheRaceWithoutMoving) {
    Racer bot;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {4000, 4, 4000});
        // The first point is about 424 away, too far to be taken, and 45 degrees off the starting
        // +z facing: aiming straight at it gives a forward x of about 0.71.
        Track(s, {{300, 3.1f, 300}, {600, 3.1f, 600}});
        bot = Character(s, {"Bot", false, {0, 3.1f, 0}});
    });
    RunFor(1.0);
    // Nine or ten gains of 4 fit in the second, so the gauge ends between 56 and 60.
    EXPECT_GE(bot.fat->CurrentFat(), 20 + 4 * 9);
    EXPECT_LE(bot.fat->CurrentFat(), 20 + 4 * 10);
    EXPECT_GT(bot.object->Node().Forward().x, 0.4f) << "turned towards its first point";
    EXPECT_EQ(bot.object->Node().Position(), bw::Vec3(0, 3.1f, 0));

    // Its body's own colour instance: opaque, each channel drawn in 0..1; the shared one untouched.
    auto* mesh = bot.object->GetComponentInChildren<bw::SkinnedMesh>();
    ASSERT_TRUE(mesh->HasInstanceMaterial());
    const bw::Color colour = mesh->Material()->MainColor();
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    for (float channel : {colour.r, colour.g, colour.b}) {
        EXPECT_GE(channel, 0.0f);
        EXPECT_LE(channel, 1.0f);
    }
}

TEST_F(CharacterMovementTest, AFallDropsStraightDownAtFiftyAtOnceWithGravityOn) {
    Racer player;
    Load([&](bw::Scene& s) {
        Services(s);
        player = Character(s, {});
    });
    Press();
    Frames(10);
    player.move->StartFall();
    // Read with no frame in between: StartFall itself has to set the velocity, free the
    // constraints and turn gravity on, not the next physics step.
    EXPECT_EQ(player.body->Velocity(), bw::Vec3(0, -50, 0));
    EXPECT_EQ(player.body->Constraints(), bw::BodyConstraints::None);
    EXPECT_TRUE(player.body->UseGravity());
    const float y = player.object->Node().Position().y;
    Frames(6);
    EXPECT_LT(player.body->Velocity().y, -50.0f) << "the movement no longer sets the velocity; gravity pulls";
    EXPECT_NEAR(player.body->Velocity().x, 0.0f, 1e-3f);
    // At 50 a second 4 units take 0.08 s, and gravity shortens that. The scene has no road to stop
    // the drop.
    EXPECT_LT(player.object->Node().Position().y, y - 4.0f);
}

}  // namespace
}  // namespace gameplay_test
