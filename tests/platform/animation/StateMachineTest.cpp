// States and transitions: triggers consumed by the transition they fire, conditions, any-state
// transitions, exit times, cross-fades, stopping, jumping, rebinding and re-enabling.

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Routine.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

using bw::ConditionMode;

// The lid rises in a straight line from 0 to `height` over the clip's length, so its height shows
// the clip time directly. In a looping clip it drops back to 0 at each new loop.
std::shared_ptr<bw::AnimationClip> LidClip(const std::string& name, float height, float length = 1.0f,
                                           bool loop = false) {
    auto clip = std::make_shared<bw::AnimationClip>(name, length, loop);
    clip->Position("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(length, bw::Vec3{0, height, 0});
    return clip;
}

class StateMachineTest : public bwtest::AnimationFixture {};

TEST_F(StateMachineTest, ATriggerMovesToItsStateAndIsConsumed) {
    auto asset = bw::AnimatorBuilder("Chest")
                     .Trigger("Open")
                     .Trigger("Close")
                     .State("Idle", LidClip("Idle", 0, 1, true))
                     .State("Open", LidClip("Open", 2))
                     .Transition("Idle", "Open")
                     .OnTrigger("Open")
                     // The same trigger leads back: if it were not consumed, it would fire at once.
                     .Transition("Open", "Idle")
                     .OnTrigger("Open")
                     .Transition("Open", "Idle")
                     .OnTrigger("Close")
                     .Build();
    auto& c = MakeChest(asset);
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    EXPECT_TRUE(c.IsPlaying());

    // Close is tested only by a transition that leaves Open, so nothing can use it while the
    // controller is in Idle.
    c.SetTrigger("Close");
    Frames(5);
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    EXPECT_TRUE(c.GetTrigger("Close")) << "a trigger no transition tests stays set";

    c.SetTrigger("Open");
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Open");
    EXPECT_FALSE(c.GetTrigger("Open"));
    // The two moves take two frames. The first goes from Idle to Open and consumes only the Open
    // trigger; the second finds Close still set and goes back.
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Idle") << "the waiting Close trigger fires from Open";
    EXPECT_FALSE(c.GetTrigger("Close"));

    c.SetTrigger("Open");
    // One frame goes to the transition, which enters Open at time 0, and 29 advance the clip. That
    // gives 29/60 of its length and a lid height of 2 * 29/60, about 0.967.
    Frames(30);
    EXPECT_EQ(c.CurrentStateName(), "Open");
    EXPECT_NEAR(c.NormalizedTime(), 29.0f / 60, 1e-4f);
    EXPECT_NEAR(Child(c, "Lid").Node().LocalPosition().y, 2 * 29.0f / 60, 1e-4f);
}

TEST_F(StateMachineTest, ConditionsCompareParameters) {
    struct Case {
        const char* label;
        std::function<void(bw::AnimatorBuilder&)> condition;
        std::function<void(bw::AnimationController&)> set;
        bool moves;
    };
    // Greater and Less are strict, which the cases with a value equal to the threshold show. Those
    // that set nothing rely on the bool starting as false. The float compared with Equals is 0.25,
    // which binary floats hold exactly. In the last case one of two conditions holds, and that
    // must not be enough.
    const Case cases[] = {
        {"bool if true", [](auto& b) { b.WhenBool("Flying", true); },
         [](auto& c) { c.SetBool("Flying", true); }, true},
        {"bool if false", [](auto& b) { b.WhenBool("Flying", true); }, [](auto&) {}, false},
        {"bool ifNot", [](auto& b) { b.WhenBool("Flying", false); }, [](auto&) {}, true},
        {"float greater", [](auto& b) { b.When("Speed", ConditionMode::Greater, 0.5f); },
         [](auto& c) { c.SetFloat("Speed", 0.6f); }, true},
        {"float not greater", [](auto& b) { b.When("Speed", ConditionMode::Greater, 0.5f); },
         [](auto& c) { c.SetFloat("Speed", 0.5f); }, false},
        {"float less", [](auto& b) { b.When("Speed", ConditionMode::Less, 0.5f); },
         [](auto& c) { c.SetFloat("Speed", 0.4f); }, true},
        {"float equals", [](auto& b) { b.When("Speed", ConditionMode::Equals, 0.25f); },
         [](auto& c) { c.SetFloat("Speed", 0.25f); }, true},
        {"int equals", [](auto& b) { b.When("Count", ConditionMode::Equals, 3); },
         [](auto& c) { c.SetInteger("Count", 3); }, true},
        {"int not equals", [](auto& b) { b.When("Count", ConditionMode::Equals, 3); },
         [](auto& c) { c.SetInteger("Count", 2); }, false},
        {"int greater", [](auto& b) { b.When("Count", ConditionMode::Greater, 3); },
         [](auto& c) { c.SetInteger("Count", 4); }, true},
        {"int less", [](auto& b) { b.When("Count", ConditionMode::Less, 3); },
         [](auto& c) { c.SetInteger("Count", 3); }, false},
        {"int notEqual", [](auto& b) { b.When("Count", ConditionMode::NotEqual, 0); },
         [](auto& c) { c.SetInteger("Count", 1); }, true},
        {"all must hold",
         [](auto& b) { b.WhenBool("Flying", true).When("Speed", ConditionMode::Greater, 1); },
         [](auto& c) { c.SetBool("Flying", true); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        bw::AnimatorBuilder builder("Case");
        builder.Bool("Flying").Float("Speed").Int("Count").State("Idle").State("Target").Transition("Idle",
                                                                                                    "Target");
        // The condition is added to the transition declared last, so this has to follow the call
        // that adds the one from Idle to Target.
        c.condition(builder);
        // Controllers from earlier cases are not removed here, so the counter gives every case an
        // object name of its own.
        auto& controller = MakeChest(builder.Build(), "Chest" + std::to_string(n++));
        c.set(controller);
        Frames(1);
        EXPECT_EQ(controller.CurrentStateName(), c.moves ? "Target" : "Idle") << c.label;
    }
}

TEST_F(StateMachineTest, AnyStateTransitionsReachFromEveryStateButNotThemselvesUnlessAllowed) {
    // Run is reached only from Idle, while Hit can be entered from any state. `toSelf` decides
    // whether Hit may also interrupt itself.
    auto build = [](bool toSelf) {
        return bw::AnimatorBuilder("Fx")
            .Trigger("Hit")
            .Trigger("Run")
            .State("Idle")
            .State("Run", LidClip("Run", 1, 1, true))
            .State("Hit", LidClip("Hit", 3))
            .Transition("Idle", "Run")
            .OnTrigger("Run")
            .AnyTransition("Hit", toSelf)
            .OnTrigger("Hit")
            .Build();
    };
    auto& c = MakeChest(build(false), "A");
    c.SetTrigger("Run");
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Run");
    c.SetTrigger("Hit");
    Frames(20);
    EXPECT_EQ(c.CurrentStateName(), "Hit");
    // Of the 20 frames the first took the transition, so this is about 19/60. Without a restart
    // the next frame brings it to 20/60.
    const float before = c.NormalizedTime();
    c.SetTrigger("Hit");
    Frames(1);
    EXPECT_GT(c.NormalizedTime(), before) << "no restart";
    EXPECT_TRUE(c.GetTrigger("Hit")) << "and the trigger waits";

    auto& again = MakeChest(build(true), "B");
    again.SetTrigger("Hit");
    Frames(20);
    again.SetTrigger("Hit");
    Frames(1);
    // The frame that takes the transition does not advance the state it enters, so the time is
    // exactly 0 and not one frame in.
    EXPECT_EQ(again.NormalizedTime(), 0.0f) << "restarted";
    EXPECT_FALSE(again.GetTrigger("Hit"));
}

TEST_F(StateMachineTest, ExitTimeWaitsForTheClipToReachIt) {
    auto asset = bw::AnimatorBuilder("Chest")
                     .Bool("Calm")
                     .State("Open", LidClip("Open", 2))
                     .State("Idle", LidClip("Idle", 1, 1, true))
                     .State("Rest")
                     .Transition("Open", "Idle")
                     .ExitTime(1.0f)
                     .Transition("Idle", "Rest")
                     .WhenBool("Calm", true)
                     .ExitTime(0.5f)
                     .Build();
    auto& c = MakeChest(asset);
    // At 59/60 the clip is just short of the exit time of 1. Two more frames leave room for
    // rounding, and Idle is then at most a frame or so in, which keeps the lid within the
    // tolerance of 0.05.
    Frames(59);
    EXPECT_EQ(c.CurrentStateName(), "Open");
    Frames(2);
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    EXPECT_NEAR(Child(c, "Lid").Node().LocalPosition().y, 0.0f, 0.05f);

    Frames(36);  // about 0.6 of the loop: past the exit time
    // The loop passed 0.5 while Calm was still false, so that chance is gone. The condition alone
    // is not enough: it must hold when a loop crosses the exit time, and that next happens at 1.5
    // loops. The checks fall at about 1.1 and 1.6.
    c.SetBool("Calm", true);
    Frames(30);  // 1.1 loops: the next crossing is still ahead
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    Frames(30);
    EXPECT_EQ(c.CurrentStateName(), "Rest") << "moves as the next loop passes 0.5";
}

TEST_F(StateMachineTest, CrossFadeBlendsFromTheCurrentPose) {
    auto high = std::make_shared<bw::AnimationClip>("High", 1.0f, true);
    // A single key makes the target pose constant, so whatever changes during the fade comes from
    // the blend alone.
    high->Position("Lid").Key(0.0f, bw::Vec3{0, 4, 0});
    high->Rotation("Lid").Key(0.0f, bw::Vec3{0, 90, 0});
    auto asset = bw::AnimatorBuilder("Chest")
                     .Trigger("Up")
                     .State("Idle")
                     .State("High", high)
                     .Transition("Idle", "High")
                     .OnTrigger("Up")
                     .Fade(0.5f)
                     .Build();
    auto& c = MakeChest(asset);
    Frames(1);
    c.SetTrigger("Up");
    // This frame takes the transition and starts the fade, so the 15 that follow cover 0.25 s of
    // its 0.5 s.
    Frames(1);
    EXPECT_TRUE(c.IsInTransition());
    Frames(15);  // 0.25 s into the fade
    const auto& lid = Child(c, "Lid").Node();
    // Idle has no clip, so the blend starts from the pose the lid already has. Halfway, the height
    // is 2 of 4 and the turn 45 of 90 degrees.
    EXPECT_NEAR(lid.LocalPosition().y, 2.0f, 0.01f);
    EXPECT_NEAR(glm::angle(lid.LocalRotation()), glm::radians(45.0f), 0.01f);
    Frames(15);
    EXPECT_NEAR(lid.LocalPosition().y, 4.0f, 1e-4f);
    EXPECT_FALSE(c.IsInTransition());
}

class PoseTest : public bwtest::AnimationFixture {
  protected:
    // The Open clip changes a position, an active flag and a component field, so a rebind has all
    // three kinds to put back. The lid starts at height 1 instead of its resting 0, which makes
    // the state visible from its first frame. No transition leaves Open.
    std::shared_ptr<bw::AnimatorAsset> Asset() {
        auto open = std::make_shared<bw::AnimationClip>("Open", 1.0f);
        open->Position("Lid").Key(0.0f, bw::Vec3{0, 1, 0}).Key(1.0f, bw::Vec3{0, 3, 0});
        open->Active("Flash").Key(0.0f, true);
        open->Field("", "Tint", "alpha").Key(0.0f, 0.0f);
        return bw::AnimatorBuilder("Chest")
            .Trigger("Open")
            .Bool("Seen")
            .State("Idle")
            .State("Open", open)
            .Transition("Idle", "Open")
            .OnTrigger("Open")
            .Build();
    }
};

TEST_F(PoseTest, RebindPutsBackTheFirstPoseTheDefaultStateAndTheDefaults) {
    auto& c = MakeChest(Asset());
    c.SetTrigger("Open");
    c.SetBool("Seen", true);
    Frames(30);
    // These make sure that there is something to restore; without them the checks after the rebind
    // could pass on an object that never changed.
    ASSERT_EQ(c.CurrentStateName(), "Open");
    ASSERT_TRUE(Child(c, "Flash").ActiveSelf());
    ASSERT_EQ(TintOf(c).alpha, 0.0f);

    // No frame runs before the checks, so the state, the pose and the parameters must all be back
    // when the call returns.
    c.Rebind();
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition(), bw::Vec3(0, 0, 0));
    EXPECT_FALSE(Child(c, "Flash").ActiveSelf());
    EXPECT_EQ(TintOf(c).alpha, 1.0f);
    EXPECT_FALSE(c.GetBool("Seen"));
    // Idle writes to no object, so a position set by hand stays. It also gives the lid a pose
    // other than its first, which the second rebind must not mistake for the one to restore.
    Child(c, "Lid").Node().SetLocalPosition({5, 0, 0});
    Frames(10);
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition(), bw::Vec3(5, 0, 0))
        << "the default state animates nothing";
    c.SetTrigger("Open");
    Frames(10);
    c.Rebind();
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition(), bw::Vec3(0, 0, 0))
        << "still the pose from when it was made";
}

