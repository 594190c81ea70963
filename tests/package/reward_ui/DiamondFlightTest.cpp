// Flying diamonds: the pool a flight makes, the scatter ring, glides at different speeds,
// destruction on arrival, abandoned motions, random start delays and where diamonds are put.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondCreatorImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DiamondsFlightImpl.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/reward_ui/RewardUiTestParts.h"

namespace {

using bwtest::rewardui::Clip;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Packages::Scripts::Runtime::RewardUI::DiamondCreatorImpl;
using Packages::Scripts::Runtime::RewardUI::DiamondFlight;
using Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerImpl;
using Packages::Scripts::Runtime::RewardUI::DiamondFlightSound;
using Packages::Scripts::Runtime::RewardUI::DiamondFlightSoundImpl;
using Packages::Scripts::Runtime::RewardUI::DiamondFlightSoundReferenceHolderMono;
using Packages::Scripts::Runtime::RewardUI::DiamondProviderMono;
using Packages::Scripts::Runtime::RewardUI::DiamondsFlightImpl;
using Packages::Scripts::Runtime::RewardUI::FlyingDiamond;

// One physics step per frame.
constexpr float Step = bw::Time::FixedDelta();

// The component pointer is dereferenced unchecked, so the object must carry a UiRect. Positions
// read here are relative to the anchor, the same space in which the glide targets below are given.
bw::Vec2 Anchored(const bw::SceneObject& diamond) {
    return diamond.GetComponent<bw::UiRect>()->AnchoredPosition();
}

// Every test starts from one diamond result label on a screen, with sprite and clips in place
// before the manager is built. A test that wants a missing clip or another sprite has to build its
// own parts, as the death test does.
class DiamondFlightTest : public ::testing::Test {
  protected:
    DiamondFlightTest() {
        ScreenPropertiesImpl().SetIsSound(true);
        // Scale, angle, radius and start delay are random draws. A fixed seed makes them repeat
        // from run to run, so the spread checks further down cannot fail by chance.
        bw::Random::Seed(20240611);
        bw::SceneObject& screen = s.AddScreen("FinalScreen");
        result = &s.AddRect(screen, "DiamondResult", {100, -200}, {400, 150}).Owner();
        // The label sits two levels below the screen with an offset at both, so its own local
        // position differs from its place under the canvas. A diamond that copied the local
        // position would land in the wrong spot.
        label = &s.AddText(*result, "TextDiamondsNumber", "+50", {20, 10}).Owner();
        bw::SceneObject& rewardUi = s.Scene().CreateObject("RewardUI");
        provider = &rewardUi.AddComponent<DiamondProviderMono>();
        provider->diamondSprite = sprite;
        sounds = &rewardUi.AddComponent<DiamondFlightSoundReferenceHolderMono>();
        sounds->crumbled = Clip("Crumbled");
        sounds->fly = Clip("Fly");
        manager = std::make_shared<DiamondFlightManagerImpl>(
            *provider, std::make_shared<DiamondFlightSoundImpl>(*sounds), bwtest::rewardui::UiAudio(s));
    }

    // The cast exposes PoolDiamonds to the tests and gives null if the manager returns some other
    // type. The first test asserts against that; the others dereference the result directly.
    std::shared_ptr<DiamondsFlightImpl> Flight(int count, bw::SceneObject& at) {
        return std::dynamic_pointer_cast<DiamondsFlightImpl>(manager->CreateDiamondFlight(count, at.Node()));
    }
    std::shared_ptr<DiamondsFlightImpl> Flight(int count) { return Flight(count, *label); }

    // The diamond objects under the canvas, in child order.
    std::vector<bw::SceneObject*> DiamondsInScene() const {
        // Looks at direct children of the canvas, switched off or not. A diamond placed deeper or
        // under another root is not found, so the counts below also check the parent.
        std::vector<bw::SceneObject*> found;
        const bw::SceneNode& canvas = s.CanvasObject().Node();
        for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
            bw::SceneObject& child = canvas.Child(i).Owner();
            if (child.Name() == DiamondCreatorImpl::DiamondName) found.push_back(&child);
        }
        return found;
    }

