// The native shop on a real scene: variants opened once, offer slots that draw a locked
// product or show their group completed, the stored shop segment, the unlock popup and its
// rewarded get button, diamond purchases through the wallet, the reward button and the
// purchase effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopDefaultState.h"
#include "package/native_shop/NativeShopPopupGetButton.h"
#include "package/native_shop/NativeShopPopupNoThanksButton.h"
#include "package/native_shop/NativeShopProductPreView.h"
#include "package/native_shop/NativeShopProductsInfo.h"
#include "package/native_shop/NativeShopRewardButton.h"
#include "package/native_shop/NativeShopRewardProductWindow.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/native_shop/RegisterNativeShopTypes.h"
#include "package/native_shop/ScreensRewardButtonState.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/RewardedAdvertService.h"
#include "package/store/ShopWrapper.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/store/ShopTestParts.h"

namespace shoptest {
namespace {

namespace NativeShop = Packages::Scripts::Runtime::NativeShop;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Store::ShopWrapper;

// One offer slot: the preview with its model spawn point and marks, the diamond button (its
// first child the price), the advert button, and the unlock button that opens the popup.
struct Slot {
    // These pointers are borrowed: the scene owns what they point to, so a Slot can be used only
    // while its ShopScene lives. Copying a Slot copies pointers, not scene objects.
    NativeShop::NativeShopProductPreView* preview = nullptr;
    NativeShop::NativeShopDefaultButton* buy = nullptr;
    NativeShop::NativeShopRewardButton* advert = nullptr;
    bw::Button* unlock = nullptr;
    // The group mark goes to the preview and appears when the slot finds no locked product of its
    // group. The other mark, completedMark, goes to the diamond and advert buttons and appears
    // after a purchase in the slot.
    bw::SceneObject* completedGroupMark = nullptr;
    bw::SceneObject* completedMark = nullptr;
    // The frame is handed to the diamond button, to the advert button and to the variant's
    // greenFrames list. A purchase in one slot switches off the frame of another.
    bw::SceneObject* greenFrame = nullptr;
    // Parent of the product model, so its child count tells whether a model is shown.
    bw::SceneObject* spawn = nullptr;
};

// Blades: B0 bought and equipped, B1..B3 locked (group Blades, 300 + 100 per purchase);
// GoldBlades: G0, G1 locked (group GoldBlades); Skins: S0 bought and equipped. The shop panel
// holds two variants: type 0 with a Blades slot and a GoldBlades slot, type 1 with a Skins slot.
struct ShopScene {
    // Members are constructed before this body and in declaration order, so the test environment
    // and the scene exist before the catalogue and before the first setting is written. The body
    // then builds the objects, connects the wallet and the fake adverts, and runs one frame. No
    // variant is open afterwards; a test has to call OpenNativeShop and run a frame before it
    // looks at a slot.
    explicit ShopScene(int amount = 1000, bool allBladesBought = false)
        : catalogue(
              {{"Blades", "Blades", 300, 100, 1000}, {"GoldBlades", "Gold", 500, 0, 500}, {"Skins", "Skins"}},
              Entries(allBladesBought)) {
        RegisterTypes(registry);
        NativeShop::RegisterNativeShopTypes(registry);
        // The amount outlives this temporary: Amount() reads it back through another one, so the
        // value is kept outside the object. It is set before the diamonds panel is built.
        ScreenPropertiesImpl().SetAmount(amount);
        ScreenPropertiesImpl().SetIsSound(true);
        bw::Scene& scene = s.Scene();
        {
            // Components get their fields after AddComponent has returned, so the wiring is kept
            // in this block. It closes before the wallet is connected and the first frame runs.
            bw::SceneBuild build(scene);
            catalogue.Load(scene, registry);
            diamonds = std::make_unique<DiamondsPanel>(s);
            // The shop looks for the effect under this name: once the object is destroyed, a
            // purchase logs an error that contains it.
            bw::SceneObject& effect = scene.CreateObject("MidPointDefaultStore");
            portal = &AddTriggers(effect, {"StartPortalEffect"});
            portalParticles = &effect.AddComponent<bw::ParticleEffect>();
            // The particles must start idle, or IsPlaying after a purchase would prove nothing.
            portalParticles->playOnAwake = false;

            screenObject = &s.AddScreen("NativeShopScreen");
            bw::SceneObject& panel = s.AddStretched(*screenObject, "ShopPanel").Owner();
            info = &panel.AddComponent<NativeShop::NativeShopProductsInfo>();
            // Creation order matters. The shop type is an index into the panel's children, so
            // ShopType0 has to be the first child, and the tests take the slots as 0 for Blades, 1
            // for GoldBlades and 2 for Skins.
            bw::SceneObject& type0 = Variant(panel, "ShopType0");
            slots.push_back(AddSlot(type0, "Slot0", "Blades"));
            slots.push_back(AddSlot(type0, "Slot1", "GoldBlades"));
            bw::SceneObject& type1 = Variant(panel, "ShopType1");
            slots.push_back(AddSlot(type1, "Slot2", "Skins"));

            popupObject = &s.AddStretched(*screenObject, "RewardWindow").Owner();
            // Inactive from the start, so that a test can see a slot's unlock button open it.
            popupObject->SetActive(false);
            popupAnimator = &AddTriggers(*popupObject, {"NativeShopWindowClose"});
            modelSpawn = &s.AddRect(*popupObject, "ModelSpawn").Owner();
            getButton = &s.AddButton(*popupObject, "ButtonGet");
            auto& get = getButton->Owner().AddComponent<NativeShop::NativeShopPopupGetButton>();
            get.nativeShopRewardWindow = popupObject;
            auto& getAdvert = getButton->Owner().AddComponent<Store::RewardedAdvertMono>();
            // The reward reaches the get button by method name. No click call is wired to the
            // button here, so a press alone unlocks nothing; GetProductCallback runs when the fake
            // advert is completed.
            getAdvert.onRewarded.AddCall(getButton->Owner(), "GetProductCallback");
            bw::Button& noThanks = s.AddButton(*popupObject, "ButtonNoThanks");
            noThanks.Owner()
                .AddComponent<NativeShop::NativeShopPopupNoThanksButton>()
                .nativeShopRewardWindow = popupObject;
            noThanks.onClick.AddCall(noThanks.Owner(), "CloseRewardWindow");
            popup = &popupObject->AddComponent<NativeShop::NativeShopRewardProductWindow>();
            // This field has the same name as the preview's but takes the popup's own get button,
            // while the preview takes the button that opens the popup.
            popup->unlockProductButton = &getButton->Owner();
            popup->productModelSpawn = modelSpawn;

            // The list nativeShopScreens is not filled here: the screen collects the variants from
            // the shop panel itself.
            shop = &screenObject->AddComponent<NativeShop::NativeShopScreen>();
            shop->nativeShopRewardWindow = popupObject;
        }
        diamonds->Connect(s);
        // With the fake in place a test decides when the reward arrives, by calling
        // CompleteReward.
        scene.System<Store::RewardedAdvertService>().SetAds(&ads);
        s.Frame();
    }

