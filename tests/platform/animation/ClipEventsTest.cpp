// Clip events: each fires once per pass through its time, in order, on the behaviours of the
// controller's object.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

using Names = std::vector<std::string>;

class ClipEventsTest : public bwtest::AnimationFixture {
  protected:
    // A one-state controller on `clip`, its events delivered to the chest's Receiver.
    bw::AnimationController& Playing(std::shared_ptr<bw::AnimationClip> clip) {
        // No Default call is made: the single state is where playback starts, so the clip runs
        // from the chest's first frame.
        return MakeChest(bw::AnimatorBuilder("Events").State("Play", std::move(clip)).Build());
    }
};

TEST_F(ClipEventsTest, EventsFireOnceAtTheirTimes) {
    auto clip = std::make_shared<bw::AnimationClip>("Open", 1.0f);
    // Added out of time order, while the calls must come sorted by time.
    clip->AddEvent(0.75f, "PlayFlash").AddEvent(0.25f, "PlayKey").AddEvent(0.5f, "PlayChestOpen");
    auto& c = Playing(clip);
    Seconds(3.0);
    const auto& calls = ReceiverOf(c).calls;
    ASSERT_EQ(ReceiverOf(c).Names(), (Names{"PlayKey", "PlayChestOpen", "PlayFlash"}));
    // An event fires in the frame that reaches its time, so the recorded time may be up to one
    // frame off; the 1e-6 absorbs rounding.
    EXPECT_NEAR(calls[0].time, 0.25, Dt + 1e-6);
    EXPECT_NEAR(calls[1].time, 0.5, Dt + 1e-6);
    EXPECT_NEAR(calls[2].time, 0.75, Dt + 1e-6);
}

TEST_F(ClipEventsTest, ALoopingClipFiresItsEventsAgainEachLoop) {
    auto clip = std::make_shared<bw::AnimationClip>("Idle", 1.0f, true);
    clip->AddEvent(0.25f, "PlayKey").AddEvent(0.75f, "PlayFlash");
    auto& c = Playing(clip);
    // In 2.5 s the times passed are 0.25, 0.75, 1.25, 1.75 and 2.25, hence five calls, the last at
    // 2.25.
    Seconds(2.5);
    EXPECT_EQ(ReceiverOf(c).Names(), (Names{"PlayKey", "PlayFlash", "PlayKey", "PlayFlash", "PlayKey"}));
    EXPECT_NEAR(ReceiverOf(c).calls[4].time, 2.25, Dt + 1e-6);
}

TEST_F(ClipEventsTest, AFrameThatJumpsPastSeveralEventsFiresEachOnceInOrder) {
    auto once = std::make_shared<bw::AnimationClip>("Once", 1.0f);
    once->AddEvent(0.5f, "PlayFlash").AddEvent(0.1f, "PlayKey").AddEvent(0.2f, "PlayChestFall");
    auto& c = Playing(once);
    // One step of 0.6 s passes 0.1, 0.2 and 0.5 at once; the next step takes the clip beyond its 1
    // s end.
    engine.Frame(0.6f);
    EXPECT_EQ(ReceiverOf(c).Names(), (Names{"PlayKey", "PlayChestFall", "PlayFlash"}));
    engine.Frame(0.6f);
    engine.Frame(0.6f);
    EXPECT_EQ(ReceiverOf(c).calls.size(), 3u) << "a clip that has ended fires nothing more";

    auto loop = std::make_shared<bw::AnimationClip>("Loop", 1.0f, true);
    loop->AddEvent(0.5f, "PlayShowSmallChest");
    auto& looping = MakeChest(bw::AnimatorBuilder("Loop").State("Play", loop).Build(), "Looping");
    // The new chest starts its clip now, so 2.2 s pass the event at 0.5 and 1.5; a third call
    // would need 2.5.
    engine.Frame(2.2f);
    EXPECT_EQ(ReceiverOf(looping).Names(), (Names{"PlayShowSmallChest", "PlayShowSmallChest"}))
        << "once per pass through its time";
}

