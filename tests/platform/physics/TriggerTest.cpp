// Trigger volumes: enter and exit once per entry on both objects, whatever moves the collider,
// exits when a side goes away, and callbacks that destroy or create objects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

using TriggerTest = PhysicsTest;

// The different ways something crosses a trigger: each builds a "Mover" at z = 0 that travels
// along +z at one unit per step, through "Food" (4 units deep, around z = 20) and beyond.
struct Crossing {
    // Printed through SCOPED_TRACE, so a failed check names the crossing it belongs to.
    const char* name;
    // Runs inside the Load callback and returns the object that gets the mover's TriggerLog. That
    // object need not own the collider: CarriedTrigger returns the body's object, while the
    // collider sits on its child.
    std::function<bw::SceneObject&(bw::Scene&)> build;
    // False when the mover brings the trigger itself; Food is then solid, so the pair still holds
    // just one trigger.
    bool foodIsTrigger;
    // The object of the mover's collider, which the food names.
    const char* seenAs;
};

// Gravity stays on here, so freezing Y is what holds the body at height 3, level with Food, while
// it is pushed along z. Frozen rotation keeps it from tipping.
bw::SceneObject& VelocityBody(bw::Scene& s) {
    bw::Body& body = Character(s, "Mover", {0, 3, 0});
    body.SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
    body.Owner().AddComponent<PushEveryStep>();
    return body.Owner();
}

// Adds no Body: the collider's object is moved directly, which covers movement that does not come
// from a simulated velocity.
bw::SceneObject& CodeMovedCollider(bw::Scene& s) {
    bw::SceneObject& mover = Box(s, "Mover", {0, 3, 0}, {2, 6, 2});
    mover.AddComponent<MoveEveryStep>();
    return mover;
}

// Same character as VelocityBody, but kinematic and moved by MoveEveryStep, so neither gravity nor
// a push decides its path and no constraints are needed.
bw::SceneObject& KinematicBody(bw::Scene& s) {
    bw::Body& body = Character(s, "Mover", {0, 3, 0});
    body.SetIsKinematic(true);
    body.Owner().AddComponent<MoveEveryStep>();
    return body.Owner();
}

// The trigger is the mover's: a body carrying a trigger sphere on a child crosses a solid box.
bw::SceneObject& CarriedTrigger(bw::Scene& s) {
    // Only the child "Sensor" has a collider, while the body and the log are on "Mover". Food
    // therefore names "Sensor", and the mover's log must still hear of Food through its body.
    bw::SceneObject& mover = s.CreateObject("Mover");
    mover.Node().SetPosition({0, 3, 0});
    bw::Body& body = mover.AddComponent<bw::Body>();
    body.SetUseGravity(false);
    mover.AddComponent<PushEveryStep>();
    bw::SceneObject& sensor = s.CreateObject("Sensor", &mover);
    sensor.AddComponent<bw::SphereCollider>().SetIsTrigger(true);
    return mover;
}

// Each row pairs a builder with the side that is the trigger and the name Food should log. A new
// way of moving needs only a row here, provided it keeps to the path and pace the step counts
// below rely on.
const Crossing Crossings[] = {
    {"a body moved by velocity", VelocityBody, true, "Mover"},
    {"a collider moved by code", CodeMovedCollider, true, "Mover"},
    {"a kinematic body moved by code", KinematicBody, true, "Mover"},
    {"a trigger carried by a body", CarriedTrigger, false, "Sensor"},
};

