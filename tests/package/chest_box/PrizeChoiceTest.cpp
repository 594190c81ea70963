// The chest prize chooser and the product grant, on a real catalogue loaded from scene data
// into a stepped scene, with its state in a real settings store file.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/ProductChangerImpl.h"
#include "package/chest_box/ProductsSetterImpl.h"
#include "package/chest_box/RegisterChestBoxTypes.h"
#include "package/reward_ui/DiamondPrizeImpl.h"
#include "package/store/ProductsContainer.h"
#include "package/store/RegisterStoreTypes.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/support/TestCatalogue.h"

namespace {

namespace Store = Packages::Scripts::Runtime::Store;
using nlohmann::json;
using Packages::Scripts::Runtime::RewardUI::DiamondPrizeImpl;
using Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSettingsMono;
using Packages::Scripts::Runtime::Screens::ChestBox::ProductChangerImpl;
using Packages::Scripts::Runtime::Screens::ChestBox::ProductsSetterImpl;
using Store::ShopWrapper;

// Catalogue order: Cap (2) and Crown (5) of group Hats; Red (7) of SkinsA; Blue (8) and
// Green (9) of SkinsB; Diamonds (100), whose model carries a diamond label, and Plain (101),
// without a model, of Prizes. Nothing is bought on the first run.
class PrizeChoiceTest : public ::testing::Test {
  protected:
    // Registration comes first because LoadInto below is handed this registry to build the
    // components named in the tree. The products are added before catalogue.Tree() is called, so
    // that the tree describes a full catalogue.
    PrizeChoiceTest() {
        bw::RegisterUiTypes(registry);
        Store::RegisterStoreTypes(registry);
        Packages::Scripts::Runtime::Screens::ChestBox::RegisterChestBoxTypes(registry);
        AddProduct("Cap", 2, "hat", "Hats");
        AddProduct("Crown", 5, "hat", "Hats");
        AddProduct("Red", 7, "skin", "SkinsA");
        AddProduct("Blue", 8, "skin", "SkinsB");
        AddProduct("Green", 9, "skin", "SkinsB");
        // The model is a template, and diamondLabel and labelText point into the template itself,
        // not into a copy placed in the scene. A test can therefore see what the chooser writes on
        // the template before anything is instantiated.
        auto model = std::make_shared<bw::Template>("DiamondsModel");
        diamondLabel = &model->Root().AddComponent<DiamondPrizeImpl>();
        model->Root().CreateChild("Stand");
        labelText = &model->Root().CreateChild("Label").AddComponent<bw::Text>();
        AddProduct("Diamonds", 100, "prize", "Prizes", model);
        AddProduct("Plain", 101, "prize", "Prizes");

        // The chest box's settings ride on a child of the catalogue object.
        json tree = catalogue.Tree();
        // This assignment replaces the list of children instead of adding to it, so the settings
        // object is the root's first child. The lookup through Child(0) below relies on that.
        tree["children"] =
            json::array({{{"name", "ChestBoxSettings"},
                          {"components", json::array({{{"type", ChestBoxSettingsMono::TypeName},
                                                       {"fields",
                                                        {{"defaultPrizeId", 100},
                                                         {"reward", 40},
                                                         {"multiplierScale", 2},
                                                         {"offsetPosition", {0, 1, 0}}}}}})}}});
        bw::SceneObject& root =
            bw::ObjectTreeJson::LoadInto(s.Scene(), tree, nullptr, {&registry, &catalogue.library});
        // Both pointers refer to components owned by objects in the scene, so they are valid only
        // while s and the loaded objects live.
        container = root.GetComponent<Store::ProductsContainer>();
        settings = root.Node().Child(0).Owner().GetComponent<ChestBoxSettingsMono>();
        s.Frame();
    }

    void AddProduct(const std::string& name, int id, const std::string& type, const std::string& group,
                    std::shared_ptr<bw::Template> model = nullptr) {
        bwtest::package::CatalogueProduct product{name, id, type, group};
        product.model = std::move(model);
        catalogue.Add(product);
    }

    void Buy(const std::string& name) { catalogue.Buy({name}); }

    // Builds a new chooser on each call, because a chooser keeps its first choice and would not
    // notice later purchases or changed settings. A null product becomes "(none)", so a failed
    // choice gives a readable mismatch instead of a crash.
    std::string Chosen() {
        ProductChangerImpl chooser(*container, *settings);
        const std::shared_ptr<Store::Product> product = chooser.Product();
        return product ? product->Name() : "(none)";
    }

