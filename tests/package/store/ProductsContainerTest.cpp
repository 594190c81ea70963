// The catalogue on a real settings store: group prices, purchases, the one active product per
// type, first-run defaults and the re-applied looks at every start, group titles, the
// designer's commands and catalogues whose parallel lists are too short.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "package/store/ProductsContainerError.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Log.h"
#include "tests/package/store/CatalogueFixture.h"

namespace storetest {
namespace {

using Store::ProductsContainerError;

// The empty subclass gives the suite its own name. GoogleTest builds a new fixture for every test,
// so the store, the products and the event counts start afresh each time. SetUp loads no scene: a
// test calls Load itself, which lets it change the scene fields first.
class ProductsContainerTest : public CatalogueTest {};

TEST_F(ProductsContainerTest, PriceRisesByTheStepWithEveryPurchaseUpToTheMax) {
    Store::ProductsContainer& catalogue = Load();
    // The first run stores step 0, and the price is start cost + step × group step, capped at the
    // maximum. For Skins, step 3 gives 100 + 3 × 50 = 250, step 4 gives exactly 300, and step 5
    // would give 350 but is held at 300.
    const int expected[] = {100, 150, 200, 250, 300, 300};
    for (int purchases = 0; purchases < 6; ++purchases) {
        EXPECT_EQ(catalogue.GetCost("Skins"), expected[purchases]) << purchases << " purchases";
        // B is bought again and again: every call counts as a purchase in the group.
        catalogue.SetBoughtProduct("Skins", 2, true);
    }
    // The count goes on rising after the price has reached its cap, so it still equals the number
    // of calls.
    EXPECT_EQ(Stored("SkinsCostStep"), 6);
    EXPECT_EQ(catalogue.GetCost("SkinsPremium"), 500) << "other groups keep their own count";
    EXPECT_EQ(catalogue.GetCost("Blades"), 200);
    EXPECT_EQ(catalogue.GetCost("Hats"), 0) << "unknown group";
}

TEST_F(ProductsContainerTest, BuyingMarksTheProductAndRaisesTheStepEvenWhenAlreadyBought) {
    Store::ProductsContainer& catalogue = Load();
    // The first run stores a real 0 here. Without the key the first purchase would count from 1
    // instead, as the next test shows.
    ASSERT_EQ(Stored("SkinsCostStep"), 0);
    catalogue.SetBoughtProduct("Skins", 1, true);  // A is bought from the first run on
    EXPECT_EQ(Stored("SkinsCostStep"), 1);
    EXPECT_EQ(Stored("Skins1Bought"), 1);
    catalogue.SetBoughtProduct("Skins", 2, false);
    EXPECT_EQ(Stored("SkinsCostStep"), 2) << "also an un-buy counts";
    EXPECT_FALSE(catalogue.IsProductAvailable("Skins", 2));

    // Here the group is unknown, in the following call the id. HasKey tells an absent key from one
    // stored as 0.
    catalogue.SetBoughtProduct("Hats", 2, true);
    catalogue.SetBoughtProduct("Skins", 99, true);
    EXPECT_FALSE(store->HasKey("HatsCostStep"));
    EXPECT_FALSE(store->HasKey("Skins99Bought"));
    EXPECT_EQ(Stored("SkinsCostStep"), 2) << "an unknown group or id changes nothing";
}

TEST_F(ProductsContainerTest, FirstPurchaseInAGroupWithoutAStoredStepStoresTwo) {
    Store::ProductsContainer& catalogue = Load();
    // Without the key the two reads of the step part ways. GetCost takes 0 and gives 100 + 0 × 50
    // = 100, while the purchase takes 1 and stores 1 + 1 = 2. The next price is therefore 100 + 2
    // × 50 = 200, and 150 is skipped.
    store->DeleteKey("SkinsCostStep");
    EXPECT_EQ(catalogue.GetCost("Skins"), 100) << "the price reads a missing step as 0";
    catalogue.SetBoughtProduct("Skins", 2, true);
    EXPECT_EQ(Stored("SkinsCostStep"), 2);
    EXPECT_EQ(catalogue.GetCost("Skins"), 200);
}

TEST_F(ProductsContainerTest, CostControllerReplacesTheFormulaForItsGroupOnly) {
    json fields = StandardFields();
    // The list runs parallel to _groupId, so entry 0 belongs to Skins. The text "Curve" names the
    // child object that carries StepPrice; a null entry leaves its group on the formula.
    fields["_groupCostController"] = {"Curve", nullptr, nullptr};
    Store::ProductsContainer& catalogue = Load(fields);
    EXPECT_EQ(catalogue.GetCost("Skins"), 7) << "step 0 after the first run";
    catalogue.SetBoughtProduct("Skins", 2, true);
    catalogue.SetBoughtProduct("Skins", 2, true);
    // Two purchases bring the step from 0 to 2, and the curve gives 2 × 1000 + 7. The result also
    // lies far above the group's maximum of 300, so that cap does not apply to a controller's
    // price.
    EXPECT_EQ(catalogue.GetCost("Skins"), 2007);
    store->DeleteKey("SkinsCostStep");
    EXPECT_EQ(catalogue.GetCost("Skins"), 1007) << "a missing step reads as 1 for the controller";
    EXPECT_EQ(catalogue.GetCost("SkinsPremium"), 500);
}

TEST_F(ProductsContainerTest, ControllerObjectWithoutAPriceCurveIsAConfigurationError) {
    json fields = StandardFields();
    // "Titles" is a real object of the scene, so the reference resolves, but it has no component
    // that gives prices. Loading still succeeds, and the error is raised only when the price is
    // asked for.
    fields["_groupCostController"] = {"Titles", nullptr, nullptr};
    Store::ProductsContainer& catalogue = Load(fields);
    EXPECT_THROW(catalogue.GetCost("Skins"), ProductsContainerError);
}

TEST_F(ProductsContainerTest, HugePurchaseCountsStayAtTheMax) {
    Store::ProductsContainer& catalogue = Load();
    // 50 × INT_MAX does not fit in an int, so the price must be capped without letting that
    // product overflow.
    store->SetInt("SkinsCostStep", INT_MAX);
    EXPECT_EQ(catalogue.GetCost("Skins"), 300);
    catalogue.SetBoughtProduct("Skins", 2, true);
    EXPECT_EQ(Stored("SkinsCostStep"), INT_MAX) << "the counter does not wrap round";
}

TEST_F(ProductsContainerTest, ActivatingLeavesExactlyOneActiveProductOfTheTypeAndTellsOnce) {
    Store::ProductsContainer& catalogue = Load();
    std::vector<int> told;
    catalogue.OnSetActiveProduct.Subscribe([&](int id) { told.push_back(id); });
    // Loading has already raised SelectedEvent for the active products A and S. The counts go back
    // to 0 so that they show only what happens from here on.
    selected = {{"A", 0}, {"B", 0}, {"C", 0}, {"S", 0}};

    // C is in group SkinsPremium while A and B are in Skins. All three share the type "skin", and
    // the type alone decides which products exclude each other.
    catalogue.SetActiveProduct("skin", 3);
    EXPECT_EQ(told, std::vector<int>{3});
    EXPECT_EQ(Stored("skin1Active"), 0);
    // B had no Active key after the first run. Stored gives -1 for a missing key, so 0 proves that
    // the mark was written.
    EXPECT_EQ(Stored("skin2Active"), 0);
    EXPECT_EQ(Stored("skin3Active"), 1);
    EXPECT_TRUE(catalogue.IsProductActive("skin", 3));
    EXPECT_EQ(Stored("blade-default12Active"), 1) << "another type's own mark is untouched";
    EXPECT_EQ(selected["C"], 0) << "the caller raises SelectedEvent";

    catalogue.SetActiveProduct("hat", 1);
    EXPECT_EQ(told, std::vector<int>{3}) << "unknown type";
    EXPECT_FALSE(store->HasKey("hat1Active"));
}

TEST_F(ProductsContainerTest, DeactivatingClearsEveryOtherProductOfTheType) {
    Store::ProductsContainer& catalogue = Load();
    // The marks are set straight in the store to get two active skins besides A, a state that
    // SetActiveProduct would not leave behind.
    store->SetInt("skin2Active", 1);
    store->SetInt("skin3Active", 1);
    catalogue.SetDisactiveProduct("skin", 3);
    EXPECT_EQ(Stored("skin1Active"), 0);
    EXPECT_EQ(Stored("skin2Active"), 0);
    EXPECT_EQ(Stored("skin3Active"), 1) << "the named product keeps its state";
    // Now product 1 is the named one and keeps its 0: naming a product spares it from being
    // cleared but does not activate it.
    catalogue.SetDisactiveProduct("skin", 1);
    EXPECT_EQ(Stored("skin3Active"), 0);
    EXPECT_EQ(Stored("skin1Active"), 0);
}

TEST_F(ProductsContainerTest, FirstStartWritesTheDefaultsAndReappliesTheEquippedLooks) {
    Load();
    // Purchase keys are built from group and id, Active keys from type and id. Purchase flags are
    // written for false defaults too, Active flags only for true ones.
    EXPECT_EQ(Stored("Skins1Bought"), 1);
    EXPECT_EQ(Stored("Skins2Bought"), 0);
    EXPECT_EQ(Stored("SkinsPremium3Bought"), 0);
    EXPECT_EQ(Stored("Blades12Bought"), 1);
    EXPECT_EQ(Stored("skin1Active"), 1);
    EXPECT_EQ(Stored("blade-default12Active"), 1);
    EXPECT_FALSE(store->HasKey("skin2Active")) << "a false default writes nothing";
    for (const char* group : {"Skins", "SkinsPremium", "Blades"}) {
        EXPECT_EQ(Stored(std::string(group) + "CostStep"), 0) << group;
    }
    // A stored 0 marks the first run as done. A missing key reads as "first time", so this write
    // keeps later starts from writing the defaults again.
    EXPECT_EQ(Stored("FirstTimeShopOpened"), 0);
    EXPECT_EQ(selected, (std::map<std::string, int>{{"A", 1}, {"B", 0}, {"C", 0}, {"S", 1}}));
}

TEST_F(ProductsContainerTest, LaterStartsRaiseTheEquippedLooksAgainButWriteNoDefaults) {
    Store::ProductsContainer& first = Load();
    first.SetBoughtProduct("Skins", 2, true);
    first.SetActiveProduct("skin", 2);
    // The deleted key is a probe: if the second start wrote the defaults again, it would come
    // back.
    store->DeleteKey("Skins1Bought");

    Store::ProductsContainer& second = Load();  // the scene is built again
    EXPECT_FALSE(store->HasKey("Skins1Bought"));
    EXPECT_EQ(Stored("SkinsCostStep"), 1);
    // The products and their listeners belong to the fixture and outlive the scene, so the counts
    // add up over both loads: A once from the first, B once from the second, S from both.
    EXPECT_EQ(selected, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 0}, {"S", 2}}));

    second.Owner().SetActive(false);
    second.Owner().SetActive(true);
    EXPECT_EQ(selected["B"], 2) << "every enable re-applies";
}

