// The reward cases of the native shop on a real scene: the free open and its amount table,
// the end of an opening animation, advert opens of ordinary cases, the last case's product or
// its fixed diamonds, the counters kept per device across visits, and each case paying once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/native_shop/NativeShopRewardAnimationEvents.h"
#include "package/native_shop/NativeShopRewardCrystalsText.h"
#include "package/native_shop/NativeShopRewardFreeOpenCase.h"
#include "package/native_shop/NativeShopRewardOpenCase.h"
#include "package/native_shop/NativeShopRewardProductObject.h"
#include "package/native_shop/NativeShopRewardProductState.h"
#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "package/native_shop/RegisterNativeShopTypes.h"
#include "package/native_shop/SpotlightEffects.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/RewardedAdvertService.h"
#include "package/store/ShopWrapper.h"
#include "platform/audio/SoundPlayer.h"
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

// Plays through a screen of three reward cases and checks what gets paid, stored and shown at each
// step. CasesScene builds the screen on an environment owned by the test, which then drives it in
// a fixed order: a free open, the end of that case's animation, which reveals the other reward
// buttons, and then advert opens through the fake adverts. Payouts show up in the stored balance
// and in two stored counters, which also choose the next table entry. Because those values live in
// the environment and not in the scene, a second CasesScene on the same environment acts as a
// later visit.
constexpr std::string_view FreeCount = "NativeShopRewardTotalPrizesReceivedPrefs";
// Indexes the advert table before it is raised: at 0 an ordinary advert open pays 30, at 1 it pays
// 60. The last case raises it too, but only when it falls back to its fixed diamonds.
constexpr std::string_view AdvertCount = "NativeShopRewardTotalPrizesReceivedPrefs2";

// Non-owning pointers into one case's objects, so copies of a Case refer to the same objects and
// none may be used after the scene is gone. `free` has a shorter life: a frame after it is pressed
// the button can no longer be found under the case.
struct Case {
    NativeShop::NativeShopRewardProductState* state = nullptr;
    bw::AnimationController* holder = nullptr;
    bw::AnimationController* model = nullptr;
    bw::Button* free = nullptr;
    bw::Button* reward = nullptr;
    bw::SceneObject* crystals = nullptr;
    bw::Text* crystalsText = nullptr;
    bw::SceneObject* bestPrize = nullptr;
    bw::SceneObject* checkMark = nullptr;
    bw::ParticleEffect* stars = nullptr;
};