    // Builds B0 to B3 with ids 1 to 4, G0 and G1 with ids 11 and 12, and S0 with id 21. Blades and
    // gold blades are two groups but share the type blade-default, which is why the tests count
    // active blades across both.
    static std::vector<ProductEntry> Entries(bool allBladesBought) {
        std::vector<ProductEntry> entries = Products("B", 4, 1, "blade-default", "Blades");
        for (ProductEntry& entry : entries)
            entry.bought = allBladesBought;
        // This comes after the loop because the loop clears the bought flag of B0 when
        // allBladesBought is false.
        entries[0].bought = entries[0].active = true;
        // The gold blades are added after the loop and so stay locked even with allBladesBought; a
        // test that needs them bought writes their purchase keys itself.
        for (const ProductEntry& gold : Products("G", 2, 11, "blade-default", "GoldBlades"))
            entries.push_back(gold);
        entries.push_back({"S0", 21, "skin", "Skins", true, true});
        return entries;
    }

    // A variant starts inactive and already carries its state component, which AddSlot needs for
    // the list of green frames.
    bw::SceneObject& Variant(bw::SceneObject& panel, const std::string& name) {
        bw::SceneObject& variant = s.AddStretched(panel, name).Owner();
        variant.SetActive(false);
        variant.AddComponent<NativeShop::NativeShopDefaultState>();
        variant.AddComponent<bw::SoundPlayer>();
        return variant;
    }

