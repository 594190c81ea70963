// The chest box screen as the composition root builds it: the advert button that waits for an
// advert, opening for free and for an advert, the chest's sounds, the prize model placed in
// the chest 1.15 s after the opening, and the pick-up that pays the prize out once.

#include <gtest/gtest.h>

#include <cmath>

#include "package/chest_box/ChestBoxAnimator.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "tests/package/chest_box/ChestBoxTestScene.h"

namespace {

using namespace chestboxtest;
using Store::ShopWrapper;

// Used as the tolerance for timings: a moment that falls between two frames is noticed up to one
// frame late.
constexpr double FrameSeconds = 1.0 / 60.0;

// Gives the angle of the turn that leads from one rotation to the other. A quaternion and its
// negative stand for the same rotation, hence the absolute value. The cap at 1 keeps rounding from
// pushing acos outside its range, where it would return NaN. A dot product of 1 gives 0 degrees,
// and 0.5 gives 2 * 60 = 120.
float AngleDegrees(bw::Quat a, bw::Quat b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

// The framework creates a new fixture for each test, so every test starts with its own scene. The
// screen itself is not built yet, which leaves room to change adverts, purchases or settings
// before calling Build.
class ChestBoxScreenTest : public ::testing::Test {
  protected:
    // Steps frame by frame until the prize model is in the chest (at most `limit` seconds);
    // returns the seconds from `since`.
    double WaitForPrize(double since, double limit = 3.0) {
        // The limit counts from `since`, not from this call. If no model ever appears the loop
        // ends and the returned time is about the limit, so the caller's comparison fails instead
        // of the test hanging.
        while (c.PrizeModels().empty() && bw::Time::Now() - since < limit)
            c.Frame();
        return bw::Time::Now() - since;
    }
    // Opens the chest for free and waits until its prize is shown.
    void OpenForFreeAndReveal() {
        c.Tap(*c.freeOpen);
        // Long enough to pass the 1.15 s delay with about a third of a second to spare.
        c.RunFor(1.5);
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_EQ(c.PrizeModels().size(), 1u);
    }

    ChestBoxScene c;
};

TEST_F(ChestBoxScreenTest, TheScreenStartsClosedWithTheUnownedPrizeChosen) {
    CB::ChestBoxImpl& box = c.Build();
    c.Frame();
    // The settings list the hat before the sword and neither is owned, so the hat is the choice.
    EXPECT_EQ(box.Prize(), c.catalogue.Find(HatId));
    EXPECT_EQ(c.ActiveLayout(), c.presetChestBox);
    EXPECT_TRUE(c.presetChestBox->ActiveSelf());
    EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(c.PrizeModels().empty());
    // The button properties follow the holder's objects.
    EXPECT_EQ(box.ButtonAdsOpen(), c.adsOpen);
    EXPECT_EQ(box.ButtonFreeOpen(), c.freeOpen);
    EXPECT_EQ(box.ButtonNoThanks(), c.noThanks);
    EXPECT_EQ(box.ButtonPickUp(), c.pickUp);
    EXPECT_EQ(box.ChestObject(), c.chestObject);
    EXPECT_EQ(box.ScreenPresetOpenForFree(), c.presetOpenForFree);
    EXPECT_NE(box.Background(), nullptr);
    EXPECT_NE(box.PanelTitle(), nullptr);
}

TEST_F(ChestBoxScreenTest, TheAdvertButtonWaitsDisabledWithItsLoadingPictureUntilAnAdvertIsReady) {
    c.Build();
    c.Frame();
    EXPECT_FALSE(c.adsOpen->interactable);
    EXPECT_TRUE(c.adsLoadImage->ActiveInHierarchy());
    EXPECT_EQ(c.ads->SubscriberCount(), 1u);

    // Goes through the pointer input, so it shows that a disabled button really swallows the tap.
    c.Tap(*c.adsOpen);
    EXPECT_EQ(c.ads->shownCount, 0) << "no advert can be asked for";
    EXPECT_EQ(c.animator->CurrentStateName(), "Idle");

    // The provider notifies its subscribers during this call, so the button can be checked without
    // stepping a frame.
    c.ads->SetRewardLoaded(true);
    EXPECT_TRUE(c.adsOpen->interactable);
    EXPECT_FALSE(c.adsLoadImage->ActiveSelf());
    EXPECT_EQ(c.ads->SubscriberCount(), 0u) << "it stops listening once enabled";

    // Adverts coming and going later leave it alone.
    c.ads->SetRewardLoaded(false);
    c.ads->SetRewardLoaded(true);
    EXPECT_TRUE(c.adsOpen->interactable);
    c.Tap(*c.adsOpen);
    // One show in total: the tap made while the button was disabled left no request waiting.
    EXPECT_EQ(c.ads->shownCount, 1);
}

TEST_F(ChestBoxScreenTest, WithAnAdvertAlreadyReadyTheButtonIsEnabledAtOnce) {
    // Set before Build, so the button finds the advert ready at construction and has no need to
    // subscribe.
    c.ads->SetRewardLoaded(true);
    c.Build();
    EXPECT_TRUE(c.adsOpen->interactable);
    EXPECT_FALSE(c.adsLoadImage->ActiveSelf());
    EXPECT_EQ(c.ads->SubscriberCount(), 0u);
}

TEST_F(ChestBoxScreenTest, TheAdvertButtonStillComesAliveWhenTheAdvertArrivesAfterTheScreenObjectIsGone) {
    c.Build();
    // Destroys the screen's logic while its scene objects stay. The subscription is not tied to
    // the lifetime of the box, so it can still enable the button.
    c.box.reset();
    c.ads->SetRewardLoaded(true);
    EXPECT_TRUE(c.adsOpen->interactable);
    EXPECT_FALSE(c.adsLoadImage->ActiveSelf());
    EXPECT_EQ(c.ads->SubscriberCount(), 0u);

    // And a button whose scene went first is left alone.
    ChestBoxScene other;
    other.Build();
    other.box.reset();
    // Here the button goes too, with the subscription still in place. The advert that follows must
    // neither touch the destroyed button nor leave the subscription behind, and the count is
    // checked because other.adsOpen no longer points to a live object.
    other.s.Scene().DestroyImmediate(*other.screen);
    other.ads->SetRewardLoaded(true);
    EXPECT_EQ(other.ads->SubscriberCount(), 0u);
}

TEST_F(ChestBoxScreenTest, OpenedWithAnAdvertTheChestOpensOnlyAfterTheRewardAndReportsThePrizeModel) {
    c.ads->SetRewardLoaded(true);
    c.Build();
    c.Frame();
    c.Tap(*c.adsOpen);
    EXPECT_EQ(c.ads->shownCount, 1);

    // While the advert plays nothing opens.
    c.RunFor(2.0);
    EXPECT_TRUE(c.analytics->events.empty());
    EXPECT_EQ(c.ActiveLayout(), c.presetChestBox);
    EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(c.PrizeModels().empty());

    // The delay is measured from the reward and not from the tap, which lies more than two seconds
    // back.
    const double rewarded = bw::Time::Now();
    c.ads->CompleteReward();
    EXPECT_EQ(c.analytics->events, std::vector<std::string>{"ChestBoxOpened:HatModel"});
    EXPECT_EQ(c.ActiveLayout(), c.presetOpenClicked);
    EXPECT_TRUE(c.presetOpenClicked->ActiveSelf());
    EXPECT_FALSE(c.presetChestBox->ActiveSelf());
    // The layout and the report change within the reward call, but the animator is checked after a
    // frame has been stepped.
    c.Frame();
    EXPECT_EQ(c.animator->CurrentStateName(), "Open");
    EXPECT_NEAR(WaitForPrize(rewarded), CB::ChestViewImpl::PrizeDelay, FrameSeconds + 1e-6);
    ASSERT_EQ(c.PrizeModels().size(), 1u);
    EXPECT_EQ(c.PrizeModels()[0]->Name(), "HatModel");
}

TEST_F(ChestBoxScreenTest, ASkippedAdvertOpensNothingAndThePlayerMayTryAgain) {
    c.ads->SetRewardLoaded(true);
    c.Build();
    c.Frame();
    c.Tap(*c.adsOpen);
    c.ads->SkipReward();
    c.RunFor(2.0);
    EXPECT_TRUE(c.analytics->events.empty());
    EXPECT_EQ(c.ActiveLayout(), c.presetChestBox);
    EXPECT_TRUE(c.PrizeModels().empty());

    c.Tap(*c.adsOpen);
    EXPECT_EQ(c.ads->shownCount, 2);
    c.ads->CompleteReward();
    // Exactly one report: the skipped advert added none, and the second one opened the chest as a
    // first would.
    EXPECT_EQ(c.analytics->events, std::vector<std::string>{"ChestBoxOpened:HatModel"});
}

TEST_F(ChestBoxScreenTest, OpenedForFreeItOpensAtOnceWithoutAnAdvertOrAReport) {
    c.Build();
    c.Frame();
    c.Tap(*c.freeOpen);
    const double opened = bw::Time::Now();
    EXPECT_EQ(c.ActiveLayout(), c.presetOpenClicked);
    EXPECT_EQ(c.ads->shownCount, 0);
    c.Frame();
    EXPECT_EQ(c.animator->CurrentStateName(), "Open");
    EXPECT_NEAR(WaitForPrize(opened), CB::ChestViewImpl::PrizeDelay, FrameSeconds + 1e-6);
    // Opening for free is not reported; in these tests the ChestBoxOpened event comes with an
    // advert's reward.
    EXPECT_TRUE(c.analytics->events.empty());
}

TEST_F(ChestBoxScreenTest, ThePrizeModelAppearsAfterTheSameDelayWhateverTheAnimationsLength) {
    // A slow chest: its animation now lasts four times as long.
    c.animator->speed = 0.25f;
    c.Build();
    c.Frame();
    c.Tap(*c.freeOpen);
    const double opened = bw::Time::Now();
    // The delay runs on its own clock. Had it been tied to the animation, a speed of 0.25 would
    // stretch 1.15 s to 4.6 s, past the 3 s that WaitForPrize allows.
    EXPECT_NEAR(WaitForPrize(opened), CB::ChestViewImpl::PrizeDelay, FrameSeconds + 1e-6);
    EXPECT_EQ(c.animator->CurrentStateName(), "Open") << "still opening";
}

TEST_F(ChestBoxScreenTest, ThePrizeModelIsPlacedInTheChestOnTheUiLayer) {
    c.Build();
    c.Frame();
    OpenForFreeAndReveal();
    bw::SceneObject& model = *c.PrizeModels()[0];
    const auto hat = c.catalogue.Find(HatId);
    EXPECT_EQ(model.Parent(), c.chestObject);
    EXPECT_EQ(model.Node().LocalPosition(), hat->Object3DPosition());
    // The product's own scale is multiplied by the factor from the settings.
    EXPECT_EQ(model.Node().LocalScale(), hat->Object3DScale() * static_cast<float>(MultiplierScale));
    // The rotation is the world rotation, whatever the chest's own.
    EXPECT_LT(AngleDegrees(model.Node().Rotation(), bw::EulerToQuat(hat->Object3DRotation())), 0.01f);
    // The chest is turned by 10 and 20 degrees about two axes, so a model that keeps its world
    // rotation must have a clearly different local one. Without this check, an unturned chest
    // would let a mix-up of the two pass.
    EXPECT_GT(AngleDegrees(model.Node().LocalRotation(), bw::EulerToQuat(hat->Object3DRotation())), 5.0f);
    // Every object of the copy, at every depth.
    std::size_t objects = 0;
    // The three levels of the model that the test catalogue creates; setting the layer on the root
    // alone would fail at Mesh.
    for (bw::SceneObject* object :
         {&model, &model.Node().Find("Mesh")->Owner(), &model.Node().Find("Mesh/Detail")->Owner()}) {
        EXPECT_EQ(object->Layer(), bw::Layers::UI) << object->Name();
        ++objects;
    }
    EXPECT_EQ(objects, 3u);
    EXPECT_EQ(hat->Object3D()->Root().Layer(), bw::Layers::Default) << "the catalogue's model is untouched";
}

TEST_F(ChestBoxScreenTest, TheAnimationsMomentsPlayTheFourSoundsOnceEach) {
    c.Build();
    c.Frame();
    // Leaves only the sounds that follow the tap, so the count and the times below refer to the
    // opening.
    c.env.Audio().ClearStarts();
    c.Tap(*c.freeOpen);
    const double opened = bw::Time::Now();
    c.RunFor(CB::ChestBoxAnimator::OpenLength + 0.2);
    EXPECT_EQ(c.Sounds(), (std::vector<std::string>{"Key", "FallChest", "OpenChest", "Flash"}));
    // Held by reference on purpose: the last check of this test reads the same list again after
    // the replay.
    const auto& starts = c.env.Audio().Starts();
    ASSERT_EQ(starts.size(), 4u);
    using Animator = CB::ChestBoxAnimator;
    // In the order in which the moments occur, which must match the order of the recorded starts,
    // as they are compared index by index.
    const float at[] = {Animator::KeyTime, Animator::FallTime, Animator::LidTime, Animator::FlashTime};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i].time - opened, at[i], 2 * FrameSeconds) << starts[i].clip;
        EXPECT_EQ(starts[i].volume, 1.0f);
    }

    // The events were fire-once: a replayed animation is silent.
    c.events->PlayKey();
    c.events->PlayChestFall();
    c.events->PlayChestOpen();
    c.events->PlayFlash();
    c.animator->Play("Open");
    c.RunFor(CB::ChestBoxAnimator::OpenLength + 0.2);
    // Neither the four direct calls nor the replayed animation added a start.
    EXPECT_EQ(starts.size(), 4u);
}

