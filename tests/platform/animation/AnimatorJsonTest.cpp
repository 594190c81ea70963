// Controllers as data: a JSON round trip keeps everything, the loaded controller plays the
// same, and bad data is refused with a message that says what is wrong.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorFormatError.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

// Mixes scale, rotation, position, active and field tracks, events, looping and one-shot clips,
// and a state without a clip. The tests below count and index its parts, so reordering or adding
// calls here means changing them too.
std::shared_ptr<bw::AnimatorAsset> ChestAsset() {
    auto appear = std::make_shared<bw::AnimationClip>("Appear", 0.5f);
    appear->Scale("").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.5f, bw::Vec3{1, 1, 1});
    appear->AddEvent(0.1f, "PlayShowSmallChest");
    auto idle = std::make_shared<bw::AnimationClip>("Idle", 2.0f, true);
    idle->Rotation("Lid")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(1.0f, bw::Vec3{0, 0, 5})
        .Key(2.0f, bw::Vec3{0, 0, 0});
    // The clip's speed is separate from the state's 0.8 below; two different values show it if a
    // round trip mixes them up.
    idle->SetSpeed(1.5f);
    auto open = std::make_shared<bw::AnimationClip>("Open", 1.2f);
    open->Position("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.6f, bw::Vec3{0, 1.5f, -0.5f});
    open->Active("Flash").Key(0.0f, false).Key(0.9f, true);
    open->Field("", "Tint", "color", bw::ValueKind::Color)
        .Key(0.0f, bw::Color::White())
        .Key(1.2f, bw::Color(1, 0.8f, 0.1f, 1));
    open->Field("", "Tint", "level", bw::ValueKind::Int).Key(0.0f, 0).Key(0.5f, 2);
    open->Field("Body", "SkinnedMesh", "blendShapeWeights[0]").Key(0.0f, 0.0f).Key(1.2f, 100.0f);
    open->AddEvent(0.3f, "PlayKey")
        .AddEvent(0.6f, "PlayChestFall")
        .AddEvent(0.8f, "PlayChestOpen")
        .AddEvent(0.9f, "PlayFlash");
    // ExitTime, Fade, OnTrigger, When and Offset apply to the transition named before them. With
    // the defaults, Stage 2 is not above 5 and Wobble 0.25 is not below -1, so the Idle
    // self-transition and the any-state transition stay closed, and playback runs Appear, Idle,
    // Open, Opened.
    return bw::AnimatorBuilder("Chest")
        .Trigger("Open")
        .Trigger("Move1")
        .Bool("Ready", true)
        .Float("Wobble", 0.25f)
        .Int("Stage", 2)
        .State("Appear", appear)
        .State("Idle", idle, 0.8f)
        .State("Open", open)
        .State("Opened")
        .Default("Appear")
        .Transition("Appear", "Idle")
        .ExitTime(1.0f)
        .Fade(0.1f)
        .Transition("Idle", "Open")
        .OnTrigger("Open")
        .WhenBool("Ready", true)
        .Transition("Idle", "Idle")
        .When("Stage", bw::ConditionMode::Greater, 5)
        .Offset(0.5f)
        .Transition("Open", "Opened")
        .ExitTime(1.0f)
        .AnyTransition("Appear", true)
        .When("Wobble", bw::ConditionMode::Less, -1.0f)
        .Build();
}

using AnimatorJsonTest = bwtest::AnimationFixture;

TEST_F(AnimatorJsonTest, RoundTripKeepsEverything) {
    const auto original = ChestAsset();
    const nlohmann::json saved = original->ToJson();
    const auto loaded = bw::AnimatorAsset::FromJson(saved);
    // Equal JSON alone would not reveal something ToJson leaves out both times; the checks on the
    // loaded object further down cover that against the numbers in ChestAsset.
    EXPECT_EQ(loaded->ToJson(), saved);
    EXPECT_EQ(bw::AnimatorAsset::FromJsonText(original->ToJsonText())->ToJson(), saved);

    EXPECT_EQ(loaded->Name(), "Chest");
    EXPECT_EQ(loaded->DefaultState(), "Appear");
    ASSERT_EQ(loaded->Parameters().size(), 5u);
    // Stage is an Int parameter, yet its default is compared as a float; 2 is exact in both.
    EXPECT_EQ(loaded->FindParameter("Stage")->defaultValue, 2.0f);
    const bw::AnimatorState* idle = loaded->FindState("Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->speed, 0.8f);
    EXPECT_EQ(idle->clip->Speed(), 1.5f);
    EXPECT_TRUE(idle->clip->Looping());
    // A state without a clip has to come back with a null clip, not an empty one.
    EXPECT_EQ(loaded->FindState("Opened")->clip, nullptr);
    EXPECT_EQ(loaded->FindState("Open")->clip->Events().size(), 4u);
    EXPECT_EQ(loaded->AnyStateTransitions().size(), 1u);
    EXPECT_TRUE(loaded->AnyStateTransitions()[0].canTransitionToSelf);
    EXPECT_TRUE(loaded->Problems().empty());
}

TEST_F(AnimatorJsonTest, ALoadedControllerPlaysLikeTheOriginal) {
    auto& a = MakeChest(ChestAsset(), "A");
    auto& b = MakeChest(bw::AnimatorAsset::FromJsonText(ChestAsset()->ToJsonText()), "B");
    // At 60 frames a second Appear's 0.5 s takes 30 frames, which leaves 30 more for the fade into
    // Idle before the trigger comes. Open lasts 1.2 s, or 72 frames, so Opened is reached well
    // before frame 200.
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 60) {
            a.SetTrigger("Open");
            b.SetTrigger("Open");
        }
        Frames(1);
        // ASSERT stops at the first frame that differs and prints its number, where the cause is
        // easiest to find.
        ASSERT_EQ(a.CurrentStateName(), b.CurrentStateName()) << frame;
        ASSERT_EQ(Child(a, "Lid").Node().LocalPosition(), Child(b, "Lid").Node().LocalPosition()) << frame;
        ASSERT_EQ(Child(a, "Lid").Node().LocalRotation(), Child(b, "Lid").Node().LocalRotation()) << frame;
        ASSERT_EQ(TintOf(a).color, TintOf(b).color) << frame;
    }
    EXPECT_EQ(a.CurrentStateName(), "Opened");
    EXPECT_EQ(ReceiverOf(a).Names(), ReceiverOf(b).Names());
    // One event from Appear and four from Open.
    EXPECT_EQ(ReceiverOf(a).Names().size(), 5u);
    // Opened has no clip, so the lit Flash and level 2 are what Open wrote at 0.9 s and 0.5 s, and
    // they must outlast it.
    EXPECT_TRUE(Child(b, "Flash").ActiveSelf());
    EXPECT_EQ(TintOf(b).level, 2);
}