    // Members are built in the order declared and destroyed in reverse, so the environment with
    // its settings store is there before the scene and the catalogue and outlives them both.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    bw::ComponentRegistry registry;
    // The four groups are listed here by name, and AddProduct later refers to them by the same
    // names. A product given a group missing from this list would have no entry to belong to.
    bwtest::package::TestCatalogue catalogue{
        {{"Hats", "", 0, 0, 0}, {"SkinsA", "", 0, 0, 0}, {"SkinsB", "", 0, 0, 0}, {"Prizes", "", 0, 0, 0}}};
    DiamondPrizeImpl* diamondLabel = nullptr;
    bw::Text* labelText = nullptr;
    Store::ProductsContainer* container = nullptr;
    ChestBoxSettingsMono* settings = nullptr;
};

TEST_F(PrizeChoiceTest, SettingsLoadFromSceneData) {
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->DefaultPrizeId(), 100);
    EXPECT_EQ(settings->RewardForDefaultPrize(), 40);
    EXPECT_EQ(settings->MultiplierScale(), 2);
    EXPECT_EQ(settings->OffsetPosition(), (bw::Vec3{0, 1, 0}));
    // The scene data has no entry for either list, so these two lines check that fields left out
    // of the data stay empty.
    EXPECT_TRUE(settings->SpecifiedProductId().empty());
    EXPECT_TRUE(settings->SpecifiedGroupId().empty());
    // The full type names are spelled out instead of taken from TypeName, so a changed name fails
    // here.
    EXPECT_TRUE(registry.Has("Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxSettingsMono"));
    EXPECT_TRUE(
        registry.Has("Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxProgressPanelReferenceHolderMono"));
}

// The table walks down the order of preference. In the fourth case, for example, SkinsA holds only
// Red (7), which is bought, so the choice moves on to SkinsB and takes Blue (8), which stands
// before Green (9) in the catalogue.
TEST_F(PrizeChoiceTest, PrizeComesFromTheIdsThenTheGroupsThenTheDefault) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        std::vector<std::string> groups;
        std::vector<std::string> bought;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"listed ids are tried in catalogue order, not list order", {5, 2}, {}, {}, "Cap"},
        {"a bought id is skipped", {5, 2}, {}, {"Cap"}, "Crown"},
        {"ids come before groups", {9}, {"Hats"}, {}, "Green"},
        {"groups in list order, the first with an unbought product wins",
         {},
         {"SkinsA", "SkinsB"},
         {"Red"},
         "Blue"},
        {"within a group, catalogue order", {}, {"SkinsB", "Hats"}, {}, "Blue"},
        {"all listed ids bought, groups tried next", {2, 5}, {"SkinsB"}, {"Cap", "Crown", "Blue"}, "Green"},
        {"an id of no product and an unknown group", {42}, {"Nothing"}, {}, "Diamonds"},
        {"nothing left", {2, 5}, {}, {"Cap", "Crown"}, "Diamonds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Purchases live in the settings store and outlast a loop pass. Clearing them for each
        // product keeps one case from inheriting what another bought, so cases can be added or
        // reordered freely.
        for (const auto& product : catalogue.products)
            ShopWrapper::SetPurchaseStatus(product->GroupId(), product->Id(), false);
        for (const std::string& name : c.bought)
            Buy(name);
        // Both lists are overwritten in each pass, also with empty ones, before Chosen() builds
        // the chooser that reads them.
        settings->specifiedProductId = c.ids;
        settings->specifiedGroupId = c.groups;
        EXPECT_EQ(Chosen(), c.expected);
    }
}

TEST_F(PrizeChoiceTest, TheDefaultPrizeShowsItsRewardOnItsModel) {
    // Both listed ids are bought below and no group is given, so the choice falls through to the
    // default prize, id 100, with the reward of 40 from the scene data.
    settings->specifiedProductId = {2, 5};
    Buy("Cap");
    Buy("Crown");
    ProductChangerImpl chooser(*container, *settings);
    EXPECT_EQ(chooser.Product(), catalogue.Get("Diamonds"));
    // Choosing the default prize has a side effect: the reward is written to the diamond component
    // and its text on the product's own model.
    EXPECT_EQ(diamondLabel->Reward(), 40);
    EXPECT_EQ(labelText->text, "40");

    // A copy of the model shown in the chest carries the amount.
    bw::SceneObject& shown = bw::Instantiate(*catalogue.Get("Diamonds")->Object3D());
    EXPECT_EQ(shown.GetComponent<DiamondPrizeImpl>()->Reward(), 40);
    EXPECT_EQ(shown.GetComponentInChildren<bw::Text>()->text, "40");
}

