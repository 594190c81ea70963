// The last day's chest box, loaded from scene data beside a real catalogue: which prize it
// chooses (the designer's list, preferred groups in order, any product not owned, diamonds),
// how the prize is shown, the opening layout, the test mode and the buttons' listeners.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "package/core/RegisterPackageCoreTypes.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/RegisterDailyBonusTypes.h"
#include "package/store/ProductsContainer.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/support/TestCatalogue.h"

namespace bonustest {
namespace {

namespace Bonus = Packages::Scripts::Runtime::DailyBonus;
namespace Store = Packages::Scripts::Runtime::Store;
using nlohmann::json;

// The doubled braces around the type make nlohmann read the pair as an object, so components
// becomes an array holding one object, {"type": "UiRect"}. Open later pushes further components
// and children into the returned value, which works because both keys already hold arrays.
json Rect(const std::string& name, bool active = true, json children = json::array()) {
    return {{"name", name},
            {"active", active},
            {"components", json::array({{{"type", "UiRect"}}})},
            {"children", std::move(children)}};
}

// Unlike Rect, this writes no "active" key, so the state of a button object is whatever the tree
// loader takes as its default.
json ButtonObject(const std::string& name, json children = json::array()) {
    return {{"name", name},
            {"components", json::array({{{"type", "UiRect"}}, {{"type", "Image"}}, {{"type", "Button"}}})},
            {"children", std::move(children)}};
}

// Products: P1, P2 (group Skins), P3, P4 (Premium), P5 (Blades). P3's model has a part below it.
class ChestBoxTest : public ::testing::Test {
  protected:
    // The types are registered here because Open hands this registry to the loaders, which look up
    // components by type name. The fixed seed makes the random draws of a test repeat from run to
    // run.
    void SetUp() override {
        Store::RegisterStoreTypes(registry);
        bw::RegisterUiTypes(registry);
        Packages::Scripts::Runtime::RegisterPackageCoreTypes(registry);
        Bonus::RegisterDailyBonusTypes(registry);
        AddProduct("P1", 1, "skin", "Skins");
        AddProduct("P2", 2, "skin", "Skins");
        AddProduct("P3", 3, "skin", "Premium");
        AddProduct("P4", 4, "skin", "Premium");
        AddProduct("P5", 5, "blade-default", "Blades");
        bw::Random::Seed(11);
    }
    void TearDown() override { engine.Scenes().Unload(); }

    // Gives each product the same small offsets, chosen so that the 250-fold enlargement on the
    // screen yields round numbers: 0.002 becomes 0.5, -0.001 becomes -0.25 and 0.004 becomes 1.
    void AddProduct(const std::string& name, int id, const std::string& type, const std::string& group) {
        bwtest::package::CatalogueProduct product{name, id, type, group};
        product.position = {0.002f, -0.001f, 0.004f};
        product.rotation = {0.0f, 90.0f, 0.0f};
        product.scale = {0.004f, 0.004f, 0.004f};
        product.model = std::make_shared<bw::Template>(name + "Model");
        // Two nested levels, so that a test can tell a layer set on the whole model from one set
        // only on the root or its direct children.
        product.model->Root().CreateChild("Part").CreateChild("Tip");
        catalogue.Add(product);
    }

    // Tests call this from the callback given to Open, so the purchases fall after the catalogue
    // is loaded and before the screen starts and chooses its prize.
    void Own(std::initializer_list<const char*> names) { catalogue.Buy({names.begin(), names.end()}); }