    // The list covers the whole life of the environment and is not reset between flights, so a
    // test with two payouts sees both pairs of sounds.
    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> names;
        for (const auto& start : env.Audio().Starts())
            names.push_back(start.clip);
        return names;
    }

    // Declaration order matters: the environment is built before the scene and outlives it, and
    // the manager, declared last, is destroyed before the scene whose components it was given.
    bwtest::package::PackageTestEnvironment env;
    // Mutable so that the const DiamondsInScene can ask the scene for its canvas.
    mutable bwtest::package::ScreenTestScene s;
    std::shared_ptr<bw::Sprite> sprite = bwtest::rewardui::DiamondSprite();
    // The raw pointers below refer to objects and components that belong to the scene; they own
    // nothing.
    bw::SceneObject* result = nullptr;
    bw::SceneObject* label = nullptr;
    DiamondProviderMono* provider = nullptr;
    DiamondFlightSoundReferenceHolderMono* sounds = nullptr;
    std::shared_ptr<DiamondFlightManagerImpl> manager;
};

TEST_F(DiamondFlightTest, AFlightMakesSwitchedOffDiamondsUnderTheTopUiObjectAtItsStartPoint) {
    auto flight = Flight(5);
    ASSERT_NE(flight, nullptr);
    const std::vector<bw::SceneObject*> inScene = DiamondsInScene();
    ASSERT_EQ(flight->PoolDiamonds().size(), 5u);
    ASSERT_EQ(inScene.size(), 5u);
    // World positions are compared, with a tolerance, because label and diamond reach the same
    // point through different chains of parents.
    const bw::Vec3 start = label->Node().Position();
    for (std::size_t i = 0; i < inScene.size(); ++i) {
        SCOPED_TRACE(i);
        bw::SceneObject& diamond = *inScene[i];
        EXPECT_EQ(flight->PoolDiamonds()[i].Get(), &diamond) << "pool in creation order";
        EXPECT_FALSE(diamond.ActiveSelf());
        EXPECT_EQ(diamond.Layer(), bw::Layers::UIScreen);
        EXPECT_NEAR(diamond.Node().Position().x, start.x, 1e-3f);
        EXPECT_NEAR(diamond.Node().Position().y, start.y, 1e-3f);
        EXPECT_EQ(diamond.Node().LocalScale(), bw::Vectors::One);
        EXPECT_EQ(diamond.Node().Rotation(), (bw::Quat{1, 0, 0, 0}));
        const auto* image = diamond.GetComponent<bw::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, sprite);
        EXPECT_TRUE(image->preserveAspect);
        const auto* flying = diamond.GetComponent<FlyingDiamond>();
        ASSERT_NE(flying, nullptr);
        // These are the bounds for the scale a diamond gets when it is switched on, not a width
        // and height. Until then its scale is one; the scatter test checks the drawn value.
        EXPECT_EQ(flying->startSize, (bw::Vec2{0.7f, 1.0f}));
        EXPECT_FALSE(flying->InMotion());
    }
    EXPECT_TRUE(SoundsPlayed().empty()) << "making a flight is silent";

    // Zero and negative counts still give a usable flight, just with an empty pool. The scene
    // keeps the five diamonds of the first flight, which shows that nothing extra was made.
    for (int none : {0, -3}) {
        auto empty = Flight(none);
        EXPECT_TRUE(empty->PoolDiamonds().empty());
    }
    EXPECT_EQ(DiamondsInScene().size(), 5u);
}

// The sounds belong to the calls, not to the diamonds: one per scatter and one per run, even with
// an empty pool.
TEST_F(DiamondFlightTest, AFlightOfNoDiamondsPlaysItsSoundsAndMovesNothing) {
    auto flight = Flight(0);
    flight->ScatterDiamonds(0.8f, 0.3f, 50, 100, -600);
    flight->RunDiamondsFromPoint({300, 850, 0}, 0.3f, 0.3f, true, -600);
    s.RunFor(1.0, Step);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Crumbled", "Fly"}));
    for (const auto& start : env.Audio().Starts())
        EXPECT_EQ(start.volume, 1.0f);
    EXPECT_TRUE(DiamondsInScene().empty());
}