// Blades B0 (bought, equipped), B1 and B2 (locked, unless `noLockedBlade`) of type
// "blade-default"; the title draws its best prize from them. Three cases in a row; the last
// one is wired to the last-case reward. Free opens pay [5, 10, 20], advert opens [30, 60],
// the last case without a product 77.
struct CasesScene {
    // The environment must already hold the wanted balance and counters, since the first frame
    // runs in here. When this returns the title has chosen its prize, and a test can read it at
    // once.
    explicit CasesScene(bwtest::package::PackageTestEnvironment& environment, bool noLockedBlade = false)
        : env(environment), catalogue({{"Blades", "Blades", 300, 100, 1000}}, Entries(noLockedBlade)) {
        // Both sets of types go into the registry before the catalogue is loaded with it.
        RegisterTypes(registry);
        NativeShop::RegisterNativeShopTypes(registry);
        // Switched on so that the tests counting prize sounds do not depend on the stored setting.
        ScreenPropertiesImpl().SetIsSound(true);
        bw::Scene& scene = s.Scene();
        {
            // The fields set after each AddComponent below are all filled in by the time this
            // block closes and the first frame runs.
            bw::SceneBuild build(scene);
            catalogue.Load(scene, registry);
            diamonds = std::make_unique<DiamondsPanel>(s);
            // No case or title is given a pointer to this object, so its name and trigger must
            // stay as the shop code expects them. The last case's product is what sets the trigger
            // off.
            portal = &AddTriggers(scene.CreateObject("MidPointDefaultStore"), {"StartPortalEffect"});
            // The two tables sit on separate objects shared by the three cases. Their values do
            // not overlap, so a balance tells which table paid: 5, 10 or 20 for a free open, 30 or
            // 60 for an advert.
            bw::SceneObject& freeTable = scene.CreateObject("FreeTable");
            freeTable.AddComponent<Store::PrizeDiamondsController>().costs = {5, 10, 20};
            bw::SceneObject& advertTable = scene.CreateObject("AdvertTable");
            advertTable.AddComponent<Store::PrizeDiamondsController>().costs = {30, 60};

            bw::SceneObject& screen = s.AddScreen("NativeShopRewardScreen");
            bw::SceneObject& titleObject = s.AddRect(screen, "TitlePanel", {0, 600}).Owner();
            titleSpawn = &s.AddRect(titleObject, "Spawn").Owner();
            crystalsCase = &s.AddImage(titleObject, "CrystalsCase").Owner();
            // Starts hidden, so finding it active later shows that the title switched it on for
            // lack of a product.
            crystalsCase->SetActive(false);
            title = &titleObject.AddComponent<NativeShop::NativeShopRewardProductTitle>();
            title->spawnProductModelPoint = titleSpawn->GetComponent<bw::UiRect>();
            title->crystalsCase = crystalsCase;
            s.AddRect(screen, "Spotlight").Owner().AddComponent<NativeShop::SpotlightEffects>();

            bw::SceneObject& rowObject = s.AddRect(screen, "Cases", {0, 0}, {900, 400}).Owner();
            rowObject.AddComponent<bw::SoundPlayer>();
            row = &rowObject.AddComponent<NativeShop::NativeShopRewardProductsInfo>();
            for (int i = 0; i < 3; ++i)
                cases.push_back(AddCase(rowObject, i, freeTable, advertTable));
        }
        diamonds->Connect(s);
        // The service must have the fake before a reward button is pressed, because AdvertOpen
        // finishes the advert through this same object.
        scene.System<Store::RewardedAdvertService>().SetAds(&ads);
        // Gives the components their first frame. Without it the tests would look at the title's
        // product and model too early.
        s.Frame();
    }

    // By default the bought flags come out as true, false, false for B0 to B2, and with
    // `noLockedBlade` as true, true, true. The skin is appended after the loop and stays unbought
    // in both setups, so a prize drawn from the wrong type would be noticed even when no blade is
    // locked.
    static std::vector<ProductEntry> Entries(bool noLockedBlade) {
        std::vector<ProductEntry> entries = Products("B", 3, 1, "blade-default", "Blades");
        for (ProductEntry& entry : entries)
            entry.bought = noLockedBlade;
        // Runs after the loop, which would otherwise leave B0 unbought in the default setup.
        entries[0].bought = entries[0].active = true;
        entries.push_back({"S0", 21, "skin", "Skins", false, false});
        return entries;
    }

