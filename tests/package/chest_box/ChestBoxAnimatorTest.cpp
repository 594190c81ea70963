// The chest box's animation controller on a chest model in a live scene: it floats while
// closed, and opening turns the key, makes the box jump and land, flies the lid open and
// bursts the flash, calling the chest's animation events by name at those moments.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "package/chest_box/ChestBoxAnimationEventsMono.h"
#include "package/chest_box/ChestBoxAnimator.h"
#include "package/chest_box/ChestViewImpl.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

namespace CB = Packages::Scripts::Runtime::Screens::ChestBox;
using A = CB::ChestBoxAnimator;

// Every run uses this fixed step, so an event can be placed to within a frame or two and
// tolerances are given as multiples of it.
constexpr float Frame = 1.0f / 60.0f;

// The angle in degrees between two rotations.
float Degrees(bw::Quat a, bw::Quat b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // limit of 1 keeps a rounding error from pushing acos out of its range, which would give NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

// The first argument is w, so this is the rotation by nothing.
const bw::Quat Identity(1, 0, 0, 0);

class ChestBoxAnimatorTest : public ::testing::Test {
  protected:
    // Loading runs the builder, which fills in the pointers below; they are valid only from then
    // on. Lid and lock hang under the body and follow its jump, while the glow hangs under the
    // chest and does not. The single frame afterwards lets the controller start, so each test
    // begins with a running animation.
    ChestBoxAnimatorTest() {
        engine.Scenes().Register("Chest", [this](bw::Scene& scene) {
            chest = &scene.CreateObject("ChestObject");
            body = &chest->CreateChild("Body");
            lid = &body->CreateChild("Lid");
            lock = &body->CreateChild("Lock");
            glow = &chest->CreateChild("Glow");
            glow->SetActive(false);
            animator = &chest->AddComponent<bw::AnimationController>();
            animator->controller = CB::MakeChestBoxAnimator();
            events = &chest->AddComponent<CB::ChestBoxAnimationEventsMono>();
        });
        engine.Scenes().LoadNow("Chest");
        engine.RunFrames(1, Frame);
    }

    // Records, for each event, the seconds since Restart at which it was heard.
    void RecordEvents() {
        Record(events->OnKeyOpened(), "PlayKey");
        Record(events->OnChestFall(), "PlayChestFall");
        Record(events->OnChestOpened(), "PlayChestOpen");
        Record(events->OnFlashShowed(), "PlayFlash");
    }
    void Record(bw::Event<>& event, const std::string& name) {
        // The map keeps only the latest time for a name, but the list grows with every call. An
        // event fired twice would therefore show up when the order is compared.
        event.Subscribe([this, name] {
            calls[name] = bw::Time::Now() - since;
            order.push_back(name);
        });
    }
    void Run(double seconds) { engine.RunFor(seconds, Frame); }
    // Opens the chest; times are counted from here.
    void Open() {
        // The time is taken before the trigger is set, and no frame passes in between, so recorded
        // times count from the request to open.
        since = bw::Time::Now();
        animator->SetTrigger(std::string(CB::ChestViewImpl::OpenTrigger));
    }
    // Runs until `seconds` after the opening.
    void RunUntil(double seconds) { Run(seconds - (bw::Time::Now() - since)); }

    bw::Engine engine;
    bw::SceneObject* chest = nullptr;
    bw::SceneObject* body = nullptr;
    bw::SceneObject* lid = nullptr;
    bw::SceneObject* lock = nullptr;
    bw::SceneObject* glow = nullptr;
    bw::AnimationController* animator = nullptr;
    CB::ChestBoxAnimationEventsMono* events = nullptr;
    std::map<std::string, double> calls;
    std::vector<std::string> order;
    double since = 0;
};

// Checks the asset by itself, then that the controller in the scene knows the trigger by its hash.
TEST_F(ChestBoxAnimatorTest, TheAssetIsSoundWithTheOpenTrigger) {
    auto asset = CB::MakeChestBoxAnimator();
    EXPECT_TRUE(asset->Problems().empty());
    EXPECT_EQ(asset->DefaultState(), "Idle");
    const bw::AnimatorParameter* open = asset->FindParameter("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->type, bw::ParameterType::Trigger);
    EXPECT_TRUE(animator->HasParameter(bw::AnimationController::Hash("Open")));
}

TEST_F(ChestBoxAnimatorTest, TheClosedChestFloatsWithItsLockOnAndNoFlashAndCallsNothing) {
    RecordEvents();
    float highest = 0;
    // Two full idle cycles are stepped a frame at a time, because the highest point lies somewhere
    // inside a cycle and would be missed by looking only at the end.
    for (int i = 0; i < static_cast<int>(A::IdleLength / Frame) * 2; ++i) {
        engine.RunFrames(1, Frame);
        highest = std::max(highest, body->Node().LocalPosition().y);
    }
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(highest, A::IdleFloat, 0.01f) << "it floats, and comes back";
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_LT(Degrees(lid->Node().LocalRotation(), Identity), 0.5f);
    EXPECT_TRUE(order.empty());
}

TEST_F(ChestBoxAnimatorTest, OpeningTurnsTheKeyJumpsLandsOpensTheLidAndFlashesInThatOrder) {
    RecordEvents();
    // Opening from the middle of a float checks that the jump and landing do not depend on where
    // the idle motion happened to be.
    Run(0.7);  // part way through a float
    Open();

    // One frame past the end of the turn, the lock should have reached its final angle.
    RunUntil(A::KeyTurnedTime + Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    ASSERT_EQ(order, std::vector<std::string>{"PlayKey"});
    EXPECT_NEAR(calls["PlayKey"], A::KeyTime, 2 * Frame);
    EXPECT_NEAR(Degrees(lock->Node().LocalRotation(), bw::EulerToQuat({0, 0, A::KeyTurnAngle})), 0.0f, 3.0f)
        << "the key has turned the lock";

    // The box jumps; at the top of its jump the lock has popped off.
    float highest = 0;
    bool lockOnAtPeak = true;
    // Stops two frames before the lid's time, so the box has landed but the lid must not have
    // moved yet.
    while (bw::Time::Now() - since < A::LidTime - 2 * Frame) {
        engine.RunFrames(1, Frame);
        const float y = body->Node().LocalPosition().y;
        // The strict comparison updates the lock's state only on a new highest point, so the flag
        // ends up describing the peak and not the landing.
        if (y > highest) {
            highest = y;
            lockOnAtPeak = lock->ActiveSelf();
        }
    }
    EXPECT_NEAR(highest, A::JumpHeight, 0.02f);
    EXPECT_FALSE(lockOnAtPeak) << "the lock has popped off";
    // Reading a missing name from the map would add it with time 0, so its presence is checked
    // first.
    ASSERT_TRUE(calls.count("PlayChestFall"));
    EXPECT_NEAR(calls["PlayChestFall"], A::FallTime, 2 * Frame);
    EXPECT_NEAR(body->Node().LocalPosition().y, 0.0f, 1e-3f) << "landed";
    EXPECT_LT(Degrees(lid->Node().LocalRotation(), Identity), 0.5f) << "the lid is still shut";

    // Just before the flash, the lid must be well on its way while the glow is still off.
    RunUntil(A::FlashTime - 2 * Frame);
    ASSERT_TRUE(calls.count("PlayChestOpen"));
    EXPECT_NEAR(calls["PlayChestOpen"], A::LidTime, 2 * Frame);
    EXPECT_GT(Degrees(lid->Node().LocalRotation(), Identity), 60.0f) << "the lid is flying open";
    EXPECT_FALSE(glow->ActiveSelf());

    RunUntil(A::FlashTime + 0.1);
    ASSERT_TRUE(calls.count("PlayFlash"));
    EXPECT_NEAR(calls["PlayFlash"], A::FlashTime, 2 * Frame);
    EXPECT_TRUE(glow->ActiveSelf());
    // The flash overshoots its normal size here; the last checks see it settled back to 1.
    EXPECT_GT(glow->Node().LocalScale().x, 1.0f) << "the flash bursts out";

    EXPECT_EQ(order, (std::vector<std::string>{"PlayKey", "PlayChestFall", "PlayChestOpen", "PlayFlash"}));
    EXPECT_LT(calls["PlayFlash"], CB::ChestViewImpl::PrizeDelay) << "all before the prize shows";

    // Opened, it holds the lid up and the glow on.
    RunUntil(A::OpenLength + 0.5);
    // Half a second after the opening has ended, the controller should have moved on by itself to
    // the state that holds the final pose.
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    EXPECT_LT(Degrees(lid->Node().LocalRotation(), bw::EulerToQuat({A::LidOpenAngle, 0, 0})), 1.0f);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_NEAR(glow->Node().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(body->Node().LocalScale() - bw::Vec3(1, 1, 1)), 0.0f, 1e-3f);
}

// Switching the chest off and on must undo all that opening changed: the state, the lock, the glow
// and both rotations.
TEST_F(ChestBoxAnimatorTest, AChestShownAgainStartsClosed) {
    Open();
    RunUntil(A::OpenLength + 0.2);
    // Makes sure the chest really was opened; otherwise the checks at the end could pass without
    // any reset.
    ASSERT_FALSE(lock->ActiveSelf());
    chest->SetActive(false);
    chest->SetActive(true);
    engine.RunFrames(2, Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_LT(Degrees(lid->Node().LocalRotation(), Identity), 0.5f);
    EXPECT_LT(Degrees(lock->Node().LocalRotation(), Identity), 0.5f);
}

}  // namespace