TEST_F(DiamondFlightTest, AScatterSendsEachDiamondToAWholeDegreeOnTheRingAroundItsStart) {
    auto flight = Flight(40);
    // Speed 1 is needed for the exact checks below: it lands right on the target, while a slower
    // glide may stop up to 5 units away and blur both radius and angle. The second argument is the
    // longest start delay, well inside the 0.5 s run.
    flight->ScatterDiamonds(1.0f, 0.3f, 100, 200, -600);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Crumbled"}));

    // Starts are read before any frame has passed, so nobody has moved yet. Switching on, scale
    // and depth are already done by the call itself and do not wait for the start delay.
    std::vector<bw::Vec2> starts;
    for (const auto& handle : flight->PoolDiamonds()) {
        const bw::SceneObject& diamond = *handle;
        EXPECT_TRUE(diamond.ActiveSelf());
        const bw::Vec3 scale = diamond.Node().LocalScale();
        EXPECT_GE(scale.x, 0.7f);
        EXPECT_LE(scale.x, 1.0f);
        EXPECT_EQ(scale.y, scale.x);
        EXPECT_EQ(scale.z, scale.x);
        EXPECT_EQ(diamond.Node().LocalPosition().z, -600.0f);
        starts.push_back(Anchored(diamond));
    }
    s.RunFor(0.5, Step);

    float nearest = 1e9f;
    float farthest = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        const bw::SceneObject& diamond = *flight->PoolDiamonds()[i];
        const bw::Vec2 offset = Anchored(diamond) - starts[i];
        const float radius = glm::length(offset);
        EXPECT_GE(radius, 100.0f - 0.01f);
        EXPECT_LE(radius, 200.0f + 0.01f);
        nearest = std::min(nearest, radius);
        farthest = std::max(farthest, radius);
        // atan2 gives -180 to 180, so -90 becomes 270 before rounding. At radius 100 the tolerance
        // of 0.01 degrees is about 0.017 units, while neighbouring whole degrees lie about 1.75
        // units apart.
        float degrees = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
        if (degrees < 0) degrees += 360.0f;
        EXPECT_NEAR(degrees, std::round(degrees), 0.01f) << "a whole number of degrees";
        EXPECT_EQ(diamond.Node().LocalPosition().z, -600.0f);
    }
    // With 40 even draws from 100 to 200, the chance that none falls below 130 is 0.7^40, less
    // than one in a million.
    EXPECT_LT(nearest, 130.0f) << "radii are drawn over the whole range";
    EXPECT_GT(farthest, 170.0f);
    // A scatter leaves its diamonds in the scene and in the pool.
    EXPECT_EQ(flight->PoolDiamonds().size(), 40u);
    EXPECT_EQ(DiamondsInScene().size(), 40u);
}