TEST_F(ProductsContainerTest, GroupTitleIsTheTitleTextOrUnknownGroup) {
    // The fixture keeps the "Titles" object inactive, so this also shows that a title is read from
    // a text that is not on screen.
    Store::ProductsContainer& catalogue = Load();
    EXPECT_EQ(catalogue.GetGroupTitle("Skins"), "Skins");
    EXPECT_EQ(catalogue.GetGroupTitle("Blades"), "Blades");
    EXPECT_EQ(catalogue.GetGroupTitle("SkinsPremium"), "Unknown group") << "no title text";
    EXPECT_EQ(catalogue.GetGroupTitle("Hats"), "Unknown group") << "unknown group";
    EXPECT_EQ(catalogue.GroupId(), (std::vector<std::string>{"Skins", "SkinsPremium", "Blades"}));
    ASSERT_EQ(catalogue.Products().size(), 4u);
    EXPECT_EQ(catalogue.Products()[3], products["S"]);
}

TEST_F(ProductsContainerTest, SameIdCheckComparesDifferentAssetsOnly) {
    // A2 is a separate asset with the same id as A, which is the one situation the check must
    // report.
    AddProduct("A2", 1, "skin", "Skins");
    struct Case {
        json list;
        bool expected;
    };
    // The full list comes first, so the first-run defaults are written from lists that match. The
    // later rows share the store and load as later starts. A repeated asset and a null entry do
    // not count as a clash.
    const Case cases[] = {
        {{"A", "B", "C", "S"}, false}, {{"A", "B", "A2"}, true}, {{"A", "A"}, false},
        {{"A", nullptr, "B"}, false},  {json::array(), false},
    };
    for (const Case& c : cases) {
        json fields = StandardFields();
        fields["_products"] = c.list;
        EXPECT_EQ(Load(fields).AreProductsWithSameId(), c.expected) << c.list.dump();
    }
}

