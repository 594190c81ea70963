// The shelf store on a real scene: shelves built from the catalogue, cell looks, equipping
// across shelves, the random-unlock lottery and its price, the get-diamonds reward with its
// amount table and network state, the diamond balance rule, and the sale badge.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/store/GlobalDiamonds.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/RewardedAdvertService.h"
#include "package/store/SaleImageView.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Outline.h"
#include "tests/package/store/StoreTestScene.h"

namespace shoptest {
namespace {

using Store::ShopWrapper;

// The first list comes in by value, so the caller's own list stays as it was. Its entries keep
// their place in front of those of `b`.
std::vector<ProductEntry> Join(std::vector<ProductEntry> a, const std::vector<ProductEntry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Changes a copy, so the caller has to store the result back. Both flags are written: with the
// default, a product that was equipped before comes out bought but no longer equipped.
ProductEntry Bought(ProductEntry entry, bool active = false) {
    entry.bought = true;
    entry.active = active;
    return entry;
}

// Skins: S0 bought and equipped, S1..S11 locked except S10 (bought), on shelves 0 and 1;
// Blades: B0 bought and equipped, B1 and B2 locked, on shelf 2.
StoreSetup TwoGroups() {
    StoreSetup setup;
    setup.groups = {{"Skins", "Skins", 200, 100, 1000}, {"Blades", "Blades", 300, 0, 300}};
    // Ids count up from the third argument, so S0 has id 1, S10 has id 11 and B0 below has id 101.
    // The tests build storage keys from these ids and break if the first id changes.
    std::vector<ProductEntry> skins = Products("S", 12, 1, "skin", "Skins");
    skins[0] = Bought(skins[0], true);
    skins[10] = Bought(skins[10]);
    std::vector<ProductEntry> blades = Products("B", 3, 101, "blade-default", "Blades");
    blades[0] = Bought(blades[0], true);
    // Catalogue order decides the shelves. With nine cells to a shelf, S0 to S8 fill shelf 0, S9
    // to S11 go to shelf 1, and the blades open shelf 2 although shelf 1 still has room.
    setup.products = Join(skins, blades);
    return setup;
}

// One shelf of Skins with `locked` locked products among five.
StoreSetup OneShelf(int locked) {
    StoreSetup setup;
    setup.groups = {{"Skins", "Skins", 200, 100, 1000}};
    setup.products = Products("S", 5, 1, "skin", "Skins");
    // The bought products come first and S0 is the equipped one. With `locked` = 1, S0 to S3 are
    // bought and S4 is locked; with 4, only S0 is bought. `locked` must stay within 0 to 5, and at
    // 5 nothing is equipped.
    for (int i = 0; i < 5 - locked; ++i)
        setup.products[static_cast<std::size_t>(i)] = Bought(setup.products[i], i == 0);
    return setup;
}

TEST(StoreShelves, OneGroupOfTwentyFiveFillsThreeShelvesAndWidensTheStrip) {
    StoreSetup setup;
    setup.groups = {{"Skins", "Skins"}, {"Diamonds", "Diamonds", 0, 0, 0}};
    setup.products =
        Join(Products("S", 25, 1, "skin", "Skins"), Products("D", 2, -300, "diamonds", "Diamonds"));
    StoreScene store(setup);

    ASSERT_EQ(store.ShelfCount(), 3u);
    // Twenty-five skins in nines leave 25 - 9 - 9 = 7 for the last shelf.
    const std::size_t perShelf[] = {9, 9, 7};
    for (std::size_t i = 0; i < 3; ++i) {
        const bw::SceneObject& shelf = store.Shelf(i).Owner();
        EXPECT_EQ(shelf.Name(), "Shelf" + std::to_string(i));
        EXPECT_TRUE(shelf.ActiveSelf());
        EXPECT_EQ(shelf.Parent(), &store.content->Owner());
        // 410 is the template's default `shelfX` and 820 its width, so the shelves stand at 410,
        // 1230 and 2050.
        EXPECT_FLOAT_EQ(shelf.GetComponent<bw::UiRect>()->AnchoredPosition().x,
                        410.0f + 820.0f * static_cast<float>(i));
        EXPECT_EQ(store.Shelf(i).Products.size(), perShelf[i]);
        EXPECT_EQ(store.Shelf(i).FirstShelf(), i == 0);
    }
    EXPECT_EQ(store.Shelf(0).Products.front()->GetProduct()->Name(), "S0");
    EXPECT_EQ(store.Shelf(2).Products.back()->GetProduct()->Name(), "S24");
    // The exception comes from the scene's own `Cell`, which throws when no cell in the scene
    // holds a product of that name.
    EXPECT_THROW(store.Cell("D0"), std::invalid_argument) << "diamond prizes are not shelf goods";

    // Each cell shows its own product's model on the UI layer, placed as the product says.
    const bw::SceneNode& holder = *store.Cell("S4").Owner().Node().Find("3dObject");
    ASSERT_EQ(holder.ChildCount(), 1u);
    const bw::SceneNode& model = holder.Child(0);
    EXPECT_EQ(model.Owner().Name(), "S4Model");
    EXPECT_EQ(model.LocalPosition(), (bw::Vec3{1, 2, 3}));
    EXPECT_EQ(model.LocalScale(), (bw::Vec3{2, 2, 2}));
    EXPECT_NEAR(model.LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(model.Owner().Layer(), bw::Layers::UI);
    // The nested part is checked as well as the root, because a layer set on the root object alone
    // would leave the children on their old one.
    EXPECT_EQ(model.Find("Part")->Owner().Layer(), bw::Layers::UI);

    // Building again replaces the shelves instead of adding to them; every shelf past the
    // first moves the content's right edge one shelf width out.
    store.factory->BuildShop();
    // Three shelves are two more than the first: 2 * 820 = 1640. The scene's constructor has
    // already built the shop once, so a second build that added to the old offset would give a
    // larger value.
    EXPECT_FLOAT_EQ(store.content->OffsetMax().x, 1640.0f);
    store.Frame();
    EXPECT_EQ(store.ShelfCount(), 3u);
    int shelves = 0;
    // `ShelfCount` reads the builder's own list, while this loop looks at the scene itself, where
    // shelves left over from the first build would show up. The shelf template is also a child of
    // the content but is inactive, so it is not counted.
    for (std::size_t i = 0; i < store.content->Owner().Node().ChildCount(); ++i) {
        if (store.content->Owner().Node().Child(i).Owner().ActiveSelf()) ++shelves;
    }
    EXPECT_EQ(shelves, 3);
}

TEST(StoreShelves, CellsShowModelOrLockAndTheEquippedProductIsOutlined) {
    StoreScene store(TwoGroups());
    store.RunFor(0.3);
    EXPECT_TRUE(store.ShowsModel("S0"));
    EXPECT_TRUE(store.ShowsModel("S10"));
    EXPECT_FALSE(store.ShowsModel("S1"));
    EXPECT_TRUE(store.Cell("S0").IsSelected());
    EXPECT_TRUE(store.Cell("B0").IsSelected());
    EXPECT_FALSE(store.Cell("S10").IsSelected());
    EXPECT_EQ(store.catalogue.Selected("S0"), 2) << "once by the catalogue's start, once by the cell";
    EXPECT_EQ(store.title->text, "Skins") << "the first shelf takes the title";
    EXPECT_EQ(store.Shelf(2).GroupTitle(), "Blades");
}

TEST(StoreShelves, TappingABoughtCellEquipsItOnEveryShelfAndALockedOneDoesNothing) {
    StoreScene store(TwoGroups());
    store.RunFor(0.3);
    // Taken as a baseline, so that the later check counts the one call made by the tap and does
    // not depend on what happened while the scene started.
    const int selectedBefore = store.catalogue.Selected("S10");

    store.Cell("S1").GetComponent<bw::Button>()->Press();  // locked, shelf 0
    EXPECT_TRUE(store.Cell("S0").IsSelected());
    EXPECT_FALSE(store.Cell("S1").IsSelected());
    EXPECT_EQ(store.Stored(ShopWrapper::ActiveKey("skin", 1)), 1);

    store.Cell("S10").GetComponent<bw::Button>()->Press();  // bought, shelf 1
    // All twelve skins are checked, not just the two that change, because S0 on shelf 0 has to
    // lose both its outline and its stored flag when S10 on shelf 1 is tapped. Equipping is stored
    // by type ("skin"), whereas purchases are stored by group ("Skins").
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(store.Cell("S" + std::to_string(i)).IsSelected(), i == 10) << "S" << i;
        EXPECT_EQ(store.Stored(ShopWrapper::ActiveKey("skin", i + 1)), i == 10 ? 1 : 0) << "S" << i;
    }
    EXPECT_TRUE(store.Cell("B0").IsSelected()) << "other types keep their outline";
    EXPECT_EQ(store.Stored(ShopWrapper::ActiveKey("blade-default", 101)), 1);
    EXPECT_EQ(store.catalogue.Selected("S10"), selectedBefore + 1);
    auto* select =
        store.Cell("S10").Owner().Node().Find("3dObject")->Owner().GetComponent<bw::AnimationController>();
    EXPECT_TRUE(TakeTrigger(*select, "Select"));
}

// Runs frames until the lottery has sold, recording the order of the highlighted cells.
struct Lottery {
    std::vector<std::string> highlights;
    // Stays at -1 when no sale was seen in the time given.
    double soldAt = -1;
};

// Runs for the whole of `seconds`, also after the sale, so callers must allow for time that has
// already passed since `soldAt`. `locked` has to name exactly the locked products of shelf 0: the
// sale is noticed by their number falling below its size, so one name too many would report a sale
// on the first frame.
Lottery RunLottery(StoreScene& store, const std::vector<std::string>& locked, double seconds = 2.0) {
    Lottery result;
    const double start = bw::Time::Now();
    while (bw::Time::Now() - start < seconds) {
        store.Frame();
        for (const std::string& name : locked) {
            // Polled after every frame, and it relies on the trigger being taken away when read;
            // otherwise one highlight would be recorded again on later frames.
            if (TakeTrigger(store.CellAnimator(name), "Highlight")) result.highlights.push_back(name);
        }
        if (result.soldAt < 0 && store.Shelf(0).DisabledProducts().size() < locked.size())
            result.soldAt = bw::Time::Now();
    }
    return result;
}

TEST(StoreShelves, ASingleLockedProductIsHighlightedTwiceThenSoldForThePriceOnTheButton) {
    StoreSetup setup = OneShelf(1);
    setup.price = "37";  // the catalogue's own price of the group is 200 + 100 per purchase
    StoreScene store(setup);
    store.RunFor(0.3);
    const int step = store.Stored(ShopWrapper::CostStepKey("Skins"));
    ASSERT_TRUE(store.randomButton->interactable);

    store.randomButton->Press();
    EXPECT_FALSE(store.randomButton->interactable);
    EXPECT_FALSE(store.closeButton->interactable);
    // With one locked product there is no other cell to move to, so the same name is expected
    // twice here, unlike in the test with four.
    const Lottery lottery = RunLottery(store, {"S4"}, 0.5);

    EXPECT_EQ(lottery.highlights, (std::vector<std::string>{"S4", "S4"}));
    // S4 is the fifth product and ids start at 1, hence the 5.
    EXPECT_EQ(store.Stored(ShopWrapper::PurchaseKey("Skins", 5)), 1);
    EXPECT_TRUE(store.ShowsModel("S4"));
    EXPECT_TRUE(store.Cell("S4").IsSelected()) << "the new product is equipped";
    EXPECT_FALSE(store.Cell("S0").IsSelected());
    EXPECT_EQ(store.Stored(ShopWrapper::CostStepKey("Skins")), step + 1);
    EXPECT_EQ(store.Amount(), 1000 - 37);

    // Buttons and scrolling stay off until a second after the sale.
    EXPECT_FALSE(store.scrolling->CanScroll());
    // Part of the wait was already spent inside `RunLottery`, so only the rest is run. If the sale
    // came 0.2 s into the 0.5 s window, this runs 0.2 + 0.95 - 0.5 = 0.65 s. The checks at 0.95 s
    // and 1.05 s after the sale enclose the one-second delay.
    store.RunFor(lottery.soldAt + 0.95 - bw::Time::Now());
    EXPECT_FALSE(store.closeButton->interactable);
    EXPECT_FALSE(store.scrolling->CanScroll());
    store.RunFor(0.1);
    EXPECT_TRUE(store.closeButton->interactable);
    EXPECT_TRUE(store.scrolling->CanScroll());
    EXPECT_FALSE(store.randomButton->interactable) << "nothing is left to unlock on this shelf";
    store.RunFor(0.2);
    EXPECT_EQ(store.diamonds->Shown(), std::to_string(store.Amount())) << "the counter ends on the balance";
}

TEST(StoreShelves, FourLockedProductsGiveSixHighlightsNeverTheSameCellTwiceInARow) {
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) {
        // Seeded before the scene is built, so that draws made while building are repeatable too.
        // The rules below have to hold for several sequences, not for one lucky draw.
        bw::Random::Seed(seed);
        StoreScene store(OneShelf(4));
        store.RunFor(0.3);
        store.randomButton->Press();
        const std::vector<std::string> locked{"S1", "S2", "S3", "S4"};
        const Lottery lottery = RunLottery(store, locked, 1.0);

        // An assertion that stops the test, since the lines below index into the list and call
        // `back()` on it.
        ASSERT_EQ(lottery.highlights.size(), 6u) << "seed " << seed;
        EXPECT_NE(lottery.highlights[0], "S1") << "the first draw differs from index 0";
        for (std::size_t i = 1; i < lottery.highlights.size(); ++i)
            EXPECT_NE(lottery.highlights[i], lottery.highlights[i - 1])
                << "seed " << seed << " highlight " << i;
        const std::vector<bw::Ref<Store::ProductInit>> left = store.Shelf(0).DisabledProducts();
        ASSERT_EQ(left.size(), 3u);
        for (const auto& cell : left)
            EXPECT_NE(cell->GetProduct()->Name(), lottery.highlights.back())
                << "the last highlighted is sold";
        // The constructor sets the balance to 1000 for every seed, so one sale at the default
        // price of 100 leaves 900 each time.
        EXPECT_EQ(store.Amount(), 900);
    }
}

TEST(StoreShelves, AnUnpayablePriceKeepsTheRandomButtonOffAndSellsNothing) {
    StoreSetup setup = OneShelf(2);
    // One diamond short of the default price of 100.
    setup.amount = 99;
    StoreScene store(setup);
    store.RunFor(0.3);
    EXPECT_FALSE(store.randomButton->interactable);

    store.Shelf(0).GetRandomItem();  // even called directly
    store.RunFor(1.0);
    EXPECT_EQ(store.Shelf(0).DisabledProducts().size(), 2u);
    EXPECT_EQ(store.Amount(), 99);
    // A refused lottery must not leave the screen with its buttons switched off, or the player
    // could not close the store.
    EXPECT_TRUE(store.closeButton->interactable);
    EXPECT_EQ(store.diamonds->Shown(), "99");

    // Earning diamonds makes the unlock payable again once the shelf in view is refreshed.
    store.diamonds->wallet->Add(1);
    store.marks->UpdateActiveShelf();
    EXPECT_TRUE(store.randomButton->interactable);
    store.randomButton->Press();
    store.RunFor(0.6);
    EXPECT_EQ(store.Shelf(0).DisabledProducts().size(), 1u);
    EXPECT_EQ(store.Amount(), 0);
    store.RunFor(1.2);
    EXPECT_EQ(store.diamonds->Shown(), "0");
}

TEST(StoreShelves, APriceLabelThatIsNoNumberStartsNoLottery) {
    StoreSetup setup = OneShelf(2);
    // A parser that stopped at the first letter would read 12, which the balance of 1000 covers,
    // so the whole label has to be a number.
    setup.price = "12a";
    StoreScene store(setup);
    store.RunFor(0.3);
    EXPECT_FALSE(store.randomButton->interactable);
    bw::LogCapture log;
    // Called directly because the button is off and pressing it would not reach the check inside
    // the shelf.
    store.Shelf(0).GetRandomItem();
    EXPECT_TRUE(log.Contains("is not a whole number of diamonds", bw::LogLevel::Error));
    store.RunFor(1.0);
    EXPECT_EQ(store.Shelf(0).DisabledProducts().size(), 2u);
    EXPECT_TRUE(store.closeButton->interactable);
    EXPECT_TRUE(store.scrolling->CanScroll());
}

TEST(StoreShelves, ABalanceSpentDuringTheLotterySellsNothing) {
    StoreSetup setup = OneShelf(2);
    setup.amount = 100;
    StoreScene store(setup);
    store.RunFor(0.3);
    store.randomButton->Press();
    store.RunFor(0.1);
    // Succeeds only because the price is not taken when the button is pressed: the full 100 is
    // still there 0.1 s into the lottery. The 50 left cannot cover the price when the sale is due.
    ASSERT_TRUE(store.diamonds->wallet->TryPay(50));  // spent elsewhere meanwhile
    bw::LogCapture log;
    // Long enough for the rest of the lottery and for the buttons to be switched on again.
    store.RunFor(1.5);
    EXPECT_TRUE(log.Contains("nothing was sold", bw::LogLevel::Error));
    EXPECT_EQ(store.Shelf(0).DisabledProducts().size(), 2u);
    EXPECT_EQ(store.Amount(), 50);
    EXPECT_TRUE(store.closeButton->interactable);
}

TEST(StoreShelves, GetDiamondsPaysByTheTableAndCountsEveryUse) {
    StoreSetup setup = OneShelf(1);
    setup.costs = {10, 20, 50};
    setup.amount = 0;
    StoreScene store(setup);
    store.RunFor(0.3);
    bw::Text& label =
        *store.getDiamondsButton->Owner().Node().Find("Text_UnlockRandom")->Owner().GetComponent<bw::Text>();
    EXPECT_EQ(label.text, "+10");

    int total = 0;
    // The fourth use is past the end of the three-entry table and pays its last amount again. The
    // running totals are 10, 30, 80 and 130.
    for (int paid : {10, 20, 50, 50}) {
        store.getDiamondsButton->Press();
        EXPECT_FALSE(store.getDiamondsButton->interactable) << "blocked while the advert runs";
        // The stored count of uses goes up only once the reward is complete, so during the advert
        // it is one behind the number of adverts shown.
        EXPECT_EQ(store.ads.shownCount, store.Stored("GetDiamondsButton") + 1);
        store.ads.CompleteReward();
        total += paid;
        EXPECT_EQ(store.Amount(), total);
        EXPECT_TRUE(store.getDiamondsButton->interactable);
        store.RunFor(1.2);
        EXPECT_EQ(store.diamonds->Shown(), std::to_string(total));
    }
    EXPECT_EQ(store.Stored("GetDiamondsButton"), 4);
    // The label announces the next reward, not the one just paid.
    EXPECT_EQ(label.text, "+50");

    // A skipped advert pays nothing; the button comes back with the next network check.
    store.getDiamondsButton->Press();
    store.ads.SkipReward();
    store.RunFor(1.1);
    EXPECT_EQ(store.Amount(), total);
    EXPECT_TRUE(store.getDiamondsButton->interactable);
}

TEST(StoreShelves, WithoutAnAmountTableTheEditorAmountIsPaidEveryTime) {
    StoreSetup setup = OneShelf(1);
    setup.fixedReward = 25;
    setup.amount = 5;
    StoreScene store(setup);
    store.RunFor(0.3);
    for (int use = 1; use <= 3; ++use) {
        // Calls the reward handler directly, without an advert. The balance goes 30, 55, 80, and
        // the uses are still counted although no table reads them.
        store.getDiamonds->RewardedShown();
        EXPECT_EQ(store.Amount(), 5 + 25 * use);
        EXPECT_EQ(store.Stored("GetDiamondsButton"), use);
    }
}

TEST(StoreShelves, WithoutNetworkTheGetDiamondsButtonIsOffAndShowsTheNoAdvertPicture) {
    StoreSetup setup = OneShelf(1);
    setup.network = false;
    StoreScene store(setup);
    store.Frame();
    const bw::SceneNode& node = store.getDiamondsButton->Owner().Node();
    EXPECT_FALSE(store.getDiamondsButton->interactable);
    EXPECT_TRUE(node.Find("image_adsOff")->Owner().ActiveSelf());
    EXPECT_FALSE(node.Find("image_adsOn")->Owner().ActiveSelf());
    EXPECT_EQ(node.Find("Text_UnlockRandom")->Owner().GetComponent<bw::Text>()->color,
              (bw::Color{0.3f, 0.3f, 0.3f, 1}));

    store.network.Set(true);
    // The button looks at the network at intervals and not at the moment it changes, so a little
    // over a second has to pass.
    store.RunFor(1.05);
    EXPECT_TRUE(store.getDiamondsButton->interactable);
    EXPECT_FALSE(node.Find("image_adsOff")->Owner().ActiveSelf());
    EXPECT_TRUE(node.Find("image_adsOn")->Owner().ActiveSelf());
    // Green and the grey above are the active and inactive text colours that the scene's
    // constructor gives the button.
    EXPECT_EQ(node.Find("Text_UnlockRandom")->Owner().GetComponent<bw::Text>()->color,
              (bw::Color{0, 1, 0, 1}));
}

TEST(StoreShelves, PrizeTableClampsToItsLastEntry) {
    Store::PrizeDiamondsController table;
    table.costs = {10, 20, 50};
    // Pairs of uses so far and amount paid. A negative count reads the first entry, and anything
    // from 2 up reads the last.
    const int expected[][2] = {{-3, 10}, {0, 10}, {1, 20}, {2, 50}, {3, 50}, {1000, 50}};
    for (const auto& [uses, paid] : expected)
        EXPECT_EQ(table.DiamondsToGet(uses), paid) << uses;
    table.costs.clear();
    EXPECT_THROW(table.DiamondsToGet(0), Store::MissingArgumentError);
}

TEST(StoreShelves, TheAdvertComponentNeedsAProviderAndPaysOnlyEarnedRewards) {
    StoreScene store(OneShelf(1));
    store.RunFor(0.3);
    // Takes away the provider that the scene's constructor has set, so the press has nothing to
    // show and only logs.
    store.s.Scene().System<Store::RewardedAdvertService>().SetAds(nullptr);
    bw::LogCapture log;
    store.getDiamondsButton->Press();
    EXPECT_TRUE(log.Contains(Store::RewardedAdvertMono::NoProviderMessage, bw::LogLevel::Error));
    EXPECT_EQ(store.ads.shownCount, 0);

    // A reward that arrives after the button has gone pays nothing and breaks nothing.
    store.s.Scene().System<Store::RewardedAdvertService>().SetAds(&store.ads);
    // Gives the button time to become usable again after the failed press; a press on a disabled
    // button would start no advert and leave the next steps untested.
    store.RunFor(1.1);
    store.getDiamondsButton->Press();
    // From here `getDiamondsButton` and `getDiamonds` point at destroyed objects and must not be
    // used. The advert is still pending, so its reward arrives with nobody left to take it.
    bw::DestroyImmediate(store.getDiamondsButton->Owner());
    store.ads.CompleteReward();
    EXPECT_EQ(store.Amount(), 1000);
}

TEST(StoreShelves, TheWalletRefusesWhatTheBalanceCannotCover) {
    StoreScene store(OneShelf(1));
    Store::IDiamondWallet& wallet = Store::GlobalDiamonds::RequireWallet(store.s.Scene());
    EXPECT_EQ(wallet.Balance(), 1000);
    // One more than the balance is refused without taking a part of it; the exact balance is
    // accepted further down.
    EXPECT_FALSE(wallet.TryPay(1001));
    EXPECT_FALSE(wallet.TryPay(-5)) << "a negative price would add diamonds";
    EXPECT_EQ(store.Amount(), 1000);
    EXPECT_TRUE(wallet.TryPay(1000));
    EXPECT_EQ(store.Amount(), 0);
    wallet.Add(-10);
    EXPECT_EQ(store.Amount(), 0);
    wallet.Add(INT_MAX);
    // A plain addition here would overflow a signed int, which is undefined behaviour in C++.
    wallet.Add(5);
    EXPECT_EQ(store.Amount(), INT_MAX) << "the balance stops at the largest int";
}

TEST(StoreShelves, SaleBadgeCountsLevelsWithoutTheStoreAndTheStoreResetsIt) {
    StoreScene store(OneShelf(1));
    EXPECT_EQ(Store::SaleImageView::CompletedLevels(), 0) << "the store has just opened";
    Store::SaleImageView::CountCompletedLevel();
    Store::SaleImageView::CountCompletedLevel();
    EXPECT_EQ(store.Stored("CompletedLevelsWithoutOpeningStore"), 2);

    // Makes a new badge for each threshold. The image starts hidden, so a visible one can only
    // have been switched on by the badge, and the fields are filled in before the `SceneBuild`
    // scope ends.
    auto badgeShown = [&](int maxLevels) {
        bw::SceneObject& image = store.s.AddRect(store.s.CanvasObject(), "SaleImage").Owner();
        image.SetActive(false);
        {
            bw::SceneBuild build(store.s.Scene());
            auto& view =
                store.s.AddRect(store.s.CanvasObject(), "Sale").Owner().AddComponent<Store::SaleImageView>();
            view.saleImage = &image;
            view.maxLevelCompleted = maxLevels;
        }
        store.Frame();
        return image.ActiveSelf();
    };
    // Two levels were counted, so a limit of 2 is reached and a limit of 3 is not: the comparison
    // includes the limit itself.
    EXPECT_TRUE(badgeShown(2));
    EXPECT_FALSE(badgeShown(3));

    // Opening the store again starts the count over.
    bw::SceneObject& screen = *store.s.Scene().Find("StoreScreen");
    // Switched off first because activating an object that is already active changes nothing.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(store.Stored("CompletedLevelsWithoutOpeningStore"), 0);
    EXPECT_FALSE(badgeShown(1));
}

}  // namespace
}  // namespace shoptest