// The step counts follow from the geometry. Food covers z = 18 to 22 and the mover gains one unit
// per step: after 12 steps it is near z = 12, after 21 near z = 21 and inside, after 51 far
// beyond. Changing the speed, the depth or the start means choosing new counts.
TEST_F(TriggerTest, EnterFiresOnceOnBothObjectsAndExitOnLeavingWhateverMovesTheCollider) {
    for (const Crossing& crossing : Crossings) {
        SCOPED_TRACE(crossing.name);
        TriggerLog* food = nullptr;
        TriggerLog* mover = nullptr;
        Load([&](bw::Scene& s) {
            food = &Box(s, "Food", {0, 3, 20}, {4, 4, 4}, crossing.foodIsTrigger).AddComponent<TriggerLog>();
            mover = &crossing.build(s).AddComponent<TriggerLog>();
        });
        const std::string seenAs = crossing.seenAs;
        Steps(12);
        EXPECT_TRUE(food->events.empty()) << "still on its way";
        Steps(9);
        // Comparing the whole list, not just its last entry, also catches a second enter reported
        // while the mover is still inside.
        EXPECT_EQ(food->events, (Events{"enter:" + seenAs})) << "inside for several steps, entered once";
        EXPECT_EQ(mover->events, (Events{"enter:Food"}));
        Steps(30);
        EXPECT_EQ(food->events, (Events{"enter:" + seenAs, "exit:" + seenAs}));
        EXPECT_EQ(mover->events, (Events{"enter:Food", "exit:Food"}));
    }
}

// Front rides 3 ahead of the root and Back 3 behind, and Food is only 1 deep. Front is centred on
// Food when the root is at z = 17, Back when it is at z = 23, so the first contact has ended
// before the second begins and the four events come in a fixed order.
TEST_F(TriggerTest, TheOtherColliderIsTheOneThatTouchedAndEachColliderOfABodyEntersOnItsOwn) {
    TriggerLog* food = nullptr;
    TriggerLog* train = nullptr;
    // Filled by the onEnter lambda during Steps, long after the Load callback has returned, so it
    // has to be a local of the test and not of that callback.
    std::vector<bw::Collider*> others;
    bw::Collider* back = nullptr;
    Load([&](bw::Scene& s) {
        food = &Box(s, "Food", {0, 3, 20}, {4, 4, 1}, true).AddComponent<TriggerLog>();
        food->onEnter = [&](bw::Collider& other) { others.push_back(&other); };
        bw::SceneObject& root = s.CreateObject("Train");
        root.Node().SetPosition({0, 3, 0});
        bw::Body& body = root.AddComponent<bw::Body>();
        body.SetUseGravity(false);
        // The root has the body and the log but no collider of its own; both boxes reach that body
        // as children.
        root.AddComponent<PushEveryStep>();
        train = &root.AddComponent<TriggerLog>();
        bw::SceneObject& front = s.CreateObject("Front", &root);
        front.Node().SetLocalPosition({0, 0, 3});
        front.AddComponent<bw::BoxCollider>();
        bw::SceneObject& rear = s.CreateObject("Back", &root);
        rear.Node().SetLocalPosition({0, 0, -3});
        back = &rear.AddComponent<bw::BoxCollider>();
    });
    Steps(60);
    EXPECT_EQ(food->events, (Events{"enter:Front", "exit:Front", "enter:Back", "exit:Back"}));
    ASSERT_EQ(others.size(), 2u);
    // The callback must hand over the collider that touched, not merely some collider of the same
    // body: the second entry is exactly the one on "Back".
    EXPECT_EQ(others[1], back);
    EXPECT_EQ(others[1]->AttachedBody(), train->GetComponent<bw::Body>());
    // The body's own object hears about each of its colliders.
    EXPECT_EQ(train->events, (Events{"enter:Food", "exit:Food", "enter:Food", "exit:Food"}));
}

