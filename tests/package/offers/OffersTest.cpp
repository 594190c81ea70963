// The VIP screen and the no-ads popup in a game scene that reloads through the engine's scene
// manager, on a real settings store: skipping the VIP level, the claim button's listener and
// closing animation, the option panels, the no-ads reward with its flight and count, and
// closing a popup.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "package/core/DarkBackground.h"
#include "package/core/ScreenStatePreset.h"
#include "package/offers/HidePopUp.h"
#include "package/offers/RegisterOffersTypes.h"
#include "package/offers/VipReward.h"
#include "package/offers/VipScreenClaimButton.h"
#include "package/offers/VipScreenNoThanksButton.h"
#include "package/offers/VipScreenOptionState.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenLayer.h"
#include "tests/package/daily_bonus/support/PayoutParts.h"

namespace offerstest {
namespace {

namespace Offers = Packages::Scripts::Runtime::Offers;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
using bwtest::payout::Rect;

// Runs an offers scene inside a real engine and checks the VIP screen and the no-ads popup through
// button presses, scene messages and elapsed time. The fixture registers Build under the name
// "Game", so the first load and each reload make the objects afresh and refill the OffersScene
// that tests read through `s`. Stored values have to be set before Launch, which loads the scene
// and runs one frame. Timed tests measure from a saved start and stop shortly before and after an
// expected moment.
std::shared_ptr<bw::AnimatorAsset> Animator(const std::string& trigger) {
    return bw::AnimatorBuilder(trigger + "Animation").Trigger(trigger).State("Idle").Build();
}

// The objects of the current load of the scene "Game".
struct OffersScene {
    // This and the other pointers belong to the loaded scene and are replaced on a reload, so
    // tests should read them through `s` again instead of keeping them.
    bw::SceneObject* canvas = nullptr;
    bw::AnimationController* vipAnimator = nullptr;
    bw::Button* claim = nullptr;
    Offers::VipScreenClaimButton* claimButton = nullptr;
    bw::Button* noThanks = nullptr;
    Offers::VipScreenNoThanksButton* noThanksButton = nullptr;
    Offers::VipScreenOptionState* options = nullptr;
    std::vector<bw::SceneObject*> optionPanels;
    bw::SceneObject* backdrop = nullptr;
    bw::SceneObject* popup = nullptr;
    bw::SceneObject* popupContent = nullptr;
    bw::SceneObject* popupPreset = nullptr;
    bw::AnimationController* popupAnimator = nullptr;
    Offers::VipReward* reward = nullptr;
    Offers::HidePopUp* hide = nullptr;
    // Made in Build but completed by the load event, so it is not ready for use in between.
    std::unique_ptr<bwtest::payout::DiamondCounter> counter;
};

// The environment comes before the engine in the members below, so the settings store outlives the
// scenes that use it.
class OffersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback stays registered, which is what lets a reload by name build the scene
        // again.
        engine.Scenes().Register("Game", [this](bw::Scene& scene) { Build(scene); });
        // The counter is finished after the load, when the whole scene stands, and this happens
        // for reloads as well.
        loaded = engine.Scenes().OnSceneLoaded.Subscribe([this](bw::Scene&) { s.counter->Build(); });
    }
    void TearDown() override {
        // Unsubscribed before unloading, as the callback holds `this` and the fixture is about to
        // go.
        engine.Scenes().OnSceneLoaded.Unsubscribe(loaded);
        engine.Scenes().Unload();
    }

    void Launch() {
        engine.Scenes().LoadNow("Game");
        engine.RunFrames(1);
    }
    // Counts from a fixed start, so overshoot in one call does not add up over several. The small
    // margin keeps rounding from causing an extra frame; even so, the run can pass the goal by up
    // to one step, which is why the checks stay 0.05 s away from the expected moments.
    void RunUntil(double start, double seconds) {
        while (bw::Time::Now() < start + seconds - 1e-9)
            engine.Frame(bw::Engine::DefaultStep);
    }

    bwtest::package::PackageTestEnvironment env;
    bw::Engine engine;
    bw::Subscription loaded = 0;
    OffersScene s;

