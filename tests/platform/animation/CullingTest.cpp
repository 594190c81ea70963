// Culling: a controller that writes no transforms out of sight keeps its clock, states,
// cross-fades, events and other tracks exactly as one that always writes them, and shows the
// very same pose as soon as it is seen again.

#include <gtest/gtest.h>

#include <set>

#include "platform/core/SceneObject.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

// Stands in for the GPU renderer: each frame it "draws" the objects it is told it sees.
class SeeingRenderer : public bw::FrameRenderer {
  public:
    std::set<bw::SceneObject*> seen;
    void Render(bw::Scene& scene) override {
        const std::uint64_t pass = scene.BeginDrawPass();
        for (bw::SceneObject* object : seen)
            object->MarkSeen(pass);
    }
};

class CullingTest : public bwtest::AnimationFixture {
  protected:
    // Idle bobs, Open and Wobble move the lid and body with cross-fades between them, switch
    // the flash and fade the tint; the clips fire events along the way.
    static std::shared_ptr<bw::AnimatorAsset> Asset() {
        auto idle = std::make_shared<bw::AnimationClip>("Idle", 0.8f, true);
        idle->Position("Lid")
            .Key(0.0f, bw::Vec3{0, 1, 0})
            .Key(0.4f, bw::Vec3{0, 1.5f, 0})
            .Key(0.8f, bw::Vec3{0, 1, 0});
        idle->Scale("Body").Key(0.0f, bw::Vec3{1, 1, 1}).Key(0.8f, bw::Vec3{1.2f, 0.9f, 1.2f});
        idle->AddEvent(0.3f, "PlayKey");
        auto open = std::make_shared<bw::AnimationClip>("Open", 1.0f);
        open->Rotation("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.6f, bw::Vec3{-110, 0, 0});
        open->Position("Body").Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{0, 2, 1});
        open->Active("Flash").Key(0.0f, false).Key(0.5f, true);
        open->Field("", "Tint", "alpha").Key(0.0f, 1.0f).Key(1.0f, 0.25f);
        open->AddEvent(0.2f, "PlayChestOpen").AddEvent(0.9f, "PlayFlash");
        auto wobble = std::make_shared<bw::AnimationClip>("Wobble", 0.5f, true);
        wobble->Rotation("Lid")
            .Key(0.0f, bw::Vec3{0, 0, -15})
            .Key(0.25f, bw::Vec3{0, 0, 15})
            .Key(0.5f, bw::Vec3{0, 0, -15});
        wobble->Position("Lid").Key(0.0f, bw::Vec3{0.5f, 1, 0}).Key(0.5f, bw::Vec3{-0.5f, 1, 0});
        wobble->AddEvent(0.1f, "PlayChestFall");
        return bw::AnimatorBuilder("Cullable")
            .Trigger("Open")
            .Trigger("Wobble")
            .Trigger("Rest")
            .State("Idle", idle)
            .State("Open", open)
            .State("Wobble", wobble)
            .Transition("Idle", "Open")
            .OnTrigger("Open")
            .Fade(0.2f)
            .Transition("Open", "Wobble")
            .ExitTime(1.0f)
            .Fade(0.15f)
            .Transition("Wobble", "Idle")
            .OnTrigger("Rest")
            .Fade(0.3f)
            .AnyTransition("Wobble")
            .OnTrigger("Wobble")
            .Fade(0.1f)
            .Build();
    }

    void SetUp() override {
        AnimationFixture::SetUp();
        const auto asset = Asset();
        always = &MakeChest(asset, "Always");
        culled = &MakeChest(asset, "Culled");
        culled->cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;
    }

    // Frame `frame` of a script that pulls both controllers through every transition.
    void Script(int frame) {
        for (bw::AnimationController* c : {always, culled}) {
            if (frame == 20) c->SetTrigger("Open");
            if (frame == 140) c->SetTrigger("Rest");
            if (frame == 149) c->SetTrigger("Wobble");
            if (frame == 200) c->SetTrigger("Rest");
        }
    }