    // The screen's editor fields (paths inside the canvas tree).
    json Fields() const {
        // Each call builds a fresh object, so a test can overwrite single keys without touching
        // other tests. Left unchanged, the fields name no designer's products and use no groups,
        // which leaves a draw among all unowned products, or diamonds if there are none. The range
        // of 10 to 13 yields 10, 11 or 12, because the upper end is excluded.
        return {{"_openForFree", false},
                {"_openClickedPreset", "DailyChestBox/OpenClicked"},
                {"_openForFreePreset", "DailyChestBox/OpenForFree"},
                {"_openForAdPreset", "DailyChestBox/OpenForAd"},
                {"_openForFreeButton", "DailyChestBox/OpenFree"},
                {"_nextButton", "DailyChestBox/Next"},
                {"_noThanksButton", "DailyChestBox/NoThanks"},
                {"_getPrizeButton", "DailyChestBox/GetPrize"},
                {"_prizePoint", "DailyChestBox/PrizePoint"},
                {"_diamondPrizeText", "DailyChestBox/DiamondPrize"},
                {"_testMode", false},
                {"_diamondsRange", {{"x", 10}, {"y", 13}}},
                {"_useGroup", false},
                {"_prizeGroupId", json::array()},
                {"_scaticFirstProducts", json::array()}};
    }

    // Loads the scene with the screen hidden, lets `own` mark products bought, then shows the
    // screen and runs its start.
    Bonus::CustomChestBoxScreen& Open(const json& fields, const std::function<void()>& own = {}) {
        // The screen is authored inactive, because its start chooses the prize: were it active at
        // load, the choice would be made before the callback had marked anything as bought. The
        // reward panels and the diamond text are hidden too, so finding one active later shows
        // that the screen switched it on.
        json screen = Rect(
            "DailyChestBox", false,
            json::array(
                {Rect("PrizePoint"), Rect("OpenClicked", false), Rect("OpenForFree", false),
                 Rect("OpenForAd", false), ButtonObject("OpenFree"), ButtonObject("Next"),
                 ButtonObject("NoThanks"),
                 ButtonObject("GetPrize", json::array({Rect("image_adsOn", false), Rect("image_adsOff")}))}));
        // The text is a plain rectangle with a Text component added. It hangs beside the prize
        // point, not below it, so a test can see whether the screen has moved it there.
        json prizeText = Rect("DiamondPrize", false);
        prizeText["components"].push_back({{"type", "Text"}});
        screen["children"].push_back(prizeText);
        screen["layer"] = "UIScreen";
        screen["components"].push_back({{"type", "UIScreensLayer"}});
        screen["components"].push_back({{"type", Bonus::CustomChestBoxScreen::TypeName}, {"fields", fields}});
        json canvas = Rect("Canvas", true, json::array({screen}));
        canvas["layer"] = "UIScreen";
        canvas["components"].push_back({{"type", "Canvas"}});

        // The creator is stored in the engine and outlives this call, so it holds its own copy of
        // the canvas. Tests that call Open in a loop register "Game" again with new fields each
        // time.
        engine.Scenes().Register("Game", [this, canvas](bw::Scene& scene) {
            // The catalogue goes into the scene before the canvas, so the products are there when
            // the screen's tree is loaded and when the screen starts.
            catalogue.Load(scene, registry);
            root = &bw::ObjectTreeJson::LoadInto(scene, canvas, nullptr, {&registry, &catalogue.library});
        });
        engine.Scenes().LoadNow("Game");
        // One frame with the screen still hidden lets the rest of the scene start first. The
        // purchases follow, then the activation, and the second frame runs the screen's start.
        // Buying after that frame would come too late to change the prize.
        engine.RunFrames(1);
        if (own) own();
        Object("DailyChestBox").SetActive(true);
        engine.RunFrames(1);
        // The reference points into the loaded scene, so it must not be used after another Open
        // has replaced that scene.
        return *Object("DailyChestBox").GetComponent<Bonus::CustomChestBoxScreen>();
    }