    // Builds one case and ties its parts to a single product state, which the model's animation
    // events and the crystals text also point to. The x position follows the index: -300, 0 and
    // 300 for the three cases.
    Case AddCase(bw::SceneObject& rowObject, int index, bw::SceneObject& freeTable,
                 bw::SceneObject& advertTable) {
        Case c;
        bw::SceneObject& object = s.AddRect(rowObject, "Case" + std::to_string(index),
                                            {300.0f * static_cast<float>(index) - 300, 0})
                                      .Owner();
        c.holder = &AddTriggers(s.AddRect(object, "Holder").Owner(), {"UpdateCasePositionTrigger"});
        bw::SceneObject& model = s.AddRect(object, "Model").Owner();
        c.model = &AddTriggers(model, {"OpenCaseTrigger"});
        c.free = &s.AddButton(object, "FreeButton");
        c.free->Owner().AddComponent<NativeShop::NativeShopRewardFreeOpenCase>();
        // The handler is named by a string, here and in the calls below, so renaming the method
        // means changing the string as well; the compiler will not point it out.
        c.free->onClick.AddCall(c.free->Owner(), "FreeOpenCase");
        c.reward = &s.AddButton(object, "RewardButton");
        // Hidden until some case's animation end offers it, which is why the tests make a free
        // open and end its animation before any advert open.
        c.reward->Owner().SetActive(false);
        c.reward->Owner().AddComponent<NativeShop::NativeShopRewardOpenCase>();
        c.reward->onClick.AddCall(c.reward->Owner(), "GetTargetProduct");
        auto& advert = c.reward->Owner().AddComponent<Store::RewardedAdvertMono>();
        // A press only leads to the advert; the payout hangs on this event. Index 2 gets the
        // last-case callback, while 0 and 1 get the ordinary one that pays from the second table.
        advert.onRewarded.AddCall(c.reward->Owner(),
                                  index == 2 ? "GetTargetLastProductCallback" : "GetTargetProductCallback");
        c.crystals = &s.AddImage(object, "Crystals").Owner();
        c.crystals->SetActive(false);
        c.crystalsText = &s.AddText(*c.crystals, "Amount");
        c.bestPrize = &s.AddImage(object, "BestPrize").Owner();
        c.bestPrize->SetActive(false);
        c.bestPrize->AddComponent<NativeShop::NativeShopRewardProductObject>();
        c.checkMark = &s.AddImage(object, "CheckMark").Owner();
        c.checkMark->SetActive(false);
        c.stars = &object.CreateChild("Stars").AddComponent<bw::ParticleEffect>();
        // With automatic play off, a playing effect proves that opening the case started it.
        c.stars->playOnAwake = false;

        c.state = &object.AddComponent<NativeShop::NativeShopRewardProductState>();
        c.state->nativeShopRewardProductTitle = title;
        c.state->diamondsToGetController1 = &freeTable;
        c.state->diamondsToGetController2 = &advertTable;
        // The table values are all multiples of five and 77 is not, so this payout cannot be
        // mistaken for a sum of table entries.
        c.state->fixedRewardCrystals = 77;
        c.state->animatedHolder = &c.holder->Owner();
        c.state->currentCaseModel = &model;
        c.state->rewardButton = &c.reward->Owner();
        c.state->freeButton = &c.free->Owner();
        c.state->crystalsImage = c.crystals;
        c.state->bestPrizeIcon = c.bestPrize;
        c.state->checkMarkIcon = c.checkMark;
        c.state->starsParticles = c.stars;
        // PrizeSounds counts starts by this clip name, so the two strings must stay the same.
        c.state->productBoughtSound =
            std::make_shared<bw::SoundClip>("PrizeSound", std::vector<float>(50, 0.0f), 1000);
        // Must sit on the model's own object, because AnimationEnds sends the end event there.
        // From there it reaches the state through this pointer.
        model.AddComponent<NativeShop::NativeShopRewardAnimationEvents>().nativeShopRewardProductState =
            c.state;
        c.crystalsText->Owner()
            .AddComponent<NativeShop::NativeShopRewardCrystalsText>()
            .nativeShopRewardProductState = c.state;
        return c;
    }

    // The case's opening animation reaches its end event.
    void AnimationEnds(Case& c) { c.model->Owner().SendMessage("CaseOpenFinalEvent"); }
    // Needs a case whose reward button has been offered. The press asks for the advert and
    // CompleteReward plays its successful end; leaving out the second call pays nothing.
    void AdvertOpen(Case& c) {
        c.reward->Press();
        ads.CompleteReward();
    }
    // A missing key reads as 0 here, so a check for 0 means that nothing was counted, not that a
    // zero was written.
    int Stored(std::string_view key, int absent = 0) { return env.Store().GetInt(key, absent); }
    // A new properties object is made for each read. The balance is kept outside it, which is also
    // why a test can set it through a temporary before the scene exists.
    int Amount() const { return ScreenPropertiesImpl().Amount(); }
    // Goes through all starts the environment has recorded, so the result is a running total and
    // not the number since the last call.
    int PrizeSounds() {
        int played = 0;
        for (const auto& start : env.Audio().Starts())
            played += start.clip == "PrizeSound" ? 1 : 0;
        return played;
    }