TEST_F(ProductsContainerTest, UpdateValuesRebuildsTheListsFromTheProductsAndWipesTheirState) {
    json fields = StandardFields();
    // The products are reordered while the other lists keep their standard order, so the rebuilt
    // lists can only get this order from the products.
    fields["_products"] = {"S", "A", "C", "B"};
    Store::ProductsContainer& catalogue = Load(fields);
    ASSERT_EQ(Stored("Blades12Bought"), 1);
    ASSERT_TRUE(catalogue.CallOperation("Update values"));

    const json saved = SavedFields();
    // Groups and types are listed in the order in which they first appear among S, A, C, B. The
    // per-product lists below have one entry for each product, so "Skins" appears there twice.
    EXPECT_EQ(saved["_groupId"], json({"Blades", "Skins", "SkinsPremium"}));
    EXPECT_EQ(saved["_typeId"], json({"blade-default", "skin"}));
    EXPECT_EQ(saved["_productsGroup"], json({"Blades", "Skins", "SkinsPremium", "Skins"}));
    EXPECT_EQ(saved["_productsId"], json({12, 1, 3, 2}));
    EXPECT_EQ(saved["_pruductIsBought"], json({false, false, false, false}));
    EXPECT_EQ(saved["_pruductIsActive"], json({false, false, false, false}));
    EXPECT_EQ(saved["_groupStartCost"], json({0, 0, 0, 0}));
    EXPECT_EQ(saved["_groupCostCurrentStep"], json({1, 1, 1, 1}));
    EXPECT_EQ(saved["_groupTitles"], json({nullptr, nullptr, nullptr}));
    EXPECT_EQ(saved["_groupCostController"], json({nullptr, nullptr, nullptr}));

    for (const char* key : {"Blades12Bought", "Skins1Bought", "Skins2Bought", "SkinsPremium3Bought",
                            "blade-default12Active", "skin1Active", "skin2Active", "skin3Active"}) {
        EXPECT_EQ(Stored(key), 0) << key;
    }
    EXPECT_EQ(catalogue.GetCost("Skins"), 0);
    EXPECT_EQ(catalogue.GetGroupTitle("Skins"), "Unknown group");
}