TEST_F(ChestBoxScreenTest, WithSoundOffTheChestOpensSilently) {
    // Written through a temporary object; the setting is shared with the screen built next, which
    // is why this must come before the opening.
    GameState::ScreenPropertiesImpl().SetIsSound(false);
    c.Build();
    c.env.Audio().ClearStarts();
    OpenForFreeAndReveal();
    EXPECT_TRUE(c.env.Audio().Starts().empty());
}

TEST_F(ChestBoxScreenTest, AChestOpensOnceHoweverItIsAskedTo) {
    c.ads->SetRewardLoaded(true);
    c.Build();
    c.Frame();
    // Starts an advert and leaves it unfinished, so that its reward arrives after the free
    // opening. The second free press checks that one button cannot open the chest twice either.
    c.adsOpen->Press();  // an advert under way
    c.freeOpen->Press();
    c.freeOpen->Press();
    c.ads->CompleteReward();
    c.RunFor(2.0);
    // A second opening would have put another model into the chest.
    EXPECT_EQ(c.PrizeModels().size(), 1u);
    EXPECT_TRUE(c.analytics->events.empty()) << "the advert came after the chest was open";
    c.adsOpen->Press();
    EXPECT_EQ(c.ads->shownCount, 1) << "no advert for an open chest";
}