    // Held by reference so that counters and balance outlive this scene. An environment owned here
    // would start each visit from nothing.
    bwtest::package::PackageTestEnvironment& env;
    bwtest::package::ScreenTestScene s;
    bwtest::package::FakeScreenAds ads;
    bw::ComponentRegistry registry;
    CatalogueParts catalogue;
    // Null until the constructor body makes it inside the build block, and connected only after
    // that block has closed.
    std::unique_ptr<DiamondsPanel> diamonds;
    bw::AnimationController* portal = nullptr;
    bw::SceneObject* titleSpawn = nullptr;
    bw::SceneObject* crystalsCase = nullptr;
    NativeShop::NativeShopRewardProductTitle* title = nullptr;
    NativeShop::NativeShopRewardProductsInfo* row = nullptr;
    // Filled completely in the constructor, so the references tests take to its elements are not
    // moved by later growth.
    std::vector<Case> cases;
};

TEST(NativeShopRewardCases, TheFreeOpenPaysByTheFirstTableAndHidesTheOtherFreeButtons) {
    bwtest::package::PackageTestEnvironment env;
    // Set before the scene is built, so the panel starts from 100 and a first payout of 5 must end
    // at 105.
    ScreenPropertiesImpl().SetAmount(100);
    {
        // The middle case is opened here and the first one on the next visit, which shows that the
        // free counter is shared and not kept per case.
        CasesScene shop(env);
        Case& opened = shop.cases[1];
        opened.free->Press();
        EXPECT_EQ(shop.Amount(), 105);
        EXPECT_EQ(shop.Stored(FreeCount), 1);
        EXPECT_EQ(opened.state->DiamondNumberToGet(), 5);
        EXPECT_EQ(shop.Stored(AdvertCount), 0);
        EXPECT_TRUE(TakeTrigger(*opened.model, "OpenCaseTrigger"));
        EXPECT_TRUE(opened.crystals->ActiveSelf());
        EXPECT_TRUE(opened.stars->IsPlaying());
        EXPECT_EQ(shop.row->TotalCountReceivedProducts(), 1);
        // The braces copy two Case values, which is harmless because the copies point to the same
        // buttons and pictures.
        for (const Case& other : {shop.cases[0], shop.cases[2]}) {
            EXPECT_FALSE(other.free->Owner().ActiveSelf()) << "only one free open";
            EXPECT_FALSE(other.crystals->ActiveSelf());
        }
        // The amount text and the removal of the free button are looked at after a frame; the
        // balance and counters above were already right within the press.
        shop.s.Frame();
        EXPECT_EQ(opened.crystalsText->text, "5") << "the crystals picture shows what was paid";
        EXPECT_TRUE(opened.state->Owner().Node().Find("FreeButton") == nullptr) << "the free button is gone";
        // The shown number rolls up over time, so it is given long enough to reach the stored
        // balance.
        shop.s.RunFor(1.2);
        EXPECT_EQ(shop.diamonds->Shown(), "105") << "the counter ends on the balance";

        // The end of the opening animation moves every case and offers the others for adverts.
        shop.AnimationEnds(opened);
        EXPECT_TRUE(opened.state->ProductReceived());
        EXPECT_TRUE(opened.checkMark->ActiveSelf());
        for (Case& c : shop.cases)
            EXPECT_TRUE(TakeTrigger(*c.holder, "UpdateCasePositionTrigger"));
        EXPECT_TRUE(shop.cases[0].reward->Owner().ActiveSelf());
        EXPECT_TRUE(shop.cases[2].reward->Owner().ActiveSelf());
        // The opened case is passed over while the other two are offered, so it cannot be opened a
        // second time through an advert.
        EXPECT_FALSE(opened.reward->Owner().ActiveSelf());
    }
    {
        // The first scene has been destroyed but the environment remains. The stored count of 1
        // selects entry 1 of the table, so the balance goes from 105 to 105 + 10 = 115.
        CasesScene nextVisit(env);
        nextVisit.cases[0].free->Press();
        EXPECT_EQ(nextVisit.Amount(), 115) << "the second free open ever pays the second entry";
        EXPECT_EQ(nextVisit.Stored(FreeCount), 2);
    }
}