TEST(AnimatorJsonErrorsTest, BadDataIsRefusedWithAClearMessage) {
    const nlohmann::json good = ChestAsset()->ToJson();
    struct Case {
        const char* label;
        std::function<void(nlohmann::json&)> spoil;
        const char* message;
    };
    // Indices follow the build order in ChestAsset: states 0 and 1 are Appear and Idle, Idle's
    // first transition goes to Open with the trigger as its first condition, and track 2 of clip 2
    // is Open's colour track.
    const Case cases[] = {
        {"unknown clip", [](auto& j) { j["states"][0]["clip"] = "Nope"; }, "unknown clip \"Nope\""},
        {"missing state", [](auto& j) { j["states"][0]["transitions"][0]["to"] = "Nowhere"; },
         "\"Nowhere\" does not exist"},
        {"missing parameter",
         [](auto& j) { j["states"][1]["transitions"][0]["conditions"][0]["parameter"] = "Gone"; },
         "parameter \"Gone\" does not exist"},
        {"trigger compared",
         [](auto& j) { j["states"][1]["transitions"][0]["conditions"][0]["mode"] = "greater"; },
         "does not fit trigger"},
        {"unknown mode", [](auto& j) { j["states"][1]["transitions"][0]["conditions"][0]["mode"] = "maybe"; },
         "unknown condition mode \"maybe\""},
        {"unknown type", [](auto& j) { j["parameters"][0]["type"] = "vector"; },
         "unknown parameter type \"vector\""},
        {"unknown property", [](auto& j) { j["clips"][0]["tracks"][0]["property"] = "colour"; },
         "unknown track property \"colour\""},
        {"short key",
         [](auto& j) {
             // Track 0 of clip 0 is Appear's scale, so a key needs a time and three numbers; this
             // one has a time and one.
             j["clips"][0]["tracks"][0]["keys"][0] = nlohmann::json::array({0.0, 1.0});
         },
         "each key is [time, 3 value(s)]"},
        {"duplicate state", [](auto& j) { j["states"][1]["name"] = "Appear"; },
         "two states are named \"Appear\""},
        {"wrong value type", [](auto& j) { j["states"][0]["speed"] = "fast"; }, "Animator Chest"},
        {"default state", [](auto& j) { j["defaultState"] = "Later"; },
         "default state \"Later\" does not exist"},
        {"field without component", [](auto& j) { j["clips"][2]["tracks"][2].erase("component"); },
         "needs \"component\" and \"field\""},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so each one carries a single defect.
        nlohmann::json data = good;
        c.spoil(data);
        // Another exception type is not caught here and fails the test, so a wrongly typed value,
        // such as the speed "fast", has to arrive as AnimatorFormatError with the animator's name
        // in its text.
        try {
            bw::AnimatorAsset::FromJson(data);
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const bw::AnimatorFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.label << ": " << error.what();
        }
    }
    // The first text breaks off and is not JSON; the second is valid JSON, but an array where an
    // object belongs.
    EXPECT_THROW(bw::AnimatorAsset::FromJsonText("{\"name\": "), bw::AnimatorFormatError);
    EXPECT_THROW(bw::AnimatorAsset::FromJsonText("[1, 2]"), bw::AnimatorFormatError);
}

// Names that no state or parameter bears give invalid_argument, whether used as target, source or
// trigger; a condition with no transition before it gives logic_error. As invalid_argument derives
// from logic_error, that last check would accept either.
TEST(AnimatorBuilderTest, RefusesControllersThatCannotWork) {
    EXPECT_THROW(bw::AnimatorBuilder("A").State("Idle").Transition("Idle", "Open").Build(),
                 std::invalid_argument);
    EXPECT_THROW(bw::AnimatorBuilder("A").State("Idle").Transition("Open", "Idle").Build(),
                 std::invalid_argument);
    EXPECT_THROW(bw::AnimatorBuilder("A").State("Idle").Transition("Idle", "Idle").OnTrigger("Go").Build(),
                 std::invalid_argument);
    EXPECT_THROW(bw::AnimatorBuilder("A").Trigger("Go").OnTrigger("Go").State("Idle").Build(),
                 std::logic_error);
    // The same pieces in a working order pass, which ties the refusals above to their defects.
    EXPECT_NO_THROW(bw::AnimatorBuilder("A")
                        .Trigger("Go")
                        .State("Idle")
                        .Transition("Idle", "Idle")
                        .OnTrigger("Go")
                        .Build());
}

}  // namespace