TEST_F(PoseTest, StopPlaybackFreezesButParametersCanStillBeSet) {
    auto& c = MakeChest(Asset());
    c.SetTrigger("Open");
    Frames(20);
    c.StopPlayback();
    EXPECT_FALSE(c.IsPlaying());
    const bw::Vec3 frozen = Child(c, "Lid").Node().LocalPosition();
    const float time = c.NormalizedTime();
    Frames(20);
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition(), frozen);
    EXPECT_EQ(c.NormalizedTime(), time);

    // Play leaves the stopped condition, so the controller has to be stopped again before the
    // frames run. The trigger is set in between, with no frame in which it could fire.
    c.Play("Idle");
    c.SetTrigger("Open");
    c.StopPlayback();
    Frames(5);
    EXPECT_EQ(c.CurrentStateName(), "Idle") << "no transition fires while stopped";
    EXPECT_TRUE(c.GetTrigger("Open"));

    c.Play("Open", 0.5f);
    EXPECT_TRUE(c.IsPlaying());
    Frames(1);
    // The second argument of Play is a normalized start time. At 0.5 the lid is at height 2, and
    // as it rises 2 units a second, the one frame adds 2/60.
    EXPECT_NEAR(Child(c, "Lid").Node().LocalPosition().y, 2.0f + 2.0f / 60, 1e-3f);
}

