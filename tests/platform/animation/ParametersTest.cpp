// Parameters of an animation controller: stable hashes, lookups by name or hash, and what
// happens when code sets a parameter the controller does not have.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace {

using bw::AnimationController;

// Fixed values: scene data and other programs may store these hashes.
static_assert(AnimationController::Hash("Start") == 182978943);
static_assert(AnimationController::Hash("Jump") == 236909357);
// The hash is a 32-bit value held in a signed int, so one with the top bit set comes out negative:
// 3204239090 becomes -1090728206.
static_assert(AnimationController::Hash("JumpEnd") == -1090728206);

TEST(HashTest, IsFnv1aOfTheUtf8Name) {
    // FNV-1a starts from the offset basis 2166136261, then for each byte does an exclusive or and
    // a multiplication. The empty name has no bytes, so its hash is the basis itself, which is
    // -2128831035 as a signed int. The last name is split into two literals because the letter e
    // would otherwise be read as another digit of the hex escape before it.
    const struct {
        const char* name;
        int hash;
    } cases[] = {
        {"", -2128831035},
        {"Fall", 2063645824},
        {"Finish", -1624641870},
        {"Hide", -519275571},
        {"Open", 1401622761},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         1219707514},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimationController::Hash(c.name), c.hash) << c.name;
    EXPECT_NE(AnimationController::Hash("Move1"), AnimationController::Hash("Move2"));
}

class ParametersTest : public bwtest::AnimationFixture {
  protected:
    // The defaults differ from false and zero where a default is given, so a read that ignored
    // them would show. The order of declaration is the order the listing test expects.
    std::shared_ptr<bw::AnimatorAsset> asset = bw::AnimatorBuilder("Ui")
                                                   .Trigger("Hide")
                                                   .Bool("Shown", true)
                                                   .Float("Speed", 1.5f)
                                                   .Int("Count", 3)
                                                   .State("Idle")
                                                   .Build();
};

TEST_F(ParametersTest, HasParameterByNameOrHashAndListsThemInOrder) {
    auto& c = MakeChest(asset);
    EXPECT_TRUE(c.HasParameter("Hide"));
    EXPECT_TRUE(c.HasParameter(AnimationController::Hash("Hide")));
    EXPECT_FALSE(c.HasParameter("hide")) << "names are case sensitive";
    EXPECT_FALSE(c.HasParameter(12345));

    const auto list = c.Parameters();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Hide");
    EXPECT_EQ(list[0].type, bw::ParameterType::Trigger);
    EXPECT_EQ(list[0].hash, AnimationController::Hash("Hide"));
    EXPECT_EQ(list[3].name, "Count");
    EXPECT_EQ(list[3].type, bw::ParameterType::Int);

    // A controller without an asset answers lookups with nothing found instead of failing.
    auto& bare = scene->CreateObject("Bare").AddComponent<AnimationController>();
    EXPECT_FALSE(bare.HasParameter("Hide"));
    EXPECT_TRUE(bare.Parameters().empty());
}

TEST_F(ParametersTest, StartAtTheirDefaultsAndReadBackByNameOrHash) {
    auto& c = MakeChest(asset);
    EXPECT_FALSE(c.GetTrigger("Hide"));
    EXPECT_TRUE(c.GetBool("Shown"));
    EXPECT_EQ(c.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(c.GetInteger("Count"), 3);

    // Setting by hash and reading by name, or the reverse, shows that both lead to the same
    // parameter. No frame runs in between, so a set value must be readable at once.
    c.SetTrigger(AnimationController::Hash("Hide"));
    c.SetBool("Shown", false);
    c.SetFloat(AnimationController::Hash("Speed"), -2.25f);
    // A float could not hold this number: the nearest one is 123456792.
    c.SetInteger("Count", 123456789);
    EXPECT_TRUE(c.GetTrigger(AnimationController::Hash("Hide")));
    EXPECT_FALSE(c.GetBool(AnimationController::Hash("Shown")));
    EXPECT_EQ(c.GetFloat("Speed"), -2.25f);
    EXPECT_EQ(c.GetInteger("Count"), 123456789) << "ints keep every digit";
    c.ResetTrigger("Hide");
    EXPECT_FALSE(c.GetTrigger("Hide"));
}

TEST_F(ParametersTest, UnknownOrMistypedParametersDoNothingAndAreLoggedOnce) {
    auto& c = MakeChest(asset);
    bw::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        c.SetTrigger("Nope");
        // Only the hash is known here, so the message can show just the number after a #, which is
        // what the count below looks for.
        c.SetBool(AnimationController::Hash("AlsoNope"), true);
    }
    c.SetBool("Hide", true);  // a trigger, not a bool
    c.SetFloat("Count", 2.0f);
    Frames(2);

    // Counts the lines that contain the text, not how often it occurs in them.
    auto count = [&](const std::string& text) {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("\"Nope\""), 1);
    EXPECT_EQ(count("#" + std::to_string(AnimationController::Hash("AlsoNope"))), 1);
    EXPECT_EQ(count("\"Hide\" is of type trigger, not bool"), 1);
    EXPECT_FALSE(c.GetTrigger("Hide"));
    EXPECT_EQ(c.GetInteger("Count"), 3);
    // Reading an unknown float gives zero.
    EXPECT_EQ(c.GetFloat("Nope"), 0.0f);
}

TEST(AnimationTypesTest, ControllerIsCreatedByItsName) {
    bw::ComponentRegistry registry;
    bw::RegisterAnimationTypes(registry);
    const auto component = registry.Create("AnimationController");
    ASSERT_NE(dynamic_cast<AnimationController*>(component.get()), nullptr);
    // The name must lead to the type and the type back to the same name.
    EXPECT_EQ(registry.NameOf(*component), "AnimationController");
}

}  // namespace