    // The preview is added last, when the marks and the unlock button it refers to exist. The
    // variant must come from Variant(), as its state component is used directly.
    Slot AddSlot(bw::SceneObject& variant, const std::string& name, const std::string& group) {
        Slot slot;
        bw::SceneObject& object = s.AddRect(variant, name, {0, 0}, {300, 400}).Owner();
        slot.spawn = &s.AddRect(object, "Spawn").Owner();
        slot.completedGroupMark = &s.AddImage(object, "CompletedGroupMark").Owner();
        // The marks and the frame start off, so one found active later was switched on after the
        // build.
        slot.completedGroupMark->SetActive(false);
        slot.completedMark = &s.AddImage(object, "CompletedMark").Owner();
        slot.completedMark->SetActive(false);
        slot.greenFrame = &s.AddImage(object, "GreenFrame").Owner();
        slot.greenFrame->SetActive(false);
        variant.GetComponent<NativeShop::NativeShopDefaultState>()->greenFrames.emplace_back(
            *slot.greenFrame);

        bw::Button& buy = s.AddButton(object, "ButtonBuy");
        s.AddText(buy.Owner(), "Text_Cost");
        slot.buy = &buy.Owner().AddComponent<NativeShop::NativeShopDefaultButton>();
        slot.buy->completedMark = slot.completedMark;
        slot.buy->greenFrame = slot.greenFrame;
        // Silent samples are enough: SoundsPlayed matches starts by the clip's name, and the same
        // clip serves the diamond and the advert purchase.
        const auto sound =
            std::make_shared<bw::SoundClip>("ProductBought", std::vector<float>(50, 0.0f), 1000);
        slot.buy->productBoughtSound = sound;
        buy.onClick.AddCall(buy.Owner(), "BuyForDiamonds");

        // Neither an advert component nor a click call is wired to this button, so its reward is
        // tested by calling the callback directly.
        bw::Button& advert = s.AddButton(object, "ButtonAdvert");
        slot.advert = &advert.Owner().AddComponent<NativeShop::NativeShopRewardButton>();
        slot.advert->completedMark = slot.completedMark;
        slot.advert->greenFrame = slot.greenFrame;
        slot.advert->productBoughtSound = sound;

        slot.unlock = &s.AddButton(object, "ButtonUnlock");
        // The call goes to the diamond button's object, not to the unlock button's own:
        // GetTargetProduct lives there and opens the popup with the slot's product.
        slot.unlock->onClick.AddCall(buy.Owner(), "GetTargetProduct");

        slot.preview = &object.AddComponent<NativeShop::NativeShopProductPreView>();
        slot.preview->targetGroupId = group;
        slot.preview->spawnProductModelPoint = slot.spawn->GetComponent<bw::UiRect>();
        slot.preview->completedGroupMark = slot.completedGroupMark;
        slot.preview->unlockProductButton = &slot.unlock->Owner();
        return slot;
    }