    // Everything but the transforms is the same on both, frame by frame.
    void ExpectSameState(int frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(culled->CurrentStateName(), always->CurrentStateName());
        EXPECT_EQ(culled->NormalizedTime(), always->NormalizedTime());
        EXPECT_EQ(culled->IsInTransition(), always->IsInTransition());
        EXPECT_EQ(Child(*culled, "Flash").ActiveSelf(), Child(*always, "Flash").ActiveSelf());
        EXPECT_EQ(TintOf(*culled).alpha, TintOf(*always).alpha);
        const auto& a = ReceiverOf(*always).calls;
        const auto& c = ReceiverOf(*culled).calls;
        ASSERT_EQ(c.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(c[i].name, a[i].name);
            EXPECT_EQ(c[i].time, a[i].time) << "events fire on the same frames";
        }
    }

    void ExpectSamePose() {
        for (const char* path : {"Lid", "Body"}) {
            SCOPED_TRACE(path);
            const bw::SceneNode& a = Child(*always, path).Node();
            const bw::SceneNode& c = Child(*culled, path).Node();
            EXPECT_EQ(c.LocalPosition(), a.LocalPosition());
            EXPECT_EQ(c.LocalRotation(), a.LocalRotation());
            EXPECT_EQ(c.LocalScale(), a.LocalScale());
        }
    }

    bw::AnimationController* always = nullptr;
    bw::AnimationController* culled = nullptr;
};

TEST_F(CullingTest, InASceneNobodyDrawsOnlyTheTransformsAreLeftOut) {
    const bw::Vec3 lidAtStart = Child(*culled, "Lid").Node().LocalPosition();
    for (int frame = 0; frame < 260; ++frame) {
        Script(frame);
        Frames(1);
        ExpectSameState(frame);
        if (HasFatalFailure()) return;
        if (frame == 19) {
            // Before the first state change the culled lid has not moved at all.
            EXPECT_EQ(Child(*culled, "Lid").Node().LocalPosition(), lidAtStart);
            EXPECT_NE(Child(*always, "Lid").Node().LocalPosition(), lidAtStart);
        }
    }
    EXPECT_GT(ReceiverOf(*always).calls.size(), 6u) << "the script passes every clip's events";
    EXPECT_TRUE(culled->PoseCulled());
    EXPECT_FALSE(always->PoseCulled());
}

TEST_F(CullingTest, ComingIntoSightShowsThePoseItWouldHaveHad) {
    SeeingRenderer renderer;
    renderer.seen = {&always->Owner()};
    engine.SetRenderer(&renderer);
    // Out of sight through a cross-fade, a transition at exit time and a trigger from any
    // state; into sight part way through each of them, and out again.
    const std::set<int> showAt = {31, 75, 145, 152, 230};
    const std::set<int> hideAt = {40, 100, 147, 180};
    for (int frame = 0; frame < 260; ++frame) {
        if (showAt.count(frame)) renderer.seen.insert(&culled->Owner());
        if (hideAt.count(frame)) renderer.seen.erase(&culled->Owner());
        Script(frame);
        Frames(1);
        ExpectSameState(frame);
        const bool inSight = renderer.seen.count(&culled->Owner()) > 0;
        // Visibility is the last frame's picture: a frame after coming into view it writes.
        const bool wasInSight = inSight && !showAt.count(frame);
        if (wasInSight) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_FALSE(culled->PoseCulled());
            ExpectSamePose();
        }
        if (HasFatalFailure()) return;
    }
    engine.SetRenderer(nullptr);
}

TEST_F(CullingTest, StoppedDisabledOrPausedOutOfSightTheNodesShowThePoseItStoppedIn) {
    for (int frame = 0; frame < 60; ++frame) {
        Script(frame);
        Frames(1);
    }
    ASSERT_TRUE(culled->PoseCulled());
    always->StopPlayback();
    culled->StopPlayback();
    EXPECT_FALSE(culled->PoseCulled());
    ExpectSamePose();
    Frames(10);
    ExpectSamePose();

    always->Play("Wobble");
    culled->Play("Wobble");
    Frames(17);
    always->SetEnabled(false);
    culled->SetEnabled(false);
    ExpectSamePose();

    always->SetEnabled(true);
    culled->SetEnabled(true);
    Frames(23);
    always->Owner().SetPaused(true);
    culled->Owner().SetPaused(true);
    Frames(3);
    EXPECT_TRUE(culled->PoseCulled()) << "paused out of sight it waits";
    SeeingRenderer renderer;
    renderer.seen = {&always->Owner(), &culled->Owner()};
    engine.SetRenderer(&renderer);
    Frames(1);
    EXPECT_FALSE(culled->PoseCulled()) << "paused in sight it shows its pose";
    ExpectSamePose();
    engine.SetRenderer(nullptr);
}

