// The small chest's animation controller on a chest model in a live scene: it drops in and
// lands, idles with short moves, opens with its key, lid and flash, and calls the chest's
// animation events by name at those moments.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "package/chest_room/ChestRoomAnimationEventsMono.h"
#include "package/chest_room/SmallChestAnimator.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

namespace CR = Packages::Scripts::Runtime::Screens::ChestRoom;
using A = CR::SmallChestAnimator;

// Step length of the timed runs. An animation event is noticed only when a frame is stepped, so
// the timing checks allow a frame or two of slack instead of asking for an exact match.
constexpr float Frame = 1.0f / 60.0f;

class SmallChestAnimatorTest : public ::testing::Test {
  protected:
    // The scene callback fills the object pointers, so the scene has to be loaded before anything
    // subscribes. Subscribing while the chest is still switched off means that even the event of
    // its very first frame is recorded.
    SmallChestAnimatorTest() {
        engine.Scenes().Register("Chest", [this](bw::Scene& scene) {
            chest = &scene.CreateObject("ChestObject");
            body = &chest->CreateChild("Body");
            // As a child of the body, the lid has a local rotation of its own, so its turn can be
            // measured apart from the body's moves.
            lid = &body->CreateChild("Lid");
            glow = &chest->CreateChild("Glow");
            glow->SetActive(false);
            animator = &chest->AddComponent<bw::AnimationController>();
            animator->controller = CR::MakeSmallChestAnimator();
            events = &chest->AddComponent<CR::ChestRoomAnimationEventsMono>();
            chest->SetActive(false);
        });
        engine.Scenes().LoadNow("Chest");
        engine.RunFrames(1);
        Record(events->OnSmallChestShowed(), "PlayShowSmallChest");
        Record(events->OnChestFall(), "PlayChestFall");
        Record(events->OnKeyOpened(), "PlayKey");
        Record(events->OnChestOpened(), "PlayChestOpen");
        Record(events->OnFlashShowed(), "PlayFlash");
    }

    void Record(bw::Event<>& event, const std::string& name) {
        // `since` is read when the event fires, not when it is subscribed, so a later Restart()
        // shifts the times of events still to come. A subscription hears one call at most, so the
        // map keeps the time of the first.
        event.Subscribe([this, name] { calls[name] = bw::Time::Now() - since; });
    }
    void Run(double seconds) { engine.RunFor(seconds, Frame); }
    // Moves the zero point only; times already in `calls` stay measured from the earlier one.
    void Restart() { since = bw::Time::Now(); }

    // The angle in degrees between two rotations.
    static float Degrees(bw::Quat a, bw::Quat b) {
        // A quaternion and its negative are the same rotation, hence the absolute value; rounding
        // can push the dot product just over 1, where acos gives NaN. The dot is the cosine of
        // half the angle: a 60 degree turn against identity gives 0.866, acos makes that 30
        // degrees, and doubling gives 60.
        const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
        return glm::degrees(2.0f * std::acos(d));
    }

    bw::Engine engine;
    bw::SceneObject* chest = nullptr;
    bw::SceneObject* body = nullptr;
    bw::SceneObject* lid = nullptr;
    bw::SceneObject* glow = nullptr;
    bw::AnimationController* animator = nullptr;
    CR::ChestRoomAnimationEventsMono* events = nullptr;
    // Seconds from `since` to each event, by operation name. A missing key means the event has not
    // fired; operator[] would add it with 0, so the tests ask count() first.
    std::map<std::string, double> calls;
    double since = 0;
};

TEST_F(SmallChestAnimatorTest, TheAssetIsSoundAndHasTheChestsTriggers) {
    auto asset = CR::MakeSmallChestAnimator();
    EXPECT_TRUE(asset->Problems().empty());
    EXPECT_EQ(asset->DefaultState(), "Appear");
    for (const char* trigger : {"Move1", "Move2", "Move3", "Open"}) {
        const bw::AnimatorParameter* parameter = asset->FindParameter(trigger);
        ASSERT_NE(parameter, nullptr) << trigger;
        EXPECT_EQ(parameter->type, bw::ParameterType::Trigger);
    }
}