TEST(NativeShopRewardCases, AdvertOpensOfOrdinaryCasesUseTheSecondTableAndCounter) {
    bwtest::package::PackageTestEnvironment env;
    ScreenPropertiesImpl().SetAmount(0);
    CasesScene shop(env);
    shop.cases[0].free->Press();
    // Reveals the reward buttons. Without this step the button pressed below would still be
    // inactive.
    shop.AnimationEnds(shop.cases[0]);

    Case& ordinary = shop.cases[1];
    ordinary.reward->Press();
    EXPECT_EQ(shop.Amount(), 5) << "nothing before the advert has paid out";
    shop.ads.CompleteReward();
    // The advert counter was 0, so entry 0 of the second table is paid: 5 + 30 = 35. The free
    // counter must stay at 1.
    EXPECT_EQ(shop.Amount(), 35);
    EXPECT_EQ(shop.Stored(AdvertCount), 1);
    EXPECT_EQ(shop.Stored(FreeCount), 1);
    EXPECT_FALSE(ordinary.reward->Owner().ActiveSelf());
    EXPECT_TRUE(ordinary.crystals->ActiveSelf());
    EXPECT_TRUE(TakeTrigger(*ordinary.model, "OpenCaseTrigger"));
    EXPECT_TRUE(ordinary.stars->IsPlaying());
    EXPECT_EQ(shop.row->TotalCountReceivedProducts(), 2);

    // Until its animation ends the case is opening: another case's end does not offer it again,
    // and a repeated reward pays nothing.
    ordinary.state->Owner()
        .GetComponentInChildren<NativeShop::NativeShopRewardOpenCase>(true)
        ->GetTargetProductCallback();
    // The callback was called directly because the button is already hidden, and the lookup had to
    // include inactive children to reach it. A second payment would have given 35 + 60 = 95.
    EXPECT_EQ(shop.Amount(), 35);
    // Sends the first case's end event again just to run the step that offers the remaining cases
    // while this one is still opening.
    shop.AnimationEnds(shop.cases[0]);
    EXPECT_FALSE(ordinary.reward->Owner().ActiveSelf());
    shop.AnimationEnds(ordinary);
    EXPECT_TRUE(ordinary.checkMark->ActiveSelf());
    EXPECT_FALSE(ordinary.reward->Owner().ActiveSelf());
}

TEST(NativeShopRewardCases, TheLastCaseGivesTheBestPrizeProduct) {
    bwtest::package::PackageTestEnvironment env;
    ScreenPropertiesImpl().SetAmount(50);
    CasesScene shop(env);
    // Kept from before the opening, because winning it changes which blades are locked. The later
    // checks compare against this same product.
    const std::shared_ptr<Store::Product> prize = shop.title->CurrentProduct();
    ASSERT_TRUE(prize);
    // B0 is already bought, which leaves B1 or B2. The type check below rules out the locked skin.
    EXPECT_NE(prize->Name(), "B0");
    EXPECT_EQ(prize->TypeId(), "blade-default");
    EXPECT_FALSE(shop.crystalsCase->ActiveSelf());
    ASSERT_EQ(shop.titleSpawn->Node().ChildCount(), 1u);
    EXPECT_EQ(shop.titleSpawn->Node().Child(0).LocalScale(), (bw::Vec3{132, 132, 132}));
    // Remembered so that the test can ask for one step more without relying on the value the
    // catalogue starts with.
    const int step = shop.Stored(ShopWrapper::CostStepKey("Blades"));

    shop.cases[0].free->Press();
    shop.AnimationEnds(shop.cases[0]);
    Case& last = shop.cases[2];
    shop.AdvertOpen(last);

    EXPECT_EQ(shop.Stored(ShopWrapper::PurchaseKey("Blades", prize->Id())), 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::CostStepKey("Blades")), step + 1);
    EXPECT_EQ(shop.Stored(ShopWrapper::ActiveKey("blade-default", prize->Id())), 1);
    // Id 1 was the equipped blade. The prize takes its place, so the type is left with one active
    // product.
    EXPECT_EQ(shop.Stored(ShopWrapper::ActiveKey("blade-default", 1)), 0);
    EXPECT_EQ(shop.catalogue.Selected(prize->Name()), 1);
    EXPECT_TRUE(last.bestPrize->ActiveSelf());
    EXPECT_FALSE(last.crystals->ActiveSelf());
    EXPECT_FALSE(last.reward->Owner().ActiveSelf());
    EXPECT_TRUE(TakeTrigger(*last.model, "OpenCaseTrigger"));
    EXPECT_TRUE(TakeTrigger(*shop.portal, "StartPortalEffect"));
    EXPECT_TRUE(last.stars->IsPlaying());
    EXPECT_EQ(shop.PrizeSounds(), 1);
    // 50 + 5 from the free open. Neither the fixed 77 nor an advert table entry is added when a
    // product is given.
    EXPECT_EQ(shop.Amount(), 55) << "the product is the prize";
    EXPECT_EQ(shop.Stored(AdvertCount), 0);
    EXPECT_EQ(shop.row->TotalCountReceivedProducts(), 1) << "the last case does not count";

    // The best-prize display inside the case shows the title's product.
    const auto* display = last.bestPrize->GetComponent<NativeShop::NativeShopRewardProductObject>();
    // Compares the pointers, so an equal but separately chosen product would fail.
    EXPECT_EQ(display->CurrentProduct(), prize);
    ASSERT_TRUE(display->ShownModel());
    EXPECT_EQ(display->ShownModel()->Name(), prize->Name() + "Model");
}