TEST_F(ChestBoxScreenTest, AnUnownedProductPrizeIsBoughtAndEquippedAtThePickUp) {
    // Makes another skin the active one first, so the test shows that picking up the hat replaces
    // an equipped product and does not merely fill an empty slot.
    ShopWrapper::SetActiveStatus("skin", 77, true);
    c.Build();
    c.Frame();
    OpenForFreeAndReveal();
    EXPECT_FALSE(ShopWrapper::GetPurchaseStatus("Skins", HatId)) << "nothing is given before the pick-up";

    c.Tap(*c.pickUp);
    EXPECT_TRUE(ShopWrapper::GetPurchaseStatus("Skins", HatId));
    // The stored key is made of the group, the id and "Bought". The default of -1 tells a key that
    // was never written from a stored 0.
    EXPECT_EQ(c.env.Store().GetInt("Skins1Bought", -1), 1);
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("skin", HatId));
    // The running container is checked besides the saved status, since the two could drift apart.
    EXPECT_TRUE(c.catalogue.container->IsProductActive("skin", HatId));
    EXPECT_EQ(c.analytics->events, std::vector<std::string>{"NewItemApplied:HatModel"});
    EXPECT_EQ(c.Amount(), StartAmount) << "a product pays no diamonds";
    EXPECT_EQ(c.rewardUi.DiamondCount(), 0u);
    EXPECT_FALSE(c.pickUp->interactable);

    // The next chest box chooses the next unowned product.
    c.box.reset();
    // The new box is built over the same scene and catalogue. The hat now counts as owned, so the
    // choice moves on to the sword.
    EXPECT_EQ(c.Build().Prize(), c.catalogue.Find(SwordId));
}