TEST_F(DiamondFlightTest, AGlideCoversItsSpeedAsAFractionOfTheWayEachPhysicsStep) {
    struct Case {
        float speed;
        // Physics steps after the glide began until the diamond arrives (and goes).
        int steps;
    };
    // 400 units away: a fraction 1 (or more) lands at once; halves need 7 steps to come within
    // 5 units (400 / 2^7 = 3.1).
    const std::vector<Case> cases = {{1.0f, 1}, {3.0f, 1}, {0.5f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        auto flight = Flight(1, s.CanvasObject());
        // The handle turns false once its object is destroyed, which is how arrival is detected
        // here. It is copied before the run, because the run empties the pool.
        bw::Ref<bw::SceneObject> diamond = flight->PoolDiamonds()[0];
        const bw::Vec2 start = Anchored(*diamond);
        const bw::Vec3 target{start.x + 400, start.y, 0};
        flight->RunDiamondsFromPoint(target, c.speed, 0.0f, true, 0);
        EXPECT_TRUE(flight->PoolDiamonds().empty()) << "handed over to the diamonds";

        s.Frame(1, Step);  // the delayed start ends and the glide makes its first move
        ASSERT_TRUE(diamond);
        // Speeds above 1 are capped, so 3 lands on the target instead of overshooting to 1200
        // units.
        const float fraction = std::min(c.speed, 1.0f);
        EXPECT_NEAR(Anchored(*diamond).x, start.x + 400 * fraction, 1e-3f);
        // One move is already done, so the loop brings the total to c.steps. At speed 0.5 the
        // distance left goes 200, 100, 50, 25, 12.5, 6.25, 3.125: after six moves it is still
        // outside 5 units, after seven inside. The diamond survives the frame of its last move and
        // is gone after the next one.
        for (int step = 1; step < c.steps; ++step) {
            s.Frame(1, Step);
            ASSERT_TRUE(diamond) << "gone after only " << step << " steps";
        }
        s.Frame(1, Step);
        EXPECT_FALSE(diamond) << "arrived and destroyed after " << c.steps << " steps";
    }
}

// A negative speed counts as zero rather than pushing the diamond away from its target. As the
// distance never shrinks, the motion stays open and the destroy flag has no effect.
TEST_F(DiamondFlightTest, AGlideWithNoSpeedNeverMovesAndNeverArrives) {
    for (float speed : {0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        auto flight = Flight(1, s.CanvasObject());
        bw::Ref<bw::SceneObject> diamond = flight->PoolDiamonds()[0];
        const bw::Vec2 start = Anchored(*diamond);
        flight->RunDiamondsFromPoint({start.x + 400, start.y, 0}, speed, 0.0f, true, 0);
        s.RunFor(2.0, Step);
        ASSERT_TRUE(diamond);
        EXPECT_EQ(Anchored(*diamond), start);
        EXPECT_TRUE(diamond->GetComponent<FlyingDiamond>()->InMotion());
    }
}

TEST_F(DiamondFlightTest, APayoutScattersThenRunsToTheCounterAndTheDiamondsGoOnArrival) {
    for (bool destroyAfter : {true, false}) {
        SCOPED_TRACE(destroyAfter);
        auto flight = Flight(10);
        // A copy of the handles, since a run with destroyAfter empties the pool and the diamonds
        // must still be followed afterwards.
        std::vector<bw::Ref<bw::SceneObject>> diamonds = flight->PoolDiamonds();
        flight->ScatterDiamonds(0.8f, 0.3f, 50, 100, -600);
        // Enough for the longest delay of 0.3 s plus the glide: at speed 0.8 a distance of 100
        // shrinks to 20, then to 4, which is within 5 units.
        s.RunFor(0.5, Step);
        std::vector<float> scales;
        scales.reserve(diamonds.size());
        for (const auto& diamond : diamonds)
            scales.push_back(diamond->Node().LocalScale().x);

        // The z of 123 differs on purpose from the -600 passed to the run, so the depth check
        // below can tell which of the two was used.
        const bw::Vec3 counter{300, 850, 123};
        flight->RunDiamondsFromPoint(counter, 0.3f, 0.3f, destroyAfter, -600);
        EXPECT_EQ(flight->PoolDiamonds().empty(), destroyAfter);
        for (std::size_t i = 0; i < diamonds.size(); ++i) {
            EXPECT_EQ(diamonds[i]->Node().LocalScale().x, scales[i]) << "an active diamond keeps its scale";
        }
        s.RunFor(2.0, Step);
        for (const auto& diamond : diamonds) {
            if (destroyAfter) {
                EXPECT_FALSE(diamond);
            } else {
                ASSERT_TRUE(diamond);
                EXPECT_LE(glm::distance(Anchored(*diamond), bw::Vec2{300, 850}), 5.0f);
                EXPECT_EQ(diamond->Node().LocalPosition().z, -600.0f) << "the target's own z is not used";
            }
        }
        EXPECT_EQ(DiamondsInScene().size(), destroyAfter ? 0u : 10u);
        // Diamonds kept by destroyAfter = false would otherwise stay under the canvas and be
        // counted by a later pass.
        for (const auto& diamond : diamonds) {
            if (diamond) bw::DestroyImmediate(*diamond);
        }
    }
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Crumbled", "Fly", "Crumbled", "Fly"}));
}

TEST_F(DiamondFlightTest, ANewMotionAbandonsTheOldOneWhereItStands) {
    auto flight = Flight(1, s.CanvasObject());
    bw::Ref<bw::SceneObject> diamond = flight->PoolDiamonds()[0];
    FlyingDiamond& flying = *diamond->GetComponent<FlyingDiamond>();
    // Slow enough to be caught under way: from x 0 three moves at 0.05 cover 20, 39 and about 57
    // units, so the check for more than 50 needs at least three.
    flight->RunDiamondsFromPoint({400, 0, 0}, 0.05f, 0.0f, true, 0);
    s.RunFor(0.2, Step);
    const bw::Vec2 halfway = Anchored(*diamond);
    ASSERT_GT(halfway.x, 50.0f);

    // A long delay first: the diamond stands where it was, the old glide no longer pulls it.
    bw::Random::Seed(3);
    // Predicts the delay SetInMotion is about to draw: same seed, same range, then the seed is set
    // again so that the call repeats the draw. It holds as long as the delay is the first random
    // number the call takes.
    const float delay = bw::Random::Range(0.0f, 2.0f);
    bw::Random::Seed(3);
    flying.SetInMotion(2.0f, false, {-300, 200, 0}, 1.0f, 0);
    // Stops two steps before the predicted start, so the diamond must still be waiting; max keeps
    // the duration from going negative for a very short delay.
    s.RunFor(std::max(0.0, static_cast<double>(delay) - 2 * Step), Step);
    EXPECT_EQ(Anchored(*diamond), halfway);
    s.RunFor(1.0, Step);
    ASSERT_TRUE(diamond) << "the abandoned run would have destroyed it on arrival";
    EXPECT_EQ(Anchored(*diamond), (bw::Vec2{-300, 200}));
    EXPECT_FALSE(flying.InMotion());

    // A motion replaced while it still waits for its start never starts.
    flying.SetInMotion(0.3f, true, {0, 0, 0}, 1.0f, 0);
    // Called in the same frame as the motion above. Had that one survived, the diamond would have
    // been destroyed at the origin within the second.
    flying.SetInMotion(0.3f, false, {250, -250, 0}, 1.0f, 0);
    s.RunFor(1.0, Step);
    ASSERT_TRUE(diamond);
    EXPECT_EQ(Anchored(*diamond), (bw::Vec2{250, -250}));
}

TEST_F(DiamondFlightTest, StartDelaysSpreadOverTheGap) {
    auto flight = Flight(30, s.CanvasObject());
    std::vector<bw::Ref<bw::SceneObject>> diamonds = flight->PoolDiamonds();
    const double from = bw::Time::Now();
    flight->RunDiamondsFromPoint({0, 600, 0}, 1.0f, 0.3f, true, 0);
    // -1 marks a diamond that is still there. If one never arrives, its -1 becomes the minimum and
    // the check on *first fails.
    std::vector<double> gone(diamonds.size(), -1);
    while (bw::Time::Now() - from < 1.0) {
        s.Frame(1, Step);
        for (std::size_t i = 0; i < diamonds.size(); ++i) {
            if (!diamonds[i] && gone[i] < 0) gone[i] = bw::Time::Now() - from;
        }
    }
    const auto [first, last] = std::minmax_element(gone.begin(), gone.end());
    EXPECT_GT(*first, 0.0) << "every diamond arrived";
    // A delay of at most 0.3 s, one step to start the glide and one to arrive.
    EXPECT_LE(*last, 0.3 + 2 * Step + 1e-6);
    // Half of the 0.3 s gap. A single delay shared by all thirty would make this difference zero.
    EXPECT_GT(*last - *first, 0.15) << "the arrivals are spread out";
}

// The climb goes on while the parent is a UI element that is itself switched on. The starting
// object is not tested, so a plain or switched-off one is returned as it is.
TEST_F(DiamondFlightTest, DiamondsGoUnderTheTopOfTheUnbrokenChainOfActiveUiNodes) {
    DiamondCreatorImpl creator(sprite);
    bw::SceneObject& canvas = s.CanvasObject();
    // A UI island under an object that is no UI element.
    bw::SceneObject& world = s.Scene().CreateObject("World");
    bw::SceneObject& badge = bw::UiRect::Create(world, "Badge").Owner();
    bw::SceneObject& inner = bw::UiRect::Create(badge, "Inner").Owner();
    bw::SceneObject& plainChild = world.CreateChild("Plain");
    // A switched-off element, and an element below a switched-off one.
    bw::SceneObject& off = s.AddRect(canvas, "Off").Owner();
    off.SetActive(false);
    bw::SceneObject& hidden = s.AddRect(canvas, "Hidden").Owner();
    bw::SceneObject& shown = s.AddRect(hidden, "Shown").Owner();
    bw::SceneObject& leaf = s.AddRect(shown, "Leaf").Owner();
    // Shown keeps its own active flag although its parent is now off. Leaf is still expected to
    // climb to it, so the climb must judge the object's own flag and not its visibility in the
    // hierarchy.
    hidden.SetActive(false);

    struct Case {
        const char* name;
        bw::SceneObject* from;
        bw::SceneObject* expected;
    };
    const std::vector<Case> cases = {
        {"up to the canvas", label, &canvas},           {"the canvas itself", &canvas, &canvas},
        {"stops below a plain object", &inner, &badge}, {"a plain object itself", &plainChild, &plainChild},
        {"a switched-off element itself", &off, &off},  {"stops below a switched-off element", &leaf, &shown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&creator.GetLastParent(c.from->Node()), &c.expected->Node()) << c.name;
    }

    // Creation follows the same rule as GetLastParent: Badge is the top of the island, so the
    // diamond goes there, neither under Inner nor under the canvas.
    bw::SceneObject& made = creator.CreateDiamond(inner.Node());
    EXPECT_EQ(made.Parent(), &badge);
    // The literal pins the name that DiamondsInScene looks for through the constant.
    EXPECT_EQ(made.Name(), "Diamond");
}

using DiamondFlightDeathTest = DiamondFlightTest;

// EXPECT_DEATH runs its statement in a child process, so the test itself carries on afterwards
// with its objects unchanged.
TEST_F(DiamondFlightDeathTest, AMissingClipEndsTheGameNamingTheSound) {
    sounds->fly = nullptr;
    const DiamondFlightSoundImpl noFly(*sounds);
    // The missing clip affects its own lookup alone; the other sound is still found.
    EXPECT_EQ(noFly.GetAudioClip(DiamondFlightSound::Sound::Crumbled), sounds->crumbled);
    EXPECT_DEATH(noFly.GetAudioClip(DiamondFlightSound::Sound::Fly),
                 "\\[error\\] Audio clip with name Fly does not exists");
    sounds->crumbled = nullptr;
    sounds->fly = Clip("Fly");
    // A new lookup is built after the holder has changed, so the result does not depend on whether
    // clips are read at construction or on request.
    const DiamondFlightSoundImpl noCrumbled(*sounds);
    EXPECT_DEATH(noCrumbled.GetAudioClip(DiamondFlightSound::Sound::Crumbled),
                 "\\[error\\] Audio clip with name Crumbled does not exists");
    // A scatter asks for its clip before anything moves.
    auto flight = std::make_shared<DiamondsFlightImpl>(
        3, label->Node(), *std::make_shared<DiamondCreatorImpl>(sprite),
        std::make_shared<DiamondFlightSoundImpl>(*sounds), bwtest::rewardui::UiAudio(s));
    // No frame is run inside the statement, so the end must come from the call itself and not from
    // a later step of the scatter.
    EXPECT_DEATH(flight->ScatterDiamonds(1, 0, 10, 20, 0),
                 "\\[error\\] Audio clip with name Crumbled does not exists");
}

}  // namespace