TEST_F(PrizeChoiceTest, TheChoiceIsMadeOncePerChooser) {
    settings->specifiedGroupId = {"Hats"};
    ProductChangerImpl chooser(*container, *settings);
    EXPECT_EQ(chooser.Product(), catalogue.Get("Cap"));
    // Buying the very prize just chosen is the change that would alter a repeated choice: Cap
    // would be skipped and Crown returned, as the new chooser at the end shows.
    Buy("Cap");
    EXPECT_EQ(chooser.Product(), catalogue.Get("Cap")) << "the chest keeps the prize it showed";
    EXPECT_EQ(Chosen(), "Crown") << "a new chooser chooses again";
}

TEST_F(PrizeChoiceTest, ADefaultPrizeWithoutADiamondLabelIsReportedAndStillGiven) {
    // No ids or groups are specified in this fixture, so the chooser goes straight to the default,
    // here a product that has no model at all.
    settings->defaultPrizeId = 101;
    // The capture must exist before the choice is made, or the error would be logged unseen.
    bw::LogCapture log;
    EXPECT_EQ(Chosen(), "Plain");
    EXPECT_TRUE(log.Contains("The default prize product with id 101 has no DiamondPrize on its model",
                             bw::LogLevel::Error));
}

TEST_F(PrizeChoiceTest, ADefaultPrizeIdThatNoProductHasIsFatal) {
    catalogue.BuyAll();
    settings->defaultPrizeId = 77;
    ProductChangerImpl chooser(*container, *settings);
    // EXPECT_DEATH runs its statement in a child process, so the fatal exit leaves this process
    // and its chooser usable for the checks that follow. The message is matched as a regular
    // expression, hence the escaped brackets.
    EXPECT_DEATH(chooser.Product(), "\\[error\\] Product with id 77 does not exists");
    EXPECT_DEATH(chooser.GetProductByID(-1), "\\[error\\] Product with id -1 does not exists");
    // The lookup by id does not care about purchases: Blue is found although BuyAll() has bought
    // it.
    EXPECT_EQ(chooser.GetProductByID(8), catalogue.Get("Blue"));
}

TEST_F(PrizeChoiceTest, GrantingAProductAppliesBuysAndEquipsIt) {
    // Red is made active first so that the grant has something to displace. Red and Blue share the
    // type "skin" but sit in different groups, which shows that the active product is tracked per
    // type, while purchases and the cost step go by group.
    ShopWrapper::SetActiveStatus("skin", 7, true);
    std::vector<int> activated;
    // The subscription is made before the grant and collects each id, so the later comparison with
    // {8} also proves that the event is raised exactly once.
    container->OnSetActiveProduct.Subscribe([&](int id) { activated.push_back(id); });
    const int stepBefore = ShopWrapper::GetGroupCostCurrentStep("SkinsB");

    ProductsSetterImpl setter;
    setter.SetProduct(*catalogue.Get("Blue"), *container);

    EXPECT_EQ(catalogue.Selected("Blue"), 1);
    EXPECT_TRUE(ShopWrapper::GetPurchaseStatus("SkinsB", 8));
    // The key joins the group id, the product id and "Bought". The fallback of -1 tells a key that
    // was never written from a stored 0.
    EXPECT_EQ(env.Store().GetInt("SkinsB8Bought", -1), 1);
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("skin", 8));
    EXPECT_FALSE(ShopWrapper::GetActiveStatus("skin", 7)) << "one active product per type";
    EXPECT_EQ(activated, std::vector<int>{8});
    EXPECT_EQ(ShopWrapper::GetGroupCostCurrentStep("SkinsB"), stepBefore + 1);
    EXPECT_FALSE(ShopWrapper::GetPurchaseStatus("SkinsB", 9));

    // The granted product is no longer a prize.
    settings->specifiedGroupId = {"SkinsB"};
    // Blue (8) comes first in SkinsB but is now bought, so the chooser passes over it to Green
    // (9).
    EXPECT_EQ(Chosen(), "Green");
}

}  // namespace