    // The default of -1 keeps an absent key apart from a stored 0. A check for 0 therefore also
    // demands that the key has been written.
    int Stored(const std::string& key, int absent = -1) { return env.Store().GetInt(key, absent); }
    int Amount() const { return ScreenPropertiesImpl().Amount(); }
    // Adds up the stored flags, with an absent key counting as 0, so the sum is the number of
    // active products as long as the flags are 0 or 1. Keys go by type, so ids of several groups
    // can be passed when they share one.
    int ActiveCount(const std::string& type, const std::vector<int>& ids) {
        int active = 0;
        for (int id : ids)
            active += Stored(ShopWrapper::ActiveKey(type, id), 0);
        return active;
    }
    // Counts starts since the environment was created, so compare it with the total expected up to
    // that point.
    int SoundsPlayed() {
        int played = 0;
        for (const auto& start : env.Audio().Starts())
            played += start.clip == "ProductBought" ? 1 : 0;
        return played;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    bwtest::package::FakeScreenAds ads;
    bw::ComponentRegistry registry;
    CatalogueParts catalogue;
    std::unique_ptr<DiamondsPanel> diamonds;
    bw::AnimationController* portal = nullptr;
    bw::ParticleEffect* portalParticles = nullptr;
    bw::SceneObject* screenObject = nullptr;
    NativeShop::NativeShopScreen* shop = nullptr;
    NativeShop::NativeShopProductsInfo* info = nullptr;
    std::vector<Slot> slots;
    bw::SceneObject* popupObject = nullptr;
    bw::AnimationController* popupAnimator = nullptr;
    bw::SceneObject* modelSpawn = nullptr;
    bw::Button* getButton = nullptr;
    NativeShop::NativeShopRewardProductWindow* popup = nullptr;
};

// A type beyond the list makes at() throw, so ask only for types the panel has, here 0 and 1.
bw::SceneObject& VariantObject(ShopScene& shop, int type) {
    return *shop.shop->nativeShopScreens.at(static_cast<std::size_t>(type));
}

TEST(NativeShopOffers, TheFirstOpenShowsItsVariantAndLaterOnesChangeNothing) {
    ShopScene shop;
    ASSERT_EQ(shop.shop->nativeShopScreens.size(), 2u) << "the variants are the shop panel's children";
    EXPECT_EQ(VariantObject(shop, 0).Name(), "ShopType0");

    bw::LogCapture log;
    // An unknown type must leave the shop unopened; if it counted as the one open, the call with
    // type 0 below would show nothing.
    shop.shop->OpenNativeShop(5);
    EXPECT_TRUE(log.Contains("there is no shop variant for shop type 5", bw::LogLevel::Error));
    EXPECT_FALSE(shop.shop->NativeShopOpened());

    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    EXPECT_TRUE(VariantObject(shop, 0).ActiveSelf());
    // Neither of these calls may have an effect: the first asks for another variant, the second
    // repeats the one already shown.
    shop.shop->OpenNativeShop(1);
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    EXPECT_FALSE(VariantObject(shop, 1).ActiveSelf()) << "one variant per life of the screen";
    EXPECT_TRUE(VariantObject(shop, 0).ActiveSelf());
}

TEST(NativeShopOffers, ASlotDrawsALockedProductOfItsGroupAndShowsItsModel) {
    for (std::uint64_t seed : {3u, 9u, 27u}) {
        // Seeding comes before the scene so that a run can be repeated. Several seeds are tried
        // because one lucky draw could miss B0 by chance.
        bw::Random::Seed(seed);
        ShopScene shop;
        shop.shop->OpenNativeShop(0);
        shop.s.Frame();
        const Slot& slot = shop.slots[0];
        const std::shared_ptr<Store::Product>& product = slot.preview->CurrentProduct();
        ASSERT_TRUE(product);
        EXPECT_NE(product->Name(), "B0") << "B0 is bought";
        EXPECT_EQ(product->GroupId(), "Blades");
        EXPECT_EQ(slot.preview->availableProducts.size(), 3u);

        ASSERT_EQ(slot.spawn->Node().ChildCount(), 1u);
        const bw::SceneNode& model = slot.spawn->Node().Child(0);
        EXPECT_EQ(model.Owner().Name(), product->Name() + "Model");
        EXPECT_EQ(model.LocalScale(), (bw::Vec3{132, 132, 132}));
        EXPECT_EQ(model.LocalPosition(), (bw::Vec3{1, 62, 3}));
        EXPECT_FALSE(slot.completedGroupMark->ActiveSelf());
        EXPECT_TRUE(slot.unlock->Owner().ActiveSelf());

        // The price is 300 + 100 x 0: B0 is bought from the start, but that has not raised the
        // price.
        EXPECT_EQ(slot.buy->CurrentProductCost(), 300);
        EXPECT_EQ(slot.buy->Owner().Node().Child(0).Owner().GetComponent<bw::Text>()->text, "300");
    }
}

TEST(NativeShopOffers, ACompletedGroupShowsItsMarkAndHidesTheUnlockButton) {
    ShopScene shop(1000, true);
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    const Slot& slot = shop.slots[0];
    EXPECT_FALSE(slot.preview->CurrentProduct());
    EXPECT_TRUE(slot.completedGroupMark->ActiveSelf());
    EXPECT_FALSE(slot.unlock->Owner().ActiveSelf());
    EXPECT_EQ(slot.spawn->Node().ChildCount(), 0u) << "no model is shown";
    EXPECT_FALSE(slot.buy->GetComponent<bw::Button>()->interactable) << "nothing to sell";
    // Called directly, past the disabled button, to show that the method itself refuses and takes
    // no diamonds.
    EXPECT_FALSE(slot.buy->BuyForDiamonds());
    EXPECT_EQ(shop.Amount(), 1000);
}

TEST(NativeShopOffers, TheShopSegmentIsStoredWithTheLevelAndFallsBackToOneWhenEveryBladeIsBought) {
    struct Case {
        bool allBought;
        int expectedSegment;
    };
    for (const Case c : {Case{false, 3}, Case{true, 1}}) {
        ShopScene shop(1000, c.allBought);
        if (c.allBought) {
            // The gold blades too: no blade is left.
            for (int id : {11, 12})
                shop.env.Store().SetInt(ShopWrapper::PurchaseKey("GoldBlades", id), 1);
        }
        // The level is set before the update because the update stores it next to the segment.
        ScreenPropertiesImpl().SetLevel(7);
        // Segment 3 goes in both times. It is kept while blades are locked and replaced by 1 when
        // none is left.
        shop.shop->UpdateLastShopSegmentData(3);
        EXPECT_EQ(shop.Stored("LastShopSegment"), c.expectedSegment);
        EXPECT_EQ(shop.Stored("LastSavedLevelWithShop"), 7);
    }
}

TEST(NativeShopOffers, ThePopupShowsOneModelAtATime) {
    ShopScene shop;
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    shop.slots[0].unlock->Press();
    EXPECT_TRUE(shop.popupObject->ActiveSelf());
    EXPECT_EQ(shop.popup->CurrentProduct(), shop.slots[0].preview->CurrentProduct());
    // A Ref, not a pointer, because it turns false once the object is destroyed, which is checked
    // after the second press.
    const bw::Ref<bw::SceneObject> first = shop.popup->ShownModel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Node().LocalScale(), (bw::Vec3{132, 132, 132}));