TEST_F(CullingTest, ASceneThatIsAboutToBeDrawnForTheFirstTimeIsNotCulled) {
    // A screenshot run steps without a renderer and attaches one for the frame it keeps.
    for (int frame = 0; frame < 90; ++frame) {
        Script(frame);
        Frames(1);
    }
    ASSERT_TRUE(culled->PoseCulled());
    SeeingRenderer renderer;
    engine.SetRenderer(&renderer);
    Script(90);
    Frames(1);
    EXPECT_FALSE(culled->PoseCulled());
    ExpectSamePose();
    engine.SetRenderer(nullptr);
}

TEST_F(CullingTest, RebindPutsBackTheStartingPoseEvenWhenCulled) {
    const bw::Vec3 lid = Child(*always, "Lid").Node().LocalPosition();
    for (int frame = 0; frame < 70; ++frame) {
        Script(frame);
        Frames(1);
    }
    always->Rebind();
    culled->Rebind();
    ExpectSamePose();
    EXPECT_EQ(Child(*culled, "Lid").Node().LocalPosition(), lid);
}

TEST_F(CullingTest, AControllerWithNothingButItsClockToMoveKeepsTimeAsAFullStepDoes) {
    // A spinning state leads nowhere and fires nothing: out of sight only its clock moves, in
    // a step of its own. Speed, time scale, pauses, switching off and a new state all count.
    auto spin = std::make_shared<bw::AnimationClip>("Spin", 2.4f, true);
    spin->Rotation("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(2.4f, bw::Vec3{0, 360, 0});
    auto once = std::make_shared<bw::AnimationClip>("Once", 0.5f);
    once->Position("Body").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.5f, bw::Vec3{0, 1, 0});
    auto asset = bw::AnimatorBuilder("Spinner").State("Spin", spin).State("Once", once).Build();
    auto& a = MakeChest(asset, "SpinAlways");
    auto& c = MakeChest(asset, "SpinCulled");
    c.cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;
    auto both = [&](auto&& change) {
        change(a);
        change(c);
    };
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 50) both([](bw::AnimationController& x) { x.speed = 1.7f; });
        if (frame == 90) bw::Time::SetTimeScale(0.5f);
        if (frame == 120) both([](bw::AnimationController& x) { x.Owner().SetPaused(true); });
        if (frame == 150) both([](bw::AnimationController& x) { x.Owner().SetPaused(false); });
        if (frame == 180) both([](bw::AnimationController& x) { x.SetEnabled(false); });
        if (frame == 200) both([](bw::AnimationController& x) { x.SetEnabled(true); });
        if (frame == 240) both([](bw::AnimationController& x) { x.Play("Once"); });
        if (frame == 300) both([](bw::AnimationController& x) { x.Play("Spin", 0.25f); });
        if (frame == 330) both([](bw::AnimationController& x) { x.unscaledTime = true; });
        Frames(1);
        ASSERT_EQ(c.CurrentStateName(), a.CurrentStateName()) << "frame " << frame;
        ASSERT_EQ(c.NormalizedTime(), a.NormalizedTime()) << "frame " << frame;
    }
    bw::Time::SetTimeScale(1.0f);
    EXPECT_NE(Child(c, "Lid").Node().LocalRotation(), Child(a, "Lid").Node().LocalRotation())
        << "out of sight the spin wrote nothing";
    SeeingRenderer renderer;
    engine.SetRenderer(&renderer);
    Frames(1);
    EXPECT_EQ(Child(c, "Lid").Node().LocalRotation(), Child(a, "Lid").Node().LocalRotation());
    EXPECT_EQ(Child(c, "Body").Node().LocalPosition(), Child(a, "Body").Node().LocalPosition());
    engine.SetRenderer(nullptr);
}

}  // namespace