TEST_F(ChestBoxScreenTest, WithNoUnownedProductLeftThePrizeIsTheDefaultDiamondsAndPickingUpPaysThemOnce) {
    c.catalogue.BuyAll();
    CB::ChestBoxImpl& box = c.Build();
    // The hat and the sword are both owned, so the fallback from the settings is used.
    EXPECT_EQ(box.Prize(), c.catalogue.Find(DefaultPrizeId));
    c.Frame();
    OpenForFreeAndReveal();
    // The model in the chest shows the amount.
    auto* shown = c.PrizeModels()[0]->GetComponent<RewardUI::DiamondPrize>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Reward(), DefaultReward);
    EXPECT_EQ(c.PrizeModels()[0]->GetComponentInChildren<bw::Text>(true)->text,
              std::to_string(DefaultReward));

    c.Tap(*c.pickUp);
    // Checked before a single frame has been stepped for the flight, so the payment does not
    // depend on the diamonds arriving.
    EXPECT_EQ(c.Amount(), StartAmount + DefaultReward) << "the balance is written at once";
    // One flying diamond stands for ten of the reward; a reward of 50, for example, would send 5.
    EXPECT_EQ(c.rewardUi.DiamondCount(), static_cast<std::size_t>(DefaultReward / 10));
    EXPECT_FALSE(c.pickUp->interactable);

    // A second tap, and a press by code, pay nothing more.
    c.Tap(*c.pickUp);
    // A press by code does not go through the pointer input, so it tests the button's own guard.
    c.pickUp->Press();
    EXPECT_EQ(c.Amount(), StartAmount + DefaultReward);
    c.RunFor(3.0);
    EXPECT_EQ(c.rewardUi.DiamondCount(), 0u) << "they reached the counter";
    // The label catches up with the balance that was stored at the pick-up.
    EXPECT_EQ(c.rewardUi.counterText->text, std::to_string(StartAmount + DefaultReward));
    EXPECT_TRUE(c.analytics->events.empty());
}