TEST_F(ProductsContainerTest, ClearValuesEmptiesEverythingButTheProductsAndTheLastTitles) {
    json fields = StandardFields();
    // The standard list is empty, which would look the same whether cleared or kept, so it gets an
    // entry here.
    fields["_groupLast"] = {"Titles/Skins"};
    Store::ProductsContainer& catalogue = Load(fields);
    ASSERT_TRUE(catalogue.CallOperation("Clear values"));
    const json saved = SavedFields();
    // The loop goes over whatever fields are saved, so a newly added field must come out empty too
    // or be given a branch of its own.
    for (const auto& [name, value] : saved.items()) {
        if (name == "_products") {
            EXPECT_EQ(value, json({"A", "B", "C", "S"}));
        } else if (name == "_groupLast") {
            EXPECT_EQ(value, json({"Titles/Skins"}));
        } else {
            EXPECT_TRUE(value.empty()) << name;
        }
    }
    EXPECT_EQ(catalogue.GetCost("Skins"), 0);
}

TEST_F(ProductsContainerTest, SetValuesFromEditorWritesTheDefaultsAgain) {
    Store::ProductsContainer& catalogue = Load();
    catalogue.SetBoughtProduct("Skins", 2, true);
    catalogue.SetActiveProduct("skin", 2);
    // The purchase and the activation also changed the container's in-memory lists, so B is
    // written back as bought and active. The step does not follow them: it falls from 1 to 0.
    ASSERT_TRUE(catalogue.CallOperation("Set values from Editor"));
    EXPECT_EQ(Stored("Skins1Bought"), 1);
    EXPECT_EQ(Stored("Skins2Bought"), 1) << "the defaults of the in-memory lists, which follow the game";
    EXPECT_EQ(Stored("SkinsCostStep"), 0);
    EXPECT_EQ(Stored("skin2Active"), 1);
    EXPECT_FALSE(catalogue.CallOperation("UpdateGroups")) << "commands go by their editor names";
}