    // Paths are relative to the canvas, and hidden objects are found as well, which Open needs to
    // activate the screen. The result of Find is not checked, so the path must exist.
    bw::SceneObject& Object(const std::string& path) const { return root->Node().Find(path)->Owner(); }
    bw::SceneNode& PrizePoint() const { return Object("DailyChestBox/PrizePoint").Node(); }
    // The diamond text, where it is authored or moved under the prize point.
    bw::Text& DiamondText() const {
        // The screen moves the text below the prize point when the prize is diamonds, so the
        // authored place is tried first and the new one after it.
        bw::SceneNode* text = root->Node().Find("DailyChestBox/DiamondPrize");
        if (!text) text = root->Node().Find("DailyChestBox/PrizePoint/DiamondPrize");
        return *text->Owner().GetComponent<bw::Text>();
    }
    // The names of the models shown at the prize point.
    std::vector<std::string> ShownModels() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < PrizePoint().ChildCount(); ++i) {
            const std::string& name = PrizePoint().Child(i).Owner().Name();
            // The diamond text can be a child of the prize point too and is no model, so it is
            // left out. With diamonds as the prize the list is therefore empty although the point
            // has a child.
            if (name != "DiamondPrize") names.push_back(name);
        }
        return names;
    }

    // Members are destroyed in reverse order, so the engine goes before the registry and the
    // catalogue that its scene creator refers to, and the environment goes last.
    bwtest::package::PackageTestEnvironment env;
    bw::ComponentRegistry registry;
    // The group names match those given to AddProduct. "Hats", which some tests prefer, is absent
    // on purpose and stands for a group without products.
    bwtest::package::TestCatalogue catalogue{
        {{"Skins", "", 100, 0, 100}, {"Premium", "", 200, 0, 200}, {"Blades", "", 300, 0, 300}}};
    bw::Engine engine;
    // Set by the scene creator on each load. It points to the canvas of the current scene and is
    // of no use once that scene is unloaded.
    bw::SceneObject* root = nullptr;
};

// P1 is owned, so the search moves on to P3. P2 is not owned either but stands later in the list,
// which shows that the designer's order decides and not the order of the catalogue.
TEST_F(ChestBoxTest, FirstUnownedProductOfTheDesignersListIsThePrize) {
    json fields = Fields();
    fields["_scaticFirstProducts"] = {"P1", "P3", "P2"};
    Bonus::CustomChestBoxScreen& chest = Open(fields, [this] { Own({"P1"}); });
    EXPECT_EQ(chest.Prize(), catalogue.Get("P3"));
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"P3Model"});
    EXPECT_FALSE(DiamondText().Owner().ActiveSelf());
    EXPECT_EQ(chest.PrizeDiamondsCount(), 0);
    EXPECT_TRUE(chest.AvailableProducts().empty()) << "no random draw";
    EXPECT_EQ(chest.AllProducts().size(), 5u);
}

TEST_F(ChestBoxTest, ProductPrizeIsShownAt250TimesItsCatalogueOffsetsOnTheScreensLayer) {
    json fields = Fields();
    fields["_scaticFirstProducts"] = {"P3"};
    Open(fields);
    // An assertion and not an expectation, since the next line takes child 0 and would fail badly
    // on an empty prize point.
    ASSERT_EQ(PrizePoint().ChildCount(), 1u);
    bw::SceneObject& model = PrizePoint().Child(0).Owner();
    const bw::Vec3 position = model.Node().LocalPosition();
    EXPECT_NEAR(position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(position.y, -0.25f, 1e-4f);
    EXPECT_NEAR(position.z, 1.0f, 1e-4f);
    const bw::Vec3 scale = model.Node().LocalScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.z, 1.0f, 1e-4f);
    // Turning 90 degrees about y carries the forward direction from +z to +x, so x is 1 and z is
    // 0. The rotation is applied as authored, while position and scale are multiplied by 250.
    const bw::Vec3 forward = model.Node().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "turned 90 degrees about y in the world";
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    const int layer = bw::Layers::NameToLayer("UIScreen");
    // The layer is checked on the root, its child and its grandchild, so a change that sets the
    // layer only one level deep fails here.
    EXPECT_EQ(model.Layer(), layer);
    EXPECT_EQ(model.Node().Find("Part")->Owner().Layer(), layer);
    EXPECT_EQ(model.Node().Find("Part/Tip")->Owner().Layer(), layer);
}