TEST_F(ChestBoxScreenTest, DiamondsBurstOutOfTheChestBoxsRootWithinItsRadius) {
    c.catalogue.BuyAll();
    c.Build();
    c.Frame();
    OpenForFreeAndReveal();
    c.Tap(*c.pickUp);
    // Read before the flight advances, as the centre from which the distances are measured.
    const bw::Vec3 root = c.screen->Node().Position();
    c.RunFor(0.45);
    auto diamonds = c.s.CanvasObject().GetComponentsInChildren<RewardUI::FlyingDiamond>(true);
    // Makes sure the whole burst is still present at this moment; with no diamonds the loop would
    // leave the distance at 0.
    ASSERT_EQ(diamonds.size(), static_cast<std::size_t>(DefaultReward / 10));
    float farthest = 0;
    for (auto* diamond : diamonds) {
        const bw::Vec3 at = diamond->Node().Position();
        // Depth is ignored: the radius applies in the plane of the screen.
        farthest = std::max(farthest, glm::length(bw::Vec2(at.x - root.x, at.y - root.y)));
    }
    // PrizeRadius holds a lower bound in x and an upper bound in y. The farthest diamond must come
    // within 50 units of the lower bound, and none may pass the upper one by more than a unit of
    // rounding.
    EXPECT_GT(farthest, CB::ChestBoxImpl::PrizeRadius.x - 50.0f);
    EXPECT_LE(farthest, CB::ChestBoxImpl::PrizeRadius.y + 1.0f);
}

}  // namespace