TEST_F(SmallChestAnimatorTest, SwitchedOnTheChestDropsInAndLandsWithItsFall) {
    Restart();
    chest->SetActive(true);
    engine.RunFrames(1, Frame);
    ASSERT_TRUE(calls.count("PlayShowSmallChest"));
    EXPECT_LE(calls["PlayShowSmallChest"], Frame + 1e-6);
    EXPECT_GT(body->Node().LocalPosition().y, 2.0f) << "still high above its place";
    EXPECT_FALSE(calls.count("PlayChestFall"));

    // One frame has run already, so this stops about one frame short of the landing, and the four
    // frames below end about three past it.
    Run(A::LandTime - 2 * Frame);
    EXPECT_FALSE(calls.count("PlayChestFall"));
    Run(4 * Frame);
    ASSERT_TRUE(calls.count("PlayChestFall"));
    EXPECT_NEAR(calls["PlayChestFall"], A::LandTime, 1.5 * Frame);
    // A loose bound just after the landing; the exact rest position is checked once the state is
    // Idle.
    EXPECT_NEAR(body->Node().LocalPosition().y, 0.0f, 0.15f);

    Run(A::AppearLength);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(glm::length(body->Node().LocalPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(body->Node().LocalScale() - bw::Vec3(1, 1, 1)), 0.0f, 1e-4f);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_FALSE(calls.count("PlayKey")) << "nothing of the opening yet";
}

TEST_F(SmallChestAnimatorTest, EachIdleMovePlaysOnceAndComesBackToRest) {
    chest->SetActive(true);
    Run(A::AppearLength + 0.1);
    for (const char* move : {"Move1", "Move2", "Move3"}) {
        SCOPED_TRACE(move);
        animator->SetTrigger(move);
        Run(0.15);
        EXPECT_EQ(animator->CurrentStateName(), move);
        // Any one of a body shift, a body tilt or a lid turn is enough, so the test does not fix
        // which part a move animates.
        const bool moved = glm::length(body->Node().LocalPosition()) > 0.05f ||
                           Degrees(body->Node().LocalRotation(), bw::Quat(1, 0, 0, 0)) > 2.0f ||
                           Degrees(lid->Node().LocalRotation(), bw::Quat(1, 0, 0, 0)) > 2.0f;
        EXPECT_TRUE(moved);
        // Together with the 0.15 seconds above this passes the end of the move, so the next
        // trigger is set from Idle.
        Run(A::MoveLength);
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
        EXPECT_LT(Degrees(body->Node().LocalRotation(), bw::Quat(1, 0, 0, 0)), 0.5f);
        EXPECT_LT(Degrees(lid->Node().LocalRotation(), bw::Quat(1, 0, 0, 0)), 0.5f);
    }
}

TEST_F(SmallChestAnimatorTest, OpeningTurnsTheKeyLiftsTheLidAndFlashesInThatOrder) {
    chest->SetActive(true);
    Run(A::AppearLength + 0.1);
    // A move under way does not hold the opening back.
    animator->SetTrigger("Move1");
    Run(0.1);
    Restart();
    animator->SetTrigger("Open");
    // Stops two frames before the flash, when the key and lid events must have fired and the flash
    // must not. The four frames further down end about two past it.
    Run(A::FlashTime - 2 * Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    ASSERT_TRUE(calls.count("PlayKey"));
    ASSERT_TRUE(calls.count("PlayChestOpen"));
    EXPECT_NEAR(calls["PlayKey"], A::KeyTime, 2 * Frame);
    EXPECT_NEAR(calls["PlayChestOpen"], A::LidTime, 2 * Frame);
    EXPECT_FALSE(calls.count("PlayFlash"));
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_GT(Degrees(lid->Node().LocalRotation(), bw::Quat(1, 0, 0, 0)), 60.0f) << "the lid is lifting";

    Run(4 * Frame);
    ASSERT_TRUE(calls.count("PlayFlash"));
    EXPECT_NEAR(calls["PlayFlash"], A::FlashTime, 2 * Frame);
    EXPECT_TRUE(glow->ActiveSelf());

    // Opened, it holds the lid up and the glow on; the idle moves no longer play.
    Run(A::OpenLength + 0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    // The trigger is set on purpose in the end state: nothing may lead out of Opened, or an opened
    // chest would drop its lid again.
    animator->SetTrigger("Move2");
    Run(0.3);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    EXPECT_LT(Degrees(lid->Node().LocalRotation(), bw::EulerToQuat({A::LidOpenAngle, 0, 0})), 1.0f);
    EXPECT_TRUE(glow->ActiveSelf());
}

// Open has to break into the drop. The flash is timed from the tap, so waiting for the landing
// first would make it late and fail the check.
TEST_F(SmallChestAnimatorTest, AChestTappedWhileDroppingInOpensAtOnce) {
    chest->SetActive(true);
    Run(0.1);
    Restart();
    animator->SetTrigger("Open");
    Run(A::OpenLength + 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    ASSERT_TRUE(calls.count("PlayFlash"));
    EXPECT_NEAR(calls["PlayFlash"], A::FlashTime, 2 * Frame);
}

// A call notifies the current subscribers and then forgets them. Code that wants to hear an event
// again has to subscribe again, as `late` shows by hearing the first of two calls and missing the
// second.
TEST(ChestRoomAnimationEvents, EachCallReachesTheCurrentSubscribersOnceAndLaterOnesAtTheNextCall) {
    CR::ChestRoomAnimationEventsMono events;
    int first = 0, second = 0, late = 0;
    events.OnFlashShowed().Subscribe([&] { ++first; });
    events.OnFlashShowed().Subscribe([&] { ++second; });
    EXPECT_TRUE(events.CallOperation("PlayFlash"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    events.PlayFlash();
    EXPECT_EQ(first, 1) << "notified at most once";
    events.OnFlashShowed().Subscribe([&] { ++late; });
    events.PlayFlash();
    events.PlayFlash();
    EXPECT_EQ(late, 1);

    // Every event by its own operation name.
    using Events = CR::ChestRoomAnimationEvents;
    struct Entry {
        const char* operation;
        std::function<bw::Event<>&(Events&)> event;
    };
    const std::vector<Entry> table = {
        {"PlayChestFall", [](Events& e) -> bw::Event<>& { return e.OnChestFall(); }},
        {"PlayKey", [](Events& e) -> bw::Event<>& { return e.OnKeyOpened(); }},
        {"PlayChestOpen", [](Events& e) -> bw::Event<>& { return e.OnChestOpened(); }},
        {"PlayFlash", [](Events& e) -> bw::Event<>& { return e.OnFlashShowed(); }},
        {"PlayShowSmallChest", [](Events& e) -> bw::Event<>& { return e.OnSmallChestShowed(); }},
    };
    // Fires one operation with all five events subscribed, so a name wired to the wrong event
    // shows up. For i = 2, PlayChestOpen must leave exactly {2}; another index, or an extra one,
    // fails.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A new object each round, because the four events that do not fire keep their
        // subscribers, and those refer to this round's `heard`.
        CR::ChestRoomAnimationEventsMono fresh;
        std::vector<std::size_t> heard;
        for (std::size_t j = 0; j < table.size(); ++j)
            table[j].event(fresh).Subscribe([&heard, j] { heard.push_back(j); });
        EXPECT_TRUE(fresh.CallOperation(table[i].operation));
        EXPECT_EQ(heard, std::vector<std::size_t>{i}) << table[i].operation;
    }
}

}  // namespace