  private:
    void Build(bw::Scene& scene) {
        // Clears what the previous load left. Without it a reload would append to `optionPanels`,
        // giving four entries with two stale ones in front.
        s = OffersScene{};
        bw::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.SetLayer(bwtest::package::ScreenLayer);
        canvas.AddComponent<bw::UiRect>();
        canvas.AddComponent<bw::Canvas>();
        s.canvas = &canvas;
        bw::SceneObject& audio = scene.CreateObject("AudioController");
        s.counter = std::make_unique<bwtest::payout::DiamondCounter>(canvas, audio);

        bw::SceneObject& vip = Rect(canvas, "VipLevelScreen", {0, 0}, {1080, 1920}).Owner();
        s.vipAnimator = &vip.AddComponent<bw::AnimationController>();
        // The trigger lives on the screen's root, while the claim button that sets it sits two
        // levels below.
        s.vipAnimator->SetController(Animator("VipScreenClose"));
        bw::SceneObject& buttons = Rect(vip, "Buttons", {0, -600}, {1000, 300}).Owner();
        bw::UiRect& claim = Rect(buttons, "Claim", {-250, 0}, {400, 150});
        claim.Owner().AddComponent<bw::Image>();
        s.claim = &claim.Owner().AddComponent<bw::Button>();
        s.claimButton = &claim.Owner().AddComponent<Offers::VipScreenClaimButton>();
        bw::UiRect& noThanks = Rect(buttons, "NoThanks", {250, 0}, {400, 150});
        noThanks.Owner().AddComponent<bw::Image>();
        s.noThanks = &noThanks.Owner().AddComponent<bw::Button>();
        s.noThanksButton = &noThanks.Owner().AddComponent<Offers::VipScreenNoThanksButton>();
        bw::SceneObject& options = Rect(vip, "Options", {0, 200}, {1000, 800}).Owner();
        for (const char* name : {"Option1", "Option2"}) {
            bw::SceneObject& option = Rect(options, name).Owner();
            option.AddComponent<bw::AnimationController>().SetController(Animator("VipScreenOpen"));
            // Both panels start hidden, so a test can tell which one ChangeScreenOption opened.
            option.SetActive(false);
            s.optionPanels.push_back(&option);
        }
        // The panels are the direct children of this object, in the order of the loop, and that
        // order gives them their numbers.
        s.options = &options.AddComponent<Offers::VipScreenOptionState>();

        bw::SceneObject& backdrop = Rect(canvas, "Backdrop", {0, 0}, {1080, 1920}).Owner();
        Rect(backdrop, "Image", {0, 0}, {1080, 1920}).Owner().AddComponent<bw::Image>();
        backdrop.AddComponent<Packages::Scripts::Runtime::Screens::DarkBackground>();
        s.backdrop = &backdrop;

        bw::SceneObject& popup = Rect(canvas, "NoAdsPopUp", {0, 0}, {800, 1000}).Owner();
        s.popup = &popup;
        s.popupAnimator = &popup.AddComponent<bw::AnimationController>();
        s.popupAnimator->SetController(Animator("Show"));
        s.popupContent = &Rect(popup, "Content").Owner();
        s.popupPreset = &Rect(popup, "ScreenPreset").Owner();
        // Marks this child as a layout preset. Hiding the popup switches off its sibling Content
        // but leaves this one on.
        s.popupPreset->AddComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset>();
        bwtest::payout::FlightParts parts(popup);
        popup.AddComponent<RewardUI::DiamondFlightManagerMono>().SetDiamondFlightManager(parts.Build(audio));
        // Sits on the same object as the reward, whose payout ends by closing the popup.
        s.hide = &popup.AddComponent<Offers::HidePopUp>();
        s.reward = &popup.AddComponent<Offers::VipReward>();
        // Not a multiple of seven, so the ticks of the counter cannot add up to it evenly and the
        // last correction can be seen.
        s.reward->reward = 500;
    }
};