// The groups are tried in their listed order, and the first one with an unowned product supplies
// all the candidates. With {Hats, Premium, Skins} and P3 owned, Hats has no products, Premium
// still has P4, and Skins is never reached, so P4 is the only candidate.
TEST_F(ChestBoxTest, RandomCandidatesComeFromTheFirstPreferredGroupThatHasAnUnownedProduct) {
    struct Case {
        std::string name;
        bool useGroup;
        std::vector<std::string> groups;
        // May be left empty; it is tested before it is called.
        std::function<void()> own;
        // Compared as a vector, so the order counts as well: the candidates are expected in the
        // order in which the products were added.
        std::vector<std::string> candidates;
    };
    const std::vector<Case> cases = {
        {"first group with one left", true, {"Hats", "Premium", "Skins"}, [this] { Own({"P3"}); }, {"P4"}},
        {"a full group is passed over",
         true,
         {"Premium", "Skins"},
         [this] {
             Own({"P3", "P4"});
         },
         {"P1", "P2"}},
        {"later groups are not added", true, {"Skins", "Premium"}, {}, {"P1", "P2"}},
        {"no preferred group has one", true, {"Blades", "Hats"}, {}, {}},
        {"without groups: every unowned product",
         false,
         {"Blades"},
         [this] {
             Own({"P2", "P4"});
         },
         {"P1", "P3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchases are kept in the store, so without this clearing the products bought in one
        // case would still be owned in the next.
        env.Store().DeleteAll();
        json fields = Fields();
        fields["_useGroup"] = c.useGroup;
        fields["_prizeGroupId"] = c.groups;
        // P5 is the only product on the designer's list and every case owns it, so the list yields
        // nothing and the screen has to go on to the groups. It also leaves Blades without an
        // unowned product.
        fields["_scaticFirstProducts"] = {"P5"};
        Bonus::CustomChestBoxScreen& chest = Open(fields, [&] {
            Own({"P5"});
            if (c.own) c.own();
        });
        std::vector<std::string> candidates;
        for (const auto& product : chest.AvailableProducts())
            candidates.push_back(product->Name());
        EXPECT_EQ(candidates, c.candidates);
        // No candidate in the preferred groups leads straight to diamonds, even though P1 to P4
        // are still unowned: the search does not fall back to products outside those groups.
        if (c.candidates.empty()) {
            EXPECT_EQ(chest.Prize(), nullptr);
            EXPECT_TRUE(DiamondText().Owner().ActiveSelf());
        } else {
            ASSERT_NE(chest.Prize(), nullptr);
            EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), chest.Prize()->Name()),
                      c.candidates.end());
            EXPECT_EQ(ShownModels(), std::vector<std::string>{chest.Prize()->Name() + "Model"});
        }
    }
}

// Two products are equally possible, so forty fair draws would miss one of them with a chance of
// about 2 in 2^40. The seeds are fixed, so the outcome is the same on every run.
TEST_F(ChestBoxTest, RandomPrizeIsDrawnAmongAllCandidates) {
    std::set<std::string> drawn;
    for (int seed = 0; seed < 40; ++seed) {
        // The seed is set before Open, because the draw happens while the screen starts.
        bw::Random::Seed(static_cast<std::uint64_t>(seed));
        env.Store().DeleteAll();
        json fields = Fields();
        fields["_useGroup"] = true;
        fields["_prizeGroupId"] = {"Skins"};
        Bonus::CustomChestBoxScreen& chest = Open(fields);
        ASSERT_NE(chest.Prize(), nullptr);
        drawn.insert(chest.Prize()->Name());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"P1", "P2"}));
}