TEST(NativeShopRewardCases, WithNothingLockedTheLastCasePaysItsFixedDiamonds) {
    bwtest::package::PackageTestEnvironment env;
    ScreenPropertiesImpl().SetAmount(0);
    // With B0 to B2 all bought, the title has no product to offer although the skin is still
    // locked.
    CasesScene shop(env, true);
    EXPECT_FALSE(shop.title->CurrentProduct());
    EXPECT_TRUE(shop.crystalsCase->ActiveSelf());
    EXPECT_EQ(shop.titleSpawn->Node().ChildCount(), 0u);

    shop.cases[0].free->Press();
    shop.AnimationEnds(shop.cases[0]);
    shop.AdvertOpen(shop.cases[2]);
    EXPECT_EQ(shop.Amount(), 5 + 77);
    EXPECT_EQ(shop.Stored(AdvertCount), 1) << "the fallback raises the advert counter";
    EXPECT_TRUE(shop.cases[2].crystals->ActiveSelf());
    EXPECT_FALSE(shop.cases[2].bestPrize->ActiveSelf());
    // The total covers the free open as well, so the two openings together started the prize sound
    // once.
    EXPECT_EQ(shop.PrizeSounds(), 1);

    // The advert counter, raised by the fallback, moves the ordinary case on in its table.
    shop.AdvertOpen(shop.cases[1]);
    // The counter stood at 1 after the fallback, so entry 1 is paid and the total is 142. Had the
    // fallback not counted, this open would have paid 30.
    EXPECT_EQ(shop.Amount(), 5 + 77 + 60);
    EXPECT_EQ(shop.Stored(AdvertCount), 2);
}

TEST(NativeShopRewardCases, TheSpotlightTurnsHalfADegreeEveryPhysicsStep) {
    bwtest::package::PackageTestEnvironment env;
    CasesScene shop(env);
    bw::SceneNode& spotlight = shop.s.Scene().Find("Spotlight")->Node();
    const bw::Quat before = spotlight.LocalRotation();
    // The run takes 20 frames of 0.01 s but ten physics steps, so a turn tied to frames would
    // reach 10 degrees and fail.
    shop.s.RunFor(0.2, 0.01f);  // ten physics steps
    // Multiplying by the inverse of the starting rotation leaves just the turn made during the
    // run, whatever the first frame had already added.
    const float turned = glm::degrees(glm::angle(spotlight.LocalRotation() * glm::inverse(before)));
    // The expected turn is 10 x 0.5 = 5 degrees. The tolerance lets the run contain one physics
    // step more or less, 5.5 or 4.5 degrees, but not two.
    EXPECT_NEAR(turned, 5.0f, 0.6f);
}

}  // namespace
}  // namespace shoptest