TEST_F(PoseTest, SwitchingTheObjectOnStartsTheDefaultStateAgain) {
    auto& c = MakeChest(Asset());
    c.SetTrigger("Open");
    Frames(10);
    ASSERT_EQ(c.CurrentStateName(), "Open");
    c.SetTrigger("Open");  // nothing leaves Open, so it waits
    // Switching off clears what was set before it, but not what is set afterwards. That is why the
    // trigger set next survives, and fires on the first frame after the object is on again.
    c.Owner().SetActive(false);
    EXPECT_FALSE(c.GetTrigger("Open")) << "switching off drops waiting triggers";
    c.SetTrigger("Open");  // set while off: kept for when it is on again
    EXPECT_FALSE(c.IsPlaying());
    c.Owner().SetActive(true);
    EXPECT_EQ(c.CurrentStateName(), "Idle");
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Open");

    // Being stopped does not outlast a switch off and on, or a panel stopped while hiding would
    // stay frozen when shown again.
    c.StopPlayback();
    c.Owner().SetActive(false);
    c.Owner().SetActive(true);
    EXPECT_TRUE(c.IsPlaying()) << "a hidden and shown element plays again";
}

// The way a UI element hides itself: fire "Hide", stop the controller 0.2 s later, switch off.
class Hider : public bw::Behaviour {
    BW_COMPONENT(Hider)
  public:
    // The object must have an AnimationController. One without a Hide parameter has nothing to
    // play, so the object goes off at once; otherwise the routine switches it off later.
    void Hide() {
        auto* c = GetComponent<bw::AnimationController>();
        if (!c->HasParameter("Hide")) {
            Owner().SetActive(false);
            return;
        }
        c->SetTrigger("Hide");
        StartRoutine(Deactivate(c));
    }