// The mover starts inside Food, so no travel is involved and the only cause of an exit is the
// case's action. An object that is deactivated or destroyed hears no exit itself; the side that
// stays does. When only the collider is disabled, both objects remain active and both hear it.
TEST_F(TriggerTest, LeavingByBeingSwitchedOffOrDestroyedEndsTheContactOnce) {
    struct Case {
        const char* name;
        std::function<void(bw::SceneObject& food, bw::SceneObject& mover)> act;
        Events food;
        Events mover;
    };
    const Case cases[] = {
        {"mover's collider disabled",
         [](bw::SceneObject&, bw::SceneObject& m) { m.GetComponent<bw::Collider>()->SetEnabled(false); },
         {"enter:Mover", "exit:Mover"},
         {"enter:Food", "exit:Food"}},
        {"mover deactivated",
         [](bw::SceneObject&, bw::SceneObject& m) { m.SetActive(false); },
         {"enter:Mover", "exit:Mover"},
         {"enter:Food"}},
        {"mover destroyed at the end of the frame",
         [](bw::SceneObject&, bw::SceneObject& m) { bw::Destroy(m); },
         {"enter:Mover", "exit:Mover"},
         {"enter:Food"}},
        {"mover destroyed at once",
         [](bw::SceneObject&, bw::SceneObject& m) { bw::DestroyImmediate(m); },
         {"enter:Mover", "exit:Mover"},
         {"enter:Food"}},
        {"food's body-less trigger deactivated",
         [](bw::SceneObject& f, bw::SceneObject&) { f.SetActive(false); },
         {"enter:Mover"},
         {"enter:Food", "exit:Food"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerLog* food = nullptr;
        TriggerLog* mover = nullptr;
        Load([&](bw::Scene& s) {
            food = &Box(s, "Food", {0, 3, 0}, {4, 4, 4}, true).AddComponent<TriggerLog>();
            bw::Body& body = Character(s, "Mover", {0, 3, 0});
            body.SetUseGravity(false);
            mover = &body.Owner().AddComponent<TriggerLog>();
        });
        Steps(3);
        // An ASSERT, because without a first enter the exit lists below would prove nothing.
        ASSERT_EQ(food->events, (Events{"enter:Mover"}));
        // Copies: a destroyed mover takes its log with it.
        const bw::Ref<TriggerLog> moverLog(mover);
        // The raw mover pointer may dangle after this call, so from here on the mover's log is
        // reached only through moverLog.
        c.act(food->Owner(), mover->Owner());
        // Several steps rather than one, so that an exit repeated on a later step would show up in
        // the lists.
        Steps(5);
        EXPECT_EQ(food->events, c.food);
        // The Ref turns false once its log is destroyed, so c.mover is compared only where the
        // mover survives the action.
        if (moverLog) {
            EXPECT_EQ(moverLog->events, c.mover);
        }
    }
}

// Only the collider is toggled while body and object stay as they are. Nothing moves, so the
// second enter shows that switching off forgets the contact instead of pausing it.
TEST_F(TriggerTest, ASwitchedOffColliderThatComesBackEntersAgain) {
    TriggerLog* food = nullptr;
    bw::Collider* capsule = nullptr;
    Load([&](bw::Scene& s) {
        food = &Box(s, "Food", {0, 3, 0}, {4, 4, 4}, true).AddComponent<TriggerLog>();
        bw::Body& body = Character(s, "Mover", {0, 3, 0});
        body.SetUseGravity(false);
        capsule = body.GetComponent<bw::Collider>();
    });
    Steps(3);
    capsule->SetEnabled(false);
    Steps(3);
    capsule->SetEnabled(true);
    Steps(3);
    EXPECT_EQ(food->events, (Events{"enter:Mover", "exit:Mover", "enter:Mover"}));
}

// Eats what enters it, as food and water do: destroys the other object at once and puts an
// effect where it was.
class Eater : public bw::Behaviour {
    BW_COMPONENT(Eater)
  public:
    std::vector<std::string> eaten;
    // Not owned, so the template must outlive the Eater's callbacks; null means no effect is
    // created.
    const bw::Template* effect = nullptr;
    bool destroySelf = false;
    // The order matters: name and position are read from the other object before it is destroyed,
    // and the Eater destroys itself last because no member may be used after that.
    void OnTriggerEnter(bw::Collider& other) override {
        eaten.push_back(other.Owner().Name());
        if (effect) bw::Instantiate(*effect, other.Node().Position(), bw::Quat{1, 0, 0, 0});
        bw::DestroyImmediate(other.Owner());
        if (destroySelf) bw::DestroyImmediate(Owner());
    }
};

// Water covers x = -20 to 20, so the bots at x = -5 and 5 arrive in the same step and two enters
// are due at once. The first callback already destroys and creates objects, and optionally the
// trigger, while the second is still pending.
TEST_F(TriggerTest, ACallbackThatDestroysTheEnteringObjectOrItselfIsSafe) {
    for (const bool destroySelf : {false, true}) {
        SCOPED_TRACE(destroySelf ? "the trigger destroys itself too" : "the trigger destroys the other");
        bw::Template splash("Splash");
        splash.Root().AddComponent<bw::SphereCollider>().SetIsTrigger(true);
        // Refs, not pointers, since the trigger and the bots may be destroyed during Steps and are
        // tested for that afterwards.
        bw::Ref<Eater> eater;
        std::vector<bw::Ref<bw::SceneObject>> movers;
        Load([&](bw::Scene& s) {
            Eater& e = Box(s, "Water", {0, 3, 10}, {40, 4, 4}, true).AddComponent<Eater>();
            e.effect = &splash;
            e.destroySelf = destroySelf;
            eater = bw::Ref<Eater>(e);
            // Two bots reach the water in the same step; both carry trigger logs of their own.
            for (const float x : {-5.0f, 5.0f}) {
                bw::Body& bot = Character(s, x < 0 ? "BotA" : "BotB", {x, 3, 0});
                bot.SetConstraints(bw::BodyConstraints::FreezePositionY |
                                   bw::BodyConstraints::FreezeRotation);
                bot.Owner().AddComponent<PushEveryStep>();
                bot.Owner().AddComponent<TriggerLog>();
                movers.emplace_back(bot.Owner());
            }
        });
        Steps(40);
        if (destroySelf) {
            // Gone with the first bot it ate: the second one never entered it.
            EXPECT_FALSE(eater);
            EXPECT_FALSE(movers[0]);
            ASSERT_TRUE(movers[1]);
            EXPECT_TRUE(movers[1]->GetComponent<TriggerLog>()->events.empty());
            // Only BotB's body is left; BotA's must have left the physics world together with its
            // object.
            EXPECT_EQ(World().BodyCount(), 1u);
        } else {
            ASSERT_TRUE(eater);
            EXPECT_EQ(eater->eaten, (Events{"BotA", "BotB"}));
            for (const auto& mover : movers)
                EXPECT_FALSE(mover) << "every bot that entered is gone";
            EXPECT_EQ(World().BodyCount(), 0u);
        }
        EXPECT_NE(engine.ActiveScene()->Find("Splash"), nullptr) << "objects created in the callback live on";
    }
}

TEST_F(TriggerTest, TheLayerTableAppliesToTriggers) {
    for (const bool ignore : {true, false}) {
        SCOPED_TRACE(ignore ? "layers ignore each other" : "layers meet");
        // The layer table is reached through static calls and outlasts a scene, so each round
        // resets it before setting its own pair.
        bw::Physics::ResetLayerCollisions();
        bw::Physics::IgnoreLayerCollision(3, MoverLayer, ignore);
        TriggerLog* food = nullptr;
        Load([&](bw::Scene& s) {
            bw::SceneObject& f = Box(s, "Food", {0, 3, 20}, {4, 4, 4}, true);
            f.SetLayer(3);
            food = &f.AddComponent<TriggerLog>();
            VelocityBody(s).SetLayer(MoverLayer);
        });
        Steps(60);
        // In 60 steps the mover passes right through, giving two events, enter and exit, or none
        // when the layers ignore each other.
        EXPECT_EQ(food->events.size(), ignore ? 0u : 2u);
    }
}

}  // namespace
}  // namespace physics_test