TEST_F(ClipEventsTest, AnEventAtTheStartFiresOnEnteringTheState) {
    auto open = std::make_shared<bw::AnimationClip>("Open", 1.0f);
    open->AddEvent(0.0f, "PlayKey").AddEvent(1.0f, "PlayFlash");
    auto asset = bw::AnimatorBuilder("Chest")
                     .Trigger("Open")
                     .State("Idle")
                     .State("Open", open)
                     .Transition("Idle", "Open")
                     .OnTrigger("Open")
                     .Build();
    auto& c = MakeChest(asset);
    Frames(5);
    // Idle has no clip, so nothing can fire until the trigger is set.
    EXPECT_TRUE(ReceiverOf(c).calls.empty());
    c.SetTrigger("Open");
    Frames(1);
    EXPECT_EQ(ReceiverOf(c).Names(), (Names{"PlayKey"}));
    // 70 frames are about 1.17 s, enough to reach the end of the 1 s clip, where the second event
    // lies.
    Frames(70);
    EXPECT_EQ(ReceiverOf(c).Names(), (Names{"PlayKey", "PlayFlash"})) << "an event at the very end fires too";
}

TEST_F(ClipEventsTest, EventsReachEveryBehaviourOfTheObjectAndAMissingReceiverIsLoggedOnce) {
    auto clip = std::make_shared<bw::AnimationClip>("Idle", 0.5f, true);
    clip->AddEvent(0.1f, "PlayKey").AddEvent(0.2f, "NobodyListens");
    auto& c = Playing(clip);
    auto& second = c.Owner().AddComponent<bwtest::Receiver>();
    bw::LogCapture log;
    // In 1.05 s the 0.5 s loop passes "PlayKey" at 0.1 and 0.6, two calls for each receiver. It
    // passes the unheard event at 0.2 and 0.7, yet that may add just one log line.
    Seconds(1.05);
    EXPECT_EQ(ReceiverOf(c).calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 2u);
    int missing = 0;
    for (const auto& line : log.Lines())
        missing += line.text.find("\"NobodyListens\"") != std::string::npos;
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(c.IsPlaying()) << "a missing receiver does not stop the clip";
}

TEST_F(ClipEventsTest, AnEventMayChangeStateOrDestroyTheObject) {
    auto open = std::make_shared<bw::AnimationClip>("Open", 1.0f);
    open->AddEvent(0.2f, "PlayKey").AddEvent(0.4f, "PlayFlash").AddEvent(0.6f, "PlayChestOpen");
    auto rest = std::make_shared<bw::AnimationClip>("Rest", 1.0f);
    rest->Position("Lid").Key(0.0f, bw::Vec3{0, 7, 0});
    // Open is added first and no Default is given, so both chests below start in it.
    auto asset = bw::AnimatorBuilder("Chest").State("Open", open).State("Rest", rest).Build();

    auto& jumper = MakeChest(asset, "Jumper");
    ReceiverOf(jumper).onCall = [&](const std::string& name) {
        if (name == "PlayKey") jumper.Play("Rest");
    };
    // The step would cover the events at 0.2 and 0.4, but the jump made during the first cancels
    // the second.
    engine.Frame(0.5f);
    EXPECT_EQ(ReceiverOf(jumper).Names(), (Names{"PlayKey"})) << "events of the left state stop";
    EXPECT_EQ(jumper.CurrentStateName(), "Rest");
    EXPECT_EQ(Child(jumper, "Lid").Node().LocalPosition().y, 7.0f)
        << "the new state is shown in the same frame";

    auto& doomed = MakeChest(asset, "Doomed");
    // Destruction leaves the reference `doomed` dangling, so the checks after the frame use this
    // handle and the local counter instead.
    bw::Ref<bw::SceneObject> handle(doomed.Owner());
    int calls = 0;
    ReceiverOf(doomed).onCall = [&](const std::string&) {
        ++calls;
        bw::DestroyImmediate(*handle);
    };
    engine.Frame(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    // Further frames have to run cleanly with the chest gone, so the engine must not keep working
    // on its controller.
    Frames(3);
}

}  // namespace
