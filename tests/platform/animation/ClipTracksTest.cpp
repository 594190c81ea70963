// Clip tracks move nodes, switch objects and write component fields, each on the right
// object of the controller's own tree.

#include <gtest/gtest.h>

#include "platform/animation/FieldAccess.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

class ClipTracksTest : public bwtest::AnimationFixture {
  protected:
    // The controller has a single state, so the clip plays from the first frame without a trigger.
    // The caller keeps its own pointer to the clip and can go on editing it.
    bw::AnimationController& Playing(std::shared_ptr<bw::AnimationClip> clip,
                                     const std::string& name = "Chest") {
        return MakeChest(bw::AnimatorBuilder("Tracks").State("Play", std::move(clip)).Build(), name);
    }
};

TEST_F(ClipTracksTest, NodeTracksInterpolateBetweenKeys) {
    auto clip = std::make_shared<bw::AnimationClip>("Open", 1.0f);
    clip->Position("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{0, 2, 4});
    clip->Rotation("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{-90, 0, 0});
    // An empty path means the controller's own object, while "Lid" names a child of it.
    clip->Scale("").Key(0.0f, bw::Vec3{1, 1, 1}).Key(0.5f, bw::Vec3{2, 2, 2}).Key(1.0f, bw::Vec3{1, 1, 1});
    auto& c = Playing(clip);
    Frames(30);  // 0.5 s
    const auto& lid = Child(c, "Lid").Node();
    // Halfway between the keys, y goes from 0 to 2 and gives 1, and z goes from 0 to 4 and gives
    // 2.
    EXPECT_NEAR(lid.LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(lid.LocalPosition().z, 2.0f, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are equal, so this compares the whole
    // rotation with half of -90 degrees.
    EXPECT_NEAR(glm::dot(lid.LocalRotation(), bw::EulerToQuat({-45, 0, 0})), 1.0f, 1e-5f);
    EXPECT_NEAR(c.Node().LocalScale().x, 2.0f, 1e-4f);
    // That makes 75 frames, or 1.25 s, which is past the end of the one-second clip.
    Frames(45);
    EXPECT_EQ(lid.LocalPosition(), bw::Vec3(0, 2, 4)) << "a finished clip holds its last key";
    EXPECT_NEAR(c.Node().LocalScale().y, 1.0f, 1e-6f);
}

TEST_F(ClipTracksTest, ActiveTracksStepAndReachInactiveObjects) {
    auto clip = std::make_shared<bw::AnimationClip>("Flash", 1.0f);
    clip->Active("Flash").Key(0.0f, false).Key(0.5f, true).Key(0.9f, false);
    auto& c = Playing(clip);
    auto& flash = Child(c, "Flash");
    // The checks fall beside the keys, not on them, so rounding of the clock cannot decide the
    // result: 29 frames are 0.483 s, 31 are 0.517 s and 55 are 0.917 s, against keys at 0.5 and
    // 0.9.
    Frames(29);
    EXPECT_FALSE(flash.ActiveSelf());
    Frames(2);
    EXPECT_TRUE(flash.ActiveSelf()) << "no half-way for a flag";
    Frames(24);
    EXPECT_FALSE(flash.ActiveSelf());
}

TEST_F(ClipTracksTest, FieldTracksWriteComponentFieldsByTypeNameAndPath) {
    auto clip = std::make_shared<bw::AnimationClip>("Swell", 1.0f);
    // A field track names the object's path, the component type and the path of the field inside
    // it. Tracks for anything but a plain number also state the value kind.
    clip->Field("Body", "SkinnedMesh", "blendShapeWeights[0]").Key(0.0f, 0.0f).Key(1.0f, 100.0f);
    clip->Field("", "Tint", "color", bw::ValueKind::Color)
        .Key(0.0f, bw::Color(1, 1, 1, 1))
        .Key(1.0f, bw::Color(1, 0, 0, 0));
    clip->Field("", "Tint", "glows[1].strength").Key(0.0f, 0.0f).Key(1.0f, 8.0f);
    clip->Field("", "Tint", "level", bw::ValueKind::Int).Key(0.0f, 1).Key(0.4f, 5);
    clip->Field("", "Tint", "lit", bw::ValueKind::Bool).Key(0.0f, false).Key(0.6f, true);
    clip->Field("", "Tint", "offset", bw::ValueKind::Vec2)
        .Key(0.0f, bw::Vec2{0, 0})
        .Key(1.0f, bw::Vec2{10, -10});
    auto& c = Playing(clip);
    Frames(30);
    const auto& skin = *Child(c, "Body").GetComponent<bw::SkinnedMesh>();
    EXPECT_NEAR(skin.GetBlendShapeWeight(0), 50.0f, 1e-3f);
    EXPECT_NEAR(skin.RenderPositions()[1].x, 2.0f, 1e-3f) << "the deformed mesh follows the weight";
    // Held by reference, so the check after the later frames reads the live component.
    const bwtest::Tint& tint = TintOf(c);
    EXPECT_NEAR(tint.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.glows[1].strength, 4.0f, 1e-3f);
    EXPECT_EQ(tint.glows[0].strength, 0.0f) << "only the item the path names";
    // At 0.5 s the key at 0.4 s has been passed. Blending from 1 to 5 would have shown values in
    // between before that key.
    EXPECT_EQ(tint.level, 5) << "ints hold each key until the next";
    EXPECT_FALSE(tint.lit);
    EXPECT_NEAR(tint.offset.x, 5.0f, 1e-3f);
    // Frame 40 is 0.667 s, beyond the key at 0.6 s that turns the flag on.
    Frames(10);
    EXPECT_TRUE(tint.lit);
}

TEST_F(ClipTracksTest, MissingTargetsAreLoggedOnceAndTheOtherTracksStillPlay) {
    // The clip loops, so two seconds take it through its start again; a message repeated per frame
    // or per loop would push the count above four.
    auto clip = std::make_shared<bw::AnimationClip>("Broken", 1.0f, true);
    clip->Position("NoSuchChild").Key(0.0f, bw::Vec3{1, 1, 1});
    clip->Field("", "NoSuchComponent", "color").Key(0.0f, 1.0f);
    clip->Field("", "Tint", "noSuchField").Key(0.0f, 1.0f);
    clip->Field("", "Tint", "label").Key(0.0f, 1.0f);  // a string cannot be animated
    clip->Position("Lid").Key(0.0f, bw::Vec3{0, 3, 0});
    // Capturing starts before the controller exists, so messages are counted whether they come at
    // setup or during play.
    bw::LogCapture log;
    auto& c = Playing(clip);
    Seconds(2.0);
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition().y, 3.0f);
    int missing = 0;
    // Each matching line adds 1, and the four unusable tracks should give one line each. The "Lid"
    // track is the fifth and must not be reported.
    for (const auto& line : log.Lines())
        missing += line.text.find("which is missing") != std::string::npos;
    EXPECT_EQ(missing, 4);
}

TEST_F(ClipTracksTest, AChildMadeAfterTheControllerIsFoundWhenTheClipPlays) {
    auto clip = std::make_shared<bw::AnimationClip>("Late", 1.0f);
    clip->Position("Late/Part").Key(0.0f, bw::Vec3{0, 9, 0});
    auto& c = Playing(clip);
    // The nested child appears after the controller is set up but before the first frame, so the
    // path can only be resolved once play begins.
    auto& part = c.Owner().CreateChild("Late").CreateChild("Part");
    Frames(1);
    EXPECT_EQ(part.Node().LocalPosition().y, 9.0f);
}

TEST_F(ClipTracksTest, CopiesOfATemplateAnimateTheirOwnTrees) {
    auto open = std::make_shared<bw::AnimationClip>("Open", 1.0f);
    open->Position("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{0, 1, 0});
    // Both copies share this asset, so the current state and the trigger have to live in each
    // controller. Idle has no clip and leaves the lid where it is.
    auto asset = bw::AnimatorBuilder("Chest")
                     .Trigger("Open")
                     .State("Idle")
                     .State("Open", open)
                     .Transition("Idle", "Open")
                     .OnTrigger("Open")
                     .Build();
    bw::Template chest("Chest");
    chest.Root().CreateChild("Lid");
    chest.Root().AddComponent<bw::AnimationController>().controller = asset;

    auto& first = bw::Instantiate(chest);
    auto& second = bw::Instantiate(chest);
    first.GetComponent<bw::AnimationController>()->SetTrigger("Open");
    // One of the 31 frames passes before Open's clock moves; the other 30 make 0.5 s and lift the
    // lid to 0.5. The tolerance is far smaller than one frame's movement of about 0.017.
    Frames(31);
    EXPECT_NEAR(first.Node().Find("Lid")->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(second.Node().Find("Lid")->LocalPosition().y, 0.0f);
    EXPECT_EQ(chest.Root().Node().Find("Lid")->LocalPosition().y, 0.0f) << "the template itself never moves";
    EXPECT_EQ(second.GetComponent<bw::AnimationController>()->CurrentStateName(), "Idle");
}

TEST_F(ClipTracksTest, EditingAPlayingClipOrControllerTakesEffect) {
    auto clip = std::make_shared<bw::AnimationClip>("Idle", 1.0f, true);
    clip->Position("Lid").Key(0.0f, bw::Vec3{0, 1, 0});
    auto asset = bw::AnimatorBuilder("Chest").Trigger("Go").State("Idle", clip).Build();
    auto& c = Playing(clip);
    // Replaces the controller asset made by Playing with one the test holds, so that states and
    // transitions can be added to it further down.
    c.SetController(asset);
    // Lets the clip play first, so the tracks below are added to a clip already in use.
    Frames(3);
    // The tracks alternate between the two items and several write the same field, where the last
    // one added wins. For item 1 that is i = 19, which writes 3 + 19 = 22.
    for (int i = 0; i < 20; ++i)
        clip->Field("", "Tint", "glows[" + std::to_string(i % 2) + "].strength")
            .Key(0.0f, 3.0f + static_cast<float>(i));
    clip->Scale("Lid").Key(0.0f, bw::Vec3{2, 2, 2});
    Frames(1);
    EXPECT_EQ(Child(c, "Lid").Node().LocalScale(), bw::Vec3(2, 2, 2));
    EXPECT_EQ(TintOf(c).glows[1].strength, 22.0f);

    auto up = std::make_shared<bw::AnimationClip>("Up", 1.0f);
    up->Position("Lid").Key(0.0f, bw::Vec3{0, 5, 0});
    asset->AddState({"Up", up, 1.0f, {}});
    // The transition sets no fade, so one frame after the trigger the new state is current and its
    // lid height of 5 replaces Idle's 1.
    asset->AddTransition("Idle", {"Up", {{"Go", bw::ConditionMode::If, 0}}});
    c.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(c.CurrentStateName(), "Up");
    EXPECT_EQ(Child(c, "Lid").Node().LocalPosition().y, 5.0f);
}

// A path is found only if it ends at a value that can be animated. List items need a numeric index
// within the list, and a whole item, a string or a malformed path gives no value.
TEST(FieldAccessTest, ReadsAndWritesByPathWithoutResizingLists) {
    bwtest::Tint tint;
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"alpha", true},
        {"glows[0].color", true},
        {"glows[2].strength", false},
        {"glows.strength", false},
        {"glows[1]", false},
        {"alpha[0]", false},
        {"alpha.x", false},
        {"", false},
        {"glows[x].color", false},
        {"glows[1].", false},
        {"label", false},
        {"missing", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bw::FieldAccess::Read(tint, c.path).has_value(), c.found) << c.path;
    }
    EXPECT_TRUE(bw::FieldAccess::Write(tint, "glows[0].color", bw::Vec4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(tint.glows[0].color, bw::Color(0.1f, 0.2f, 0.3f, 0.4f));
    // A write past the end must fail and leave the list at two items instead of growing it to fit.
    EXPECT_FALSE(bw::FieldAccess::Write(tint, "glows[5].strength", bw::Vec4{1, 0, 0, 0}));
    EXPECT_EQ(tint.glows.size(), 2u);
    const auto level = bw::FieldAccess::Read(tint, "level");
    // Stops the test here when nothing was read, because the next check dereferences the optional.
    ASSERT_TRUE(level);
    EXPECT_EQ(level->kind, bw::ValueKind::Int);
}

}  // namespace
