// The screens played as the game plays them, on the package's own classes and behaviours:
// each shows and hides in either advert state without an error, its elements come to rest
// where they were laid out; and the screens that work by themselves (chests, payouts, the
// shops, the missions, the bonus, the switches) do their work on the objects built here.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "package/chest_box/ChestBoxImpl.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_room/ChestRoomImpl.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopProductPreView.h"
#include "package/offers/HidePopUp.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "package/screens/FakeLoading.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/ToggleMono.h"
#include "package/store/ProductsContainer.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShelfMark.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/app/screens/ScreenPlay.h"
#include "tests/app/screens/ScreensScene.h"

namespace screenstest {
namespace {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

// Checks each line captured so far, so a second call on the same log covers the earlier part
// again. EXPECT does not stop at the first error: each one is reported with its text, while lines
// of other levels pass.
void ExpectNoErrors(const bw::LogCapture& log) {
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, bw::LogLevel::Error) << line.text;
}

// Finds a descendant by its slash-separated path. A missing one throws with the path and the
// parent's name, so callers can use the returned reference without a null check and a renamed
// object fails its test with a readable message.
bw::SceneObject& Child(bw::SceneObject& parent, const std::string& path) {
    bw::SceneNode* node = parent.Node().Find(path);
    if (!node) throw std::runtime_error("no " + path + " under " + parent.Name());
    return node->Owner();
}

// The parameter says whether an advert is ready; the body runs over the whole list of screens once
// for each value.
class ScreenShowTest : public ::testing::TestWithParam<bool> {};

TEST_P(ScreenShowTest, EveryScreenShowsAndHidesWithItsElementsAtRest) {
    const bool adsReady = GetParam();
    for (const std::string& name : ShownScreens()) {
        SCOPED_TRACE(name + (adsReady ? " with an advert ready" : " without an advert"));
        bw::LogCapture log;
        // The log is declared before the scene, so errors raised while the scene is built are
        // captured too. Each screen gets a scene of its own, so nothing left by one screen reaches
        // the next.
        ScreensScene s;
        ScreensRig& rig = s.Rig();
        // Set before the screen opens, because the variant checked below has to match the advert
        // state at the time of showing.
        rig.ads->ready = adsReady;
        rig.Open(name);
        // The glides need time to end: the positions read below are compared with where the
        // elements come to rest, not with points on the way.
        s.RunFor(1.8);
        ExpectNoErrors(log);

        auto* variant = PlayedVariant(rig, name);
        // Null when the screen has no changer, no active layout or no reader on it. The assert
        // leaves the whole test, so the screens after this one in the list are not tried in that
        // run.
        ASSERT_NE(variant, nullptr);
        // A layout with a variant for each advert state plays the one for the state now.
        const auto variants =
            rig.Changer(name)
                ->ActivePresetGo()
                ->GetComponents<Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset>();
        // With any other number of variants there is no pair to choose from, so the advert flag of
        // the one played is not checked.
        if (variants.size() == 2) {
            EXPECT_EQ(variant->AdsExist, adsReady);
        }
        for (const ShownElement& e : Elements(*variant)) {
            SCOPED_TRACE(e.rect->Owner().Name());
            EXPECT_EQ(e.rect->Owner().ActiveSelf(), e.visible);
            // A hidden element has no position worth checking, and one with neither a glide target
            // nor a start position of its own has no known rest.
            if (e.visible && e.hasRest) {
                // The tolerance is a distance, not a limit for each axis: an element off by 1 in
                // both x and y is about 1.41 away and passes, one off by 2 in both is about 2.83
                // away and fails.
                EXPECT_LE(glm::distance(e.rect->AnchoredPosition(), e.rest), 2.0f);
            }
        }

        rig.Changer(name)->HideActivePreset();
        s.Frames(2);
        // The elements are read from the same variant as before the hide, and here the visible
        // flag is ignored: each of them must be off, whether or not the variant had shown it.
        for (const ShownElement& e : Elements(*variant))
            EXPECT_FALSE(e.rect->Owner().ActiveSelf());
        ExpectNoErrors(log);
    }
}

// The generator turns the bool into the last part of the test's name, so a failure shows which
// advert state it belongs to. Names within a suite must differ and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AdvertStates, ScreenShowTest, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "AdvertReady" : "NoAdvert"; });

TEST(ScreenPlayTest, TheFinalRewardFliesIntoTheCounterWhichTicksWhileItCounts) {
    ScreensScene s;
    ScreensRig& rig = s.Rig();
    rig.Open("FinalScreen");
    s.RunFor(1.0);
    rig.finish->SetReward(50);
    rig.finish->ApplyReward();
    auto* tick = s.set.reusable.counterText->Owner().GetComponent<bw::AnimationController>();
    // This stops in the middle of the count, while diamonds are still in flight and the counter
    // ticks. The 2.5 s after it bring the total to 4.1 s, by when both must be over.
    s.RunFor(1.6);
    EXPECT_TRUE(tick->GetBool("Tick"));
    EXPECT_FALSE(s.Scene().FindObjectsOf<Packages::Scripts::Runtime::RewardUI::FlyingDiamond>().empty());
    s.RunFor(2.5);
    EXPECT_FALSE(tick->GetBool("Tick"));
    // The balance starts at 1250, and the reward of 50 makes it 1300.
    EXPECT_EQ(s.set.reusable.counterText->text, "1300");
    // Every diamond reached the counter and went.
    EXPECT_TRUE(s.Scene().FindObjectsOf<Packages::Scripts::Runtime::RewardUI::FlyingDiamond>().empty());
}

TEST(ScreenPlayTest, TheCounterShowsEveryDigitOfALargeBalance) {
    ScreensScene s;
    bw::Text& shown = *s.set.reusable.counterText;
    for (const char* balance : {"0", "1300", "99700", "999999"}) {
        shown.text = balance;
        EXPECT_TRUE(shown.Layout().Fits()) << balance;
        std::size_t drawn = 0;
        // Fitting is not enough by itself, so the visible glyphs are counted as well: 999999 must
        // give six.
        for (const auto& glyph : shown.Layout().Glyphs())
            drawn += glyph.visible ? 1 : 0;
        EXPECT_EQ(drawn, std::string(balance).size()) << balance;
    }
}

TEST(ScreenPlayTest, TheChestRoomSpendsTheSharedKeysThenAsksForMore) {
    ScreensScene s;
    ScreensRig& rig = s.Rig();
    rig.Open("ChestRoomScreen");
    s.RunFor(2.0);
    bw::SceneObject& chests = *s.set.chestRoom.holder->PanelChests();
    ASSERT_EQ(chests.Node().ChildCount(), 9u);
    bw::SceneObject& keys = *s.set.chestRoom.holder->Keys();
    // The addresses are compared: the room must show the very panel the provider holds, not a copy
    // of it, so the key pictures checked below are the shared ones.
    ASSERT_EQ(&keys, s.set.reusable.provider->PanelKeysGlobal());
    // Each press is given time before the next one; three chests use up the keys and leave 0.
    for (int i = 0; i < 3; ++i) {
        chests.Node().Child(static_cast<std::size_t>(i)).Owner().GetComponent<bw::Button>()->Press();
        s.RunFor(0.3);
    }
    EXPECT_EQ(ScreenPropertiesImpl().ChestRoomKeysAmount(), 0);
    // Every key picture is dark, and the room offers three keys for an advert.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NE(keys.Node().Child(k).Owner().GetComponent<bw::Image>()->color, bw::Color::White());
    EXPECT_EQ(rig.chestRoom->ScreenPresetsChanger().ActivePresetGo(),
              s.set.chestRoom.holder->ScreenPresetChestRoomNoKeys());
    // The layout without keys is already active here, but its button is looked for only after this
    // wait.
    s.RunFor(1.5);
    EXPECT_TRUE(s.set.chestRoom.holder->ButtonGetKeys()->ActiveInHierarchy());
    // On the first visit the main prize is behind one of the first three chests: the other
    // two paid diamonds.
    EXPECT_GT(ScreenPropertiesImpl().Amount(), 1250);
}

TEST(ScreenPlayTest, TheChestBoxOpensForFreeShowsItsPrizeAndPaysItOnce) {
    ScreensScene s;
    ScreensRig& rig = s.Rig();
    rig.Open("ChestBoxScreen");
    // The free layout is chosen by hand, so the test does not depend on which one the screen opens
    // with.
    rig.chestBox->ScreenPresetsChanger().SetActivePreset(s.set.chestBox.holder->ScreenPresetOpenForFree(),
                                                         true, true);
    s.RunFor(0.8);
    bw::Button* open = s.set.chestBox.holder->ButtonFreeOpen()->GetComponent<bw::Button>();
    ASSERT_TRUE(open->Owner().ActiveInHierarchy());
    open->Press();
    s.RunFor(2.0);
    // The prize model stands in the chest, and the collect button has come.
    bw::SceneObject& chest = *s.set.chestBox.holder->ChestObject();
    EXPECT_GT(chest.Node().ChildCount(), 2u);
    bw::Button* pickUp = s.set.chestBox.holder->ButtonPickUp()->GetComponent<bw::Button>();
    ASSERT_TRUE(pickUp->Owner().ActiveInHierarchy());
    pickUp->Press();
    // No frame runs between the press and this check: the button must be locked within the press
    // itself, which is what keeps the prize from being collected twice.
    EXPECT_FALSE(pickUp->interactable);
}

TEST(ScreenPlayTest, TheSoundSwitchSlidesToTheOtherSideOnGreen) {
    ScreensScene s;
    ScreensRig& rig = s.Rig();
    rig.Open("Settings");
    s.RunFor(0.6);
    auto& toggle = *s.set.settings.toggleSound;
    const bw::UiRect& handle = *toggle.Handle();
    EXPECT_NEAR(handle.AnchoredPosition().x, -30.0f, 1.0f);
    bool reported = false;
    // The flag starts false, so it turns true only if the callback is called and is given the new
    // state, on.
    toggle.SubscribeChangedToggle([&](bool on) { reported = on; });
    toggle.SelfButtonComponent()->Press();
    s.RunFor(0.5);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(toggle.ActiveState());
    EXPECT_NEAR(handle.AnchoredPosition().x, 30.0f, 1.0f);
    EXPECT_EQ(toggle.TogglePanel()->sprite, toggle.TurnOnColor);
}

TEST(ScreenPlayTest, TheLoadingBarFillsAndSaysWhenItIsDone) {
    ScreensScene s;
    bool loaded = false;
    // The listener is added before the screen opens, so the event cannot fire unheard.
    s.set.loading.loading->loadEvent.AddListener([&] { loaded = true; });
    s.Rig().Open("LoadingScreen");
    s.RunFor(4.0);
    EXPECT_TRUE(loaded);
    EXPECT_NEAR(s.set.loading.loading->ProgressBar()->Value(), 1.0f, 0.02f);
    // A search from the end limited to position 0 is a test of the prefix; what follows the word
    // is left open.
    EXPECT_EQ(s.set.loading.loading->ProgressText()->text.rfind("Loading ", 0), 0u);
}

TEST(ScreenPlayTest, TheStoreShowsTheShelfInViewWithItsPriceAndTheAdvertAmount) {
    ScreensScene s;
    s.Rig().Open("ShopScreen");
    s.RunFor(1.0);
    bw::SceneObject& screen = *s.set.shop.root;
    EXPECT_EQ(Child(screen, "Title/Text").GetComponent<bw::Text>()->text, "Skins");
    EXPECT_EQ(Child(screen, "ButtonUnlockRandom/Text_Cost").GetComponent<bw::Text>()->text, "500");
    EXPECT_EQ(Child(screen, "ButtonGetDiamonds/Text_UnlockRandom").GetComponent<bw::Text>()->text, "+100");
    EXPECT_EQ(s.set.shop.marks->Marks().size(), 3u);
    // The equipped skin's cell is outlined.
    int selected = 0;
    for (auto* cell : s.Scene().FindObjectsOf<Packages::Scripts::Runtime::Store::ProductInit>())
        selected += cell->IsSelected() ? 1 : 0;
    EXPECT_GE(selected, 1);
}

TEST(ScreenPlayTest, TheNativeShopSellsABladeForItsDiamondPrice) {
    ScreensScene s;
    s.Rig().Open("NativeShopScreen");
    s.set.nativeShop.shop->OpenNativeShop(0);
    s.RunFor(1.0);
    bw::SceneObject& slot = Child(*s.set.nativeShop.root, "ShopPanel/ShopTypeOffers/SlotBlades");
    auto* preview = slot.GetComponent<Packages::Scripts::Runtime::NativeShop::NativeShopProductPreView>();
    // The product is dereferenced further down, so an empty slot has to end the test here.
    ASSERT_TRUE(preview->CurrentProduct());
    auto* buy = Child(slot, "ButtonBuy")
                    .GetComponent<Packages::Scripts::Runtime::NativeShop::NativeShopDefaultButton>();
    EXPECT_EQ(Child(slot, "ButtonBuy/Text_Cost").GetComponent<bw::Text>()->text,
              std::to_string(buy->CurrentProductCost()));
    Child(slot, "ButtonBuy").GetComponent<bw::Button>()->Press();
    s.RunFor(1.5);
    EXPECT_TRUE(s.catalogue->IsProductAvailable(preview->CurrentProduct()->GroupId(),
                                                preview->CurrentProduct()->Id()));
    EXPECT_TRUE(Child(slot, "CompletedMark").ActiveSelf());
    // Exactly the price on the button is taken from the starting 1250; a price of 200, for
    // example, would leave 1050.
    EXPECT_EQ(ScreenPropertiesImpl().Amount(), 1250 - buy->CurrentProductCost());
}

TEST(ScreenPlayTest, TheMissionsScreenShowsTodaysTasksAndTheClock) {
    ScreensScene s;
    s.Rig().Open("DailyMissions");
    s.RunFor(0.5);
    ASSERT_EQ(s.set.dailyMissions.panels.size(), 4u);
    // The loop starts at 1: the first of the four panels is not asked for a task text.
    for (std::size_t i = 1; i < 4; ++i) {
        const std::string& task =
            Child(*s.set.dailyMissions.panels[i], "TextTask").GetComponent<bw::Text>()->text;
        EXPECT_FALSE(task.empty());
    }
    const std::string& clock = Child(*s.set.dailyMissions.root, "Clock/Text").GetComponent<bw::Text>()->text;
    // Eight characters with colons at 2 and 5 is the shape of 23:59:59. The length is asserted
    // first so that both indexes are in range; the digits themselves are not checked.
    ASSERT_EQ(clock.size(), 8u) << clock;
    EXPECT_EQ(clock[2], ':');
    EXPECT_EQ(clock[5], ':');
}

TEST(ScreenPlayTest, TheDailyBonusShowsTodayAndGoesAfterTheCollect) {
    ScreensScene s;
    // Set before the screen opens, so that there is no wait in days and the window is expected at
    // once.
    s.set.dailyBonus.screen->daysForWaiting = 0;
    s.Rig().Open("DailyBonus");
    s.RunFor(0.6);
    ASSERT_TRUE(s.set.dailyBonus.window->ActiveSelf());
    s.set.dailyBonus.buttonCollect->Press();
    s.RunFor(3.0);
    EXPECT_FALSE(s.set.dailyBonus.window->ActiveSelf());
}

TEST(ScreenPlayTest, TheWardrobeTileWaitsForTheSecondLevel) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        SceneSetup setup;
        // The level goes into the setup before the scene is built from it. Levels count from 0, so
        // the tile is off at 0 and on at 1, the second level.
        setup.level = level;
        ScreensScene s(setup);
        s.Rig().Open("StartScreen");
        s.RunFor(1.0);
        EXPECT_EQ(s.set.start.buttonStorage->Owner().ActiveSelf(), level >= 1);
    }
}

TEST(ScreenPlayTest, TheVipWindowClosesWithItsAnimationWhenClaimed) {
    ScreensScene s;
    bool hidden = false;
    s.set.vip.hide->hideEvent.AddListener([&] { hidden = true; });
    s.Rig().Open("VipLevelScreen");
    s.RunFor(1.0);
    s.set.vip.buttonClaim->Press();
    // By the end of this wait both must have happened: the hide event has been raised and the
    // window's object is switched off.
    s.RunFor(0.6);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(s.set.vip.hide->Owner().ActiveSelf());
}

}  // namespace
}  // namespace screenstest