// Each row breaks one list so that the operation needs an entry that is absent or null. It must
// throw with the store unchanged, so the lists have to be checked before the first write.
TEST_F(ProductsContainerTest, ShortParallelListsAbandonTheOperationBeforeItWrites) {
    using Operation = std::function<void(Store::ProductsContainer&)>;
    struct Case {
        const char* list;
        json shortened;
        Operation operation;
    };
    // Product 12 is the last of four, at index 3, so a list of three entries has none for it.
    const Operation buyBlade = [](Store::ProductsContainer& c) { c.SetBoughtProduct("Blades", 12, true); };
    // The entry needed is not always that of the named product. Activating skin 2 (index 1) also
    // clears skin 3 (index 2), which a list of two lacks. Likewise, a null product stops
    // operations that name another one.
    const Case cases[] = {
        {"_pruductIsBought", {true, false, false}, buyBlade},
        {"_pruductIsActive",
         {true, false},
         [](Store::ProductsContainer& c) { c.SetActiveProduct("skin", 2); }},
        {"_pruductIsActive",
         {true, false},
         [](Store::ProductsContainer& c) { c.SetDisactiveProduct("skin", 2); }},
        {"_pruductIsActive", {true, false}, [](Store::ProductsContainer& c) { c.SetValuesFromEditor(); }},
        {"_groupStartCost", {100}, [](Store::ProductsContainer& c) { c.GetCost("Blades"); }},
        {"_groupCostStep", {50, 100}, [](Store::ProductsContainer& c) { c.GetCost("Blades"); }},
        {"_groupMaxCost", json::array(), [](Store::ProductsContainer& c) { c.GetCost("Skins"); }},
        {"_groupCostController", {nullptr}, [](Store::ProductsContainer& c) { c.GetCost("Blades"); }},
        {"_groupTitles", {"Titles/Skins"}, [](Store::ProductsContainer& c) { c.GetGroupTitle("Blades"); }},
        {"_products", {"A", "B", "C"}, [](Store::ProductsContainer& c) { c.SetValuesFromEditor(); }},
        {"_products",
         {"A", nullptr, "C", "S"},
         [](Store::ProductsContainer& c) { c.SetActiveProduct("skin", 1); }},
        {"_products", {"A", nullptr, "C", "S"}, buyBlade},
        {"_products", {"A", nullptr, "C", "S"}, [](Store::ProductsContainer& c) { c.UpdateGroups(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " = " + c.shortened.dump());
        Load();  // a sound first start, so every row starts from the same stored state
        json fields = StandardFields();
        fields[c.list] = c.shortened;
        Store::ProductsContainer& broken = Load(fields);
        // The snapshot is taken after the broken scene has loaded, so only writes of the operation
        // itself can make a difference.
        const auto before = store->All();
        EXPECT_THROW(c.operation(broken), ProductsContainerError);
        const auto after = store->All();
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].key, before[i].key);
            EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
        }
        // Emptying the store makes the next row's plain Load a first start again.
        store->DeleteAll();
    }
}

TEST_F(ProductsContainerTest, ListsThatAnOperationDoesNotReadMayBeShort) {
    json fields = StandardFields();
    fields["_pruductIsActive"] = json::array();
    fields["_groupTitles"] = json::array();
    fields["_pruductIsBought"] = json::array();
    Store::ProductsContainer& catalogue = Load(fields);
    // "Hats" is unknown, so the call ends before it needs the empty purchase list.
    catalogue.SetBoughtProduct("Hats", 1, true);
    EXPECT_EQ(catalogue.GetCost("Skins"), 100);
    EXPECT_TRUE(store->HasKey("FirstTimeShopOpened")) << "no defaults to write is not an error";
}

TEST_F(ProductsContainerTest, ShortDefaultsListsFailTheFirstStartWhichTheEngineLogs) {
    json fields = StandardFields();
    fields["_pruductIsActive"] = {true, false};
    // The capture must exist before Load, because the failure is logged while the scene starts and
    // does not reach the test as an exception.
    bw::LogCapture log;
    Load(fields);
    // Entries count from 0: a list of two holds entries 0 and 1, and the third product needs entry
    // 2.
    EXPECT_TRUE(log.Contains("ProductsContainer: _pruductIsActive has 2 entries but entry 2 is needed",
                             bw::LogLevel::Error));
    // An empty store also means that the first-run flag was not set, which is why the next Load
    // can still write the defaults.
    EXPECT_TRUE(store->All().empty()) << "no half-written defaults";
    EXPECT_EQ(selected["A"], 0);

    Load();  // mended data: the next start is still a first start
    EXPECT_EQ(Stored("FirstTimeShopOpened"), 0);
    EXPECT_EQ(Stored("Skins1Bought"), 1);
    EXPECT_EQ(selected["A"], 1);
}

}  // namespace
}  // namespace storetest