    // The popup is still open here, so the second product has to replace the first model, not join
    // it.
    shop.slots[1].unlock->Press();
    EXPECT_FALSE(first) << "the first model is destroyed before the second is shown";
    ASSERT_EQ(shop.modelSpawn->Node().ChildCount(), 1u);
    EXPECT_EQ(shop.modelSpawn->Node().Child(0).Owner().Name(),
              shop.slots[1].preview->CurrentProduct()->Name() + "Model");

    shop.popupObject->Node().Find("ButtonNoThanks")->Owner().GetComponent<bw::Button>()->Press();
    EXPECT_TRUE(TakeTrigger(*shop.popupAnimator, "NativeShopWindowClose"));
    // The press is checked for the close trigger; switching the window off is a separate call,
    // which the test makes itself.
    shop.popup->DisableCurrentWindow();
    EXPECT_FALSE(shop.popupObject->ActiveSelf());
}

TEST(NativeShopOffers, TheRewardedGetButtonUnlocksAndEquipsThePopupProduct) {
    ShopScene shop;
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    const Slot& slot = shop.slots[0];
    // Copied, not bound by reference, so the test can still name the product whatever the preview
    // holds after the unlock.
    const std::shared_ptr<Store::Product> product = slot.preview->CurrentProduct();
    const int step = shop.Stored(ShopWrapper::CostStepKey("Blades"));
    slot.unlock->Press();
    shop.getButton->Press();
    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", product->Id())), 0)
        << "nothing before the reward";
    shop.ads.CompleteReward();

    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", product->Id())), 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::CostStepKey("Blades")), step + 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::ActiveKey("blade-default", product->Id())), 1);
    // B0 was equipped before, so a count of 1 together with the active key above means that B0 has
    // been unequipped.
    EXPECT_EQ(shop.ActiveCount("blade-default", {1, 2, 3, 4, 11, 12}), 1) << "the only active blade";
    EXPECT_EQ(shop.catalogue.Selected(product->Name()), 1);
    EXPECT_TRUE(TakeTrigger(*shop.popupAnimator, "NativeShopWindowClose"));
    EXPECT_TRUE(slot.completedMark->ActiveSelf());
    EXPECT_FALSE(slot.buy->GetComponent<bw::Button>()->interactable) << "the slot has nothing more to sell";
    EXPECT_EQ(shop.Amount(), 1000) << "an advert unlock is free";

    // A second reward for the same popup unlocks nothing more.
    shop.getButton->Owner().GetComponent<NativeShop::NativeShopPopupGetButton>()->GetProductCallback();
    // A repeated unlock would have raised the value to step + 2.
    EXPECT_EQ(shop.Stored(ShopWrapper::CostStepKey("Blades")), step + 1);
}

TEST(NativeShopOffers, ADiamondPurchaseIsRefusedUntilTheBalanceCoversThePrice) {
    ShopScene shop(200);
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    const Slot& slot = shop.slots[0];
    bw::Button& button = *slot.buy->GetComponent<bw::Button>();
    const std::shared_ptr<Store::Product> product = slot.preview->CurrentProduct();
    EXPECT_FALSE(button.interactable) << "300 cannot be paid from 200";
    // The disabled button is bypassed by a direct call; a refused purchase must leave the balance,
    // the purchase key and the mark as they were.
    EXPECT_FALSE(slot.buy->BuyForDiamonds());
    EXPECT_EQ(shop.Amount(), 200);
    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", product->Id())), 0);
    EXPECT_FALSE(slot.completedMark->ActiveSelf());

    // 200 + 100 is exactly the price, the smallest balance that pays. The sum goes through the
    // wallet, and the button must react with no frame in between.
    shop.diamonds->wallet->Add(100);
    EXPECT_TRUE(button.interactable) << "the button follows the balance";
    // Lit by hand, so that the purchase has another slot's frame to put out.
    shop.slots[1].greenFrame->SetActive(true);
    button.Press();
    EXPECT_EQ(shop.Amount(), 0);
    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", product->Id())), 1);
    EXPECT_EQ(shop.ActiveCount("blade-default", {1, 2, 3, 4, 11, 12}), 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::ActiveKey("blade-default", product->Id())), 1);
    EXPECT_EQ(shop.catalogue.Selected(product->Name()), 1);
    EXPECT_TRUE(slot.completedMark->ActiveSelf());
    EXPECT_TRUE(slot.greenFrame->ActiveSelf());
    EXPECT_FALSE(shop.slots[1].greenFrame->ActiveSelf()) << "one green frame at a time";
    EXPECT_TRUE(TakeTrigger(*shop.portal, "StartPortalEffect"));
    EXPECT_TRUE(shop.portalParticles->IsPlaying());
    EXPECT_EQ(shop.SoundsPlayed(), 1);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(shop.slots[1].buy->GetComponent<bw::Button>()->interactable, false)
        << "0 diamonds left for 500";
    // The counter needs time to run to the new balance, so the shown text is read after 1.2
    // seconds.
    shop.s.RunFor(1.2);
    EXPECT_EQ(shop.diamonds->Shown(), "0") << "the counter ends on the balance";
}

TEST(NativeShopOffers, TheRewardButtonStaysBlockedAndItsRewardUnlocksTheSlot) {
    ShopScene shop;
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    Slot& slot = shop.slots[0];
    bw::Button& button = *slot.advert->GetComponent<bw::Button>();
    // Switched on by hand, so that finding it off after 1.1 seconds proves the blocking is
    // repeated, not done just once at the start.
    button.interactable = true;
    shop.s.RunFor(1.1);
    EXPECT_FALSE(button.interactable) << "blocked again every second, as the shop ships";

    const std::shared_ptr<Store::Product> product = slot.preview->CurrentProduct();
    // Called in place of a finished advert. The unlock must leave the same traces as a diamond
    // purchase: stored keys, selection, mark, frame, portal and sound.
    slot.advert->GetTargetRewardProductCallback();
    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", product->Id())), 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::ActiveKey("blade-default", product->Id())), 1);
    EXPECT_EQ(shop.catalogue.Selected(product->Name()), 1);
    EXPECT_TRUE(slot.completedMark->ActiveSelf());
    EXPECT_TRUE(slot.greenFrame->ActiveSelf());
    EXPECT_TRUE(TakeTrigger(*shop.portal, "StartPortalEffect"));
    EXPECT_EQ(shop.SoundsPlayed(), 1);
    EXPECT_FALSE(slot.advert->Owner().ActiveSelf());
}

TEST(NativeShopOffers, APurchaseGoesOnWithoutThePortalEffect) {
    ShopScene shop;
    bw::DestroyImmediate(*shop.s.Scene().Find("MidPointDefaultStore"));
    shop.shop->OpenNativeShop(0);
    shop.s.Frame();
    bw::LogCapture log;
    // A missing effect costs an error in the log, not the purchase: the sound plays and 1000 - 300
    // leaves 700.
    EXPECT_TRUE(shop.slots[0].buy->BuyForDiamonds());
    EXPECT_TRUE(log.Contains("MidPointDefaultStore", bw::LogLevel::Error));
    EXPECT_EQ(shop.SoundsPlayed(), 1);
    EXPECT_EQ(shop.Amount(), 700);
}

TEST(NativeShopOffers, TheRewardButtonStateKeepsItsButtonAvailable) {
    ShopScene shop;
    bw::Button* button = nullptr;
    bw::SceneObject* adsOff = nullptr;
    {
        bw::SceneBuild build(shop.s.Scene());
        button = &shop.s.AddButton(*shop.screenObject, "ButtonRewarded");
        adsOff = &shop.s.AddImage(button->Owner(), "AdsOff").Owner();
        // The test starts from the opposite of what it expects: the button disabled and the
        // picture, which is not switched off here, still active. The frame below has to turn both
        // round.
        button->interactable = false;
        button->Owner().AddComponent<NativeShop::ScreensRewardButtonState>().adsOffImage = adsOff;
    }
    shop.s.Frame();
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(adsOff->ActiveSelf());
}

}  // namespace
}  // namespace shoptest