  private:
    // The routine is suspended during the wait and uses `c` again afterwards, so the controller
    // must still exist by then. The wait matches the 0.2 s of the Hide clip in the test below.
    bw::Routine Deactivate(bw::AnimationController* c) {
        co_await bw::Wait::Seconds(0.2f);
        c->StopPlayback();
        Owner().SetActive(false);
    }
};

TEST_F(PoseTest, AHidingElementStopsAndShowsItsAppearanceAgainWhenShown) {
    auto appear = std::make_shared<bw::AnimationClip>("Appear", 0.5f);
    appear->Scale("").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.5f, bw::Vec3{1, 1, 1});
    auto hide = std::make_shared<bw::AnimationClip>("Hide", 0.2f);
    hide->Scale("").Key(0.0f, bw::Vec3{1, 1, 1}).Key(0.2f, bw::Vec3{0, 0, 0});
    auto asset = bw::AnimatorBuilder("Panel")
                     .Trigger("Hide")
                     .State("Appear", appear)
                     .State("Hide", hide)
                     .AnyTransition("Hide")
                     .OnTrigger("Hide")
                     .Build();
    auto& c = MakeChest(asset, "Panel");
    auto& hider = c.Owner().AddComponent<Hider>();
    Seconds(1.0);
    EXPECT_EQ(c.Node().LocalScale(), bw::Vec3(1, 1, 1));
    hider.Hide();
    // The extra 0.1 s leaves room for the wait to end and the routine to run.
    Seconds(0.3);
    EXPECT_FALSE(c.Owner().ActiveSelf());
    // The trigger costs a frame, so the controller may be stopped just before the clip ends. The
    // scale falls by 1/12 per frame, about 0.083, and the tolerance allows for one such frame.
    EXPECT_NEAR(c.Node().LocalScale().x, 0.0f, 0.15f);

    c.Owner().SetActive(true);
    // Appear is the default state and needs no transition, so all 15 frames advance it: 0.25 s of
    // 0.5 s gives half the scale.
    Frames(15);
    EXPECT_EQ(c.CurrentStateName(), "Appear");
    EXPECT_NEAR(c.Node().LocalScale().x, 0.5f, 0.01f);
}

}  // namespace