TEST_F(OffersTest, NoThanksStoresTheNextLevelAndReloadsTheSceneThroughTheSceneManager) {
    env.Store().SetInt("Level", 7);
    Launch();
    // Compared as a difference, so the test does not depend on how many loads Launch needed.
    const int loads = engine.Scenes().LoadCount();
    // The level is stored within the press, but the scene stays until the frame ends, so the
    // objects handling the click are not removed under it.
    s.noThanks->Press();
    EXPECT_EQ(env.Store().GetInt("Level"), 8);
    EXPECT_EQ(engine.Scenes().LoadCount(), loads) << "the reload waits for the end of the frame";
    engine.RunFrames(1);
    EXPECT_EQ(engine.Scenes().LoadCount(), loads + 1);
    EXPECT_EQ(engine.Scenes().ActiveName(), "Game");

    // Switched off and on again, the button still skips once per click.
    engine.RunFrames(1);
    // `s` now refers to the button made by the reload. Toggling it must not add a second listener,
    // which would take the level from 8 to 10 instead of 9.
    s.noThanks->Owner().SetActive(false);
    s.noThanks->Owner().SetActive(true);
    s.noThanks->Press();
    EXPECT_EQ(env.Store().GetInt("Level"), 9);
}

TEST_F(OffersTest, ClaimButtonKeepsOneListenerWhileEnabledAndPlaysTheClosingAnimation) {
    Launch();
    EXPECT_TRUE(s.claim->onClick.HasHandlers());
    s.claimButton->SetEnabled(false);
    // Disabling the component must take its own listener off the button; leaving it would double
    // the handlers at the next enable.
    EXPECT_FALSE(s.claim->onClick.HasHandlers());
    s.claimButton->SetEnabled(true);
    EXPECT_TRUE(s.claim->onClick.HasHandlers());
    s.claim->Press();
    EXPECT_EQ(engine.Scenes().LoadCount(), 1) << "claiming starts nothing by itself";

    EXPECT_FALSE(s.vipAnimator->GetTrigger(Offers::VipScreenClaimButton::VipScreenClose));
    // The closing animation is asked for by name, apart from the click, so the method name is part
    // of what the scene relies on.
    ASSERT_TRUE(s.claim->Owner().SendMessage("EnableScreenAnimation"));
    EXPECT_TRUE(s.vipAnimator->GetTrigger("VipScreenClose"));
}

TEST_F(OffersTest, ChangeScreenOptionOpensTheChildCountedFromOne) {
    Launch();
    // Option 1 is the child at index 0. The second panel must stay closed.
    s.options->ChangeScreenOption(1);
    EXPECT_TRUE(s.optionPanels[0]->ActiveSelf());
    EXPECT_TRUE(s.optionPanels[0]->GetComponent<bw::AnimationController>()->GetTrigger("VipScreenOpen"));
    EXPECT_FALSE(s.optionPanels[1]->ActiveSelf());

    // The argument is written inside the message text, so the number has to be read from it before
    // the call.
    ASSERT_TRUE(s.options->Owner().SendMessage("ChangeScreenOption(2)")) << "reachable from scene events";
    EXPECT_TRUE(s.optionPanels[1]->ActiveSelf());
    EXPECT_TRUE(s.optionPanels[1]->GetComponent<bw::AnimationController>()->GetTrigger(
        Offers::VipScreenOptionState::VipScreenOpen));

    // With two panels the valid numbers are 1 and 2. Zero and three are the nearest values
    // outside, and both must throw instead of picking a wrong child.
    EXPECT_THROW(s.options->ChangeScreenOption(0), std::out_of_range);
    EXPECT_THROW(s.options->ChangeScreenOption(3), std::out_of_range);
}