TEST_F(ChestBoxTest, WithEveryProductOwnedThePrizeIsDiamondsShownAtThePrizePoint) {
    Bonus::CustomChestBoxScreen& chest = Open(Fields(), [this] { Own({"P1", "P2", "P3", "P4", "P5"}); });
    EXPECT_EQ(chest.Prize(), nullptr);
    EXPECT_TRUE(ShownModels().empty());
    bw::Text& text = DiamondText();
    EXPECT_TRUE(text.Owner().ActiveSelf());
    // The text was authored beside the prize point, so this parent proves the move, and the zero
    // position below proves that no offset was carried over.
    EXPECT_EQ(text.Node().Parent(), &PrizePoint());
    const bw::Vec3 at = text.Node().LocalPosition();
    EXPECT_EQ(at, (bw::Vec3{0, 0, 0}));
    EXPECT_GE(chest.PrizeDiamondsCount(), 10);
    EXPECT_LE(chest.PrizeDiamondsCount(), 12);
    EXPECT_EQ(text.text, std::to_string(chest.PrizeDiamondsCount()));

    std::set<int> amounts;
    // Each call draws again and rewrites the text. With three equally likely amounts, 300 draws
    // all but surely show each of them, so the set also proves that 13 never comes up.
    for (int i = 0; i < 300; ++i) {
        chest.SetPrizeDiamonds();
        amounts.insert(chest.PrizeDiamondsCount());
        ASSERT_EQ(text.text, std::to_string(chest.PrizeDiamondsCount()));
    }
    EXPECT_EQ(amounts, (std::set<int>{10, 11, 12})) << "x to y - 1";
}

TEST_F(ChestBoxTest, OpeningLayoutFollowsOpenForFree) {
    // Both layout objects are authored hidden, so each pass shows that the screen activates the
    // right one and leaves the other off.
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "free" : "for an advert");
        json fields = Fields();
        fields["_openForFree"] = free;
        Bonus::CustomChestBoxScreen& chest = Open(fields);
        EXPECT_EQ(chest.OpenForFree(), free);
        EXPECT_EQ(Object("DailyChestBox/OpenForFree").ActiveSelf(), free);
        EXPECT_EQ(Object("DailyChestBox/OpenForAd").ActiveSelf(), !free);
        EXPECT_FALSE(Object("DailyChestBox/OpenClicked").ActiveSelf());
    }
}

TEST_F(ChestBoxTest, TestModeKeepsTheGetPrizeButtonOnWithItsAdvertBadge) {
    json fields = Fields();
    fields["_testMode"] = true;
    Bonus::CustomChestBoxScreen& chest = Open(fields);
    auto& button = *Object("DailyChestBox/GetPrize").GetComponent<bw::Button>();
    // The badges are authored the other way round, with image_adsOn hidden and image_adsOff shown,
    // so both checks depend on the screen having swapped them.
    EXPECT_TRUE(Object("DailyChestBox/GetPrize/image_adsOn").ActiveSelf());
    EXPECT_FALSE(Object("DailyChestBox/GetPrize/image_adsOff").ActiveSelf());

    // Whatever switches them back, the state check puts them right again within a second.
    button.interactable = false;
    Object("DailyChestBox/GetPrize/image_adsOff").SetActive(true);
    // Slightly more than a second, so at least one round of the repeating check falls inside it.
    engine.RunFor(1.05);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(Object("DailyChestBox/GetPrize/image_adsOff").ActiveSelf());
    EXPECT_EQ(chest.CurrentLayer(), "UIScreen");
}

TEST_F(ChestBoxTest, DisablingRemovesOnlyTheScreensOwnButtonListeners) {
    Open(Fields());
    bw::Button& next = *Object("DailyChestBox/Next").GetComponent<bw::Button>();
    bw::Button& getPrize = *Object("DailyChestBox/GetPrize").GetComponent<bw::Button>();
    EXPECT_TRUE(next.onClick.HasHandlers()) << "the screen's own do-nothing listener";
    int paid = 0;
    // Stands in for a listener added from outside the screen. If disabling cleared the whole
    // event, the press at the end would leave the count at 0.
    getPrize.onClick.AddListener([&paid] { ++paid; });

    Object("DailyChestBox").SetActive(false);
    EXPECT_FALSE(next.onClick.HasHandlers());
    Object("DailyChestBox").SetActive(true);
    // The screen adds its listeners again after being shown; the frame gives it the chance to do
    // so before they are looked for.
    engine.RunFrames(1);
    EXPECT_TRUE(next.onClick.HasHandlers());
    getPrize.Press();
    EXPECT_EQ(paid, 1) << "the composition root's payout listener stays";
}

}  // namespace
}  // namespace bonustest
