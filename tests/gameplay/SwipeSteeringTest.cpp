// The input surface, the race start and the player's steering.

#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

// Loads one player on a long road, sends it pointer input and reads back its heading, speed and
// event counts. Press, Lift and Drag from the base fixture lead through the event system, while
// DragBy hands a drag straight to the input surface. LoadPlayer runs a frame before it returns, so
// the scene has started when the first input arrives. Steering turns the player half a degree for
// each horizontal pixel.
class SwipeSteeringTest : public RaceTest {
  protected:
    Racer LoadPlayer() {
        Racer player;
        Load([&](bw::Scene& s) {
            Services(s);
            Road(s, {0, -2, 0}, {120, 4, 4000});
            player = Character(s, {});
        });
        Frames(1);
        return player;
    }
    Runtime::SwipeControl& Surface() { return *Runtime::SwipeControl::Init; }
    // A drag delivered straight to the input surface, as the event system delivers one.
    void DragBy(bw::Vec2 delta) {
        bw::PointerEventData data;
        data.delta = delta;
        bw::EventSystem::Send(bw::PointerEventKind::Drag, Surface().Owner(), data);
    }
    // Taking x before z gives 0 for a player facing along +z and positive angles towards +x, so a
    // forward of (1, 0, 0) reads as 90 degrees.
    static float Yaw(const Racer& racer) {
        const bw::Vec3 f = racer.object->Node().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(SwipeSteeringTest, TheFirstPointerDownStartsTheRaceOnceAndLaterOnesOnlyReport) {
    Racer player = LoadPlayer();
    int starts = 0, downs = 0;
    Surface().GameStart.Subscribe([&] { ++starts; });
    Surface().OnPointerDownEvent.Subscribe([&](const bw::PointerEventData&) { ++downs; });

    Press();
    Lift();
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(player.animator->GetTrigger("Start"));
    Frames(30);
    const float moved = player.object->Node().Position().z;
    // 30 frames at 60 a second are half a second, so a speed of 50 gives 25 units.
    EXPECT_NEAR(moved, 50.0f * 30 / 60, 2.0f) << "pushed at its speed";

    // A handler subscribed after the first touch runs at the next one, and only then.
    int late = 0;
    Surface().GameStart.Subscribe([&] { ++late; });
    for (int touch = 0; touch < 2; ++touch) {
        Press();
        Lift();
        Frames(1);
    }
    // A call of GameStart uses up its subscribers: the first is not called again, and the late one
    // hears the first of the two new touches only. The pointer-down event keeps its subscribers,
    // so its count reaches 1 + 2 = 3.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(downs, 3);
    EXPECT_NEAR(player.body->Velocity().z, 50.0f, 1e-3f) << "one speed, however many touches";
}

TEST_F(SwipeSteeringTest, EachDragTurnsThePlayerByItsHorizontalMovement) {
    struct Case {
        bw::Vec2 delta;
        float degrees;
    };
    const Case cases[] = {{{10, 0}, 5.0f}, {{0, 40}, 0.0f}, {{-24, 7}, -12.0f}, {{3, -200}, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.delta.x << ", " << c.delta.y);
        // Each case loads its own scene, so the turn is measured from a heading of zero and not
        // added to the last case's.
        Racer player = LoadPlayer();
        DragBy(c.delta);
        EXPECT_NEAR(Yaw(player), c.degrees, 1e-3f);
        const bw::Vec3 forward = player.object->Node().Forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << "about its own vertical axis only";
    }
}

TEST_F(SwipeSteeringTest, RealDragsThroughTheEventSystemTurnByTheirSum) {
    Racer player = LoadPlayer();
    Press();
    Frames(1);
    // Four drags of 10 pixels make 40, which at half a degree each turn the player by 20 degrees.
    for (int i = 0; i < 4; ++i) {
        Drag(10.0f, 3.0f);
        Frames(1);
    }
    Lift();
    Frames(1);
    EXPECT_NEAR(Yaw(player), 0.5f * 40.0f, 1e-3f) << "the finger's 40 pixels, held back until the drag began";
}

TEST_F(SwipeSteeringTest, TheSignalsWithoutSubscribersDoNothingAndCharactersPassThroughEachOther) {
    Load([&](bw::Scene& s) { Services(s); });
    Frames(1);
    Surface().StartBootMove();
    Surface().ChangeParticle();
    // The services alone leave collisions within layer 6 switched on, which shows that the change
    // below comes with the player.
    EXPECT_FALSE(bw::Physics::GetIgnoreLayerCollision(6, 6));

    LoadPlayer();
    EXPECT_TRUE(bw::Physics::GetIgnoreLayerCollision(6, 6)) << "set by the player's start";
}

}  // namespace
}  // namespace gameplay_test