TEST_F(OffersTest, NoAdsRewardStoresAtHalfASecondCountsSevenTicksAndClosesAtTwoSeconds) {
    env.Store().SetInt("Amount", 1000);
    Launch();
    ASSERT_EQ(s.counter->text->text, "1000");
    int hidden = 0;
    s.hide->hideEvent.AddListener([&hidden] { ++hidden; });
    const double start = bw::Time::Now();
    s.reward->GetReward();
    // The diamonds are there as soon as the reward is asked for, before the amount is stored.
    EXPECT_EQ(bwtest::payout::DiamondsBelow(*s.canvas), Offers::VipReward::MaxParticlesOnScreen);

    // The two stops at 0.45 s and 0.55 s close in on the store at half a second.
    RunUntil(start, 0.45);
    EXPECT_EQ(env.Store().GetInt("Amount"), 1000);
    RunUntil(start, 0.55);
    EXPECT_EQ(env.Store().GetInt("Amount"), 1500);

    // 500 over 0.7 s: seven ticks of 71 every 0.1 s from 1.0 s, the exact total at 1.8 s.
    RunUntil(start, 0.95);
    EXPECT_EQ(s.counter->text->text, "1000");
    // 500 / 7 is 71.4 and is cut to 71, so the text goes 1071, 1142 and on to 1497. The stops fall
    // 0.05 s after each tick.
    for (int tick = 1; tick <= 7; ++tick) {
        RunUntil(start, 0.95 + 0.1 * tick);
        EXPECT_EQ(s.counter->text->text, std::to_string(1000 + 71 * tick)) << "tick " << tick;
    }
    RunUntil(start, 1.75);
    // Seven ticks make 497, three short of the reward. The next step sets the exact 1500 and does
    // not add another 71.
    EXPECT_EQ(s.counter->text->text, "1497");
    RunUntil(start, 1.85);
    EXPECT_EQ(s.counter->text->text, "1500");

    RunUntil(start, 1.95);
    EXPECT_TRUE(s.popup->ActiveSelf());
    EXPECT_EQ(hidden, 0);
    RunUntil(start, 2.05);
    EXPECT_FALSE(s.popup->ActiveSelf());
    EXPECT_EQ(hidden, 1);
    // Runs well past the closing to catch a late second payment or tick.
    RunUntil(start, 4.0);
    EXPECT_EQ(env.Store().GetInt("Amount"), 1500) << "paid once";
    EXPECT_EQ(s.counter->text->text, "1500");
}

TEST_F(OffersTest, HidingAPopupResetsItsAnimationHidesItsContentFadesTheBackdropAndFiresTheEvent) {
    Launch();
    // Set beforehand so that there is something to reset; otherwise the check after Hide would
    // pass without any reset.
    s.popupAnimator->SetTrigger("Show");
    int hidden = 0;
    s.hide->hideEvent.AddListener([&] {
        ++hidden;
        // Runs inside the event, when the popup must still be active, so listeners can use it.
        EXPECT_TRUE(s.popup->ActiveSelf()) << "the event comes before the popup goes";
    });
    ASSERT_TRUE(s.popup->SendMessage("Hide"));
    EXPECT_FALSE(s.popupAnimator->GetTrigger("Show")) << "back to the default pose";
    EXPECT_FALSE(s.popupContent->ActiveSelf());
    EXPECT_TRUE(s.popupPreset->ActiveSelf()) << "layout presets stay";
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(s.popup->ActiveSelf());
    EXPECT_TRUE(s.backdrop->ActiveSelf()) << "the backdrop fades out first";
    // The fade needs time to run, and the backdrop is switched off at its end.
    engine.RunFor(2.0);
    EXPECT_FALSE(s.backdrop->ActiveSelf());
}

// Needs no scene. The names are spelled out because components are created from these strings, so
// a changed registration fails here.
TEST(OffersTypes, EveryBehaviourIsRegisteredUnderItsFullName) {
    bw::ComponentRegistry registry;
    Offers::RegisterOffersTypes(registry);
    for (const std::string name :
         {"Packages.Scripts.Runtime.Offers.VipScreenClaimButton",
          "Packages.Scripts.Runtime.Offers.VipScreenNoThanksButton",
          "Packages.Scripts.Runtime.Offers.VipScreenOptionState", "Packages.Scripts.Runtime.Offers.VipReward",
          "Packages.Scripts.Runtime.Offers.HidePopUp"}) {
        const std::unique_ptr<bw::Component> made = registry.Create(name);
        // Stops the test on a null result, since the next line dereferences the component to look
        // its name up again.
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(registry.NameOf(*made), name);
    }
}

}  // namespace
}  // namespace offerstest
