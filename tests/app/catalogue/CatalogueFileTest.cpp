// The game's catalogue file: the shipped one loads into a scene with the products, groups and
// defaults the game relies on and every model builds and fits its display box; broken files
// fail with an error that names the file and the problem, and never crash the reader.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>

#include "app/catalogue/CatalogueAssets.h"
#include "app/catalogue/CatalogueError.h"
#include "app/catalogue/LoadCatalogue.h"
#include "app/catalogue/ModelTreeCheck.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace Store = Packages::Scripts::Runtime::Store;
using nlohmann::json;

// Parses the file anew on each call, so a test may change its copy freely. It goes around the
// catalogue reader, and a file that cannot be opened ends in a parse exception from the JSON
// library.
json ShippedJson() {
    std::ifstream in(app::CatalogueFile());
    return json::parse(in);
}

// Stands in for a package behaviour that models carry once its module registers it.
class Marker : public bw::Behaviour {
    BW_COMPONENT(Marker)
};

// Fixture that reads catalogues with its own registry, asset library and settings store. What the
// game stores as bought or equipped lasts from one load to the next inside a test, but each test
// starts with a new fixture and so with an empty store.
class CatalogueFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
        platform.UseStore(*store);
        // The context holds pointers, so a type that a test adds to the registry later is known to
        // the next read.
        context = {&registry, &library};
    }

    // Loads the shipped catalogue in a fresh scene; `beforeStart` runs inside the scene's build,
    // before the container starts.
    app::LoadedCatalogue LoadShipped(const std::function<void(app::Catalogue&)>& beforeStart = {}) {
        // The container belongs to the scene that this call loads, so its pointer is good while
        // that scene is loaded; a second call replaces the scene. The catalogue is handed back in
        // the result.
        app::LoadedCatalogue loaded;
        // The builder captures this function's locals by reference and must therefore run before
        // the return, as LoadNow makes it do. To load "Game" again, call LoadShipped again, which
        // registers a new builder.
        engine.Scenes().Register("Game", [&](bw::Scene& scene) {
            loaded.catalogue = app::ReadCatalogueFile(app::CatalogueFile(), context);
            // Runs between reading and container setup, the last point where a listener can be
            // attached and still hear what the container raises as it starts.
            if (beforeStart) beforeStart(loaded.catalogue);
            loaded.container = &app::SetUpProductsContainer(scene, loaded.catalogue, context);
        });
        engine.Scenes().LoadNow("Game");
        return loaded;
    }

    // Writes the text to a file, reads it as a catalogue and returns the whole error message,
    // after checking that it begins with the quoted file path. If nothing is thrown, it records a
    // failure and returns an empty string. Exceptions of another type are not caught here, so they
    // fail the test.
    std::string ErrorOf(const std::string& text) {
        const auto file = folder / "catalogue.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the reader opens the file.
        std::ofstream(file) << text;
        try {
            app::ReadCatalogueFile(file, context);
        } catch (const app::CatalogueError& error) {
            std::string message = error.what();
            // Searching backwards from position 0 can match at the very start and nowhere else,
            // which makes this a prefix test.
            EXPECT_EQ(message.rfind("'" + file.string() + "': ", 0), 0u) << message;
            return message;
        }
        ADD_FAILURE() << "no error for " << text;
        return {};
    }

    // Members are destroyed in reverse order: the engine and its scenes go first, while the
    // library, registry and store still exist, and the store goes before the folder that holds its
    // file. Keep the engine last.
    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
    bw::ComponentRegistry registry;
    bw::AssetLibrary library;
    app::CatalogueContext context;
    bw::Engine engine;
};

TEST_F(CatalogueFileTest, ShippedCatalogueHasTheProductsAndGroupsTheGameNeeds) {
    app::LoadedCatalogue loaded = LoadShipped();
    Store::ProductsContainer& container = *loaded.container;
    EXPECT_FALSE(container.AreProductsWithSameId());
    EXPECT_EQ(container.GroupId(), (std::vector<std::string>{"Skins", "SkinsPremium", "Blades", "Diamonds"}));

    std::map<std::string, int> perGroup;
    // Collects the groups in which each type occurs. Comparing the whole set below proves both
    // that the type is found in those groups and that it is found in no other.
    std::map<std::string, std::set<std::string>> groupsOfType;
    for (const auto& product : container.Products()) {
        ++perGroup[product->GroupId()];
        groupsOfType[product->TypeId()].insert(product->GroupId());
    }
    // The twelve may be spread over the two skin groups in any way, as long as the premium one has
    // at least four.
    EXPECT_GE(perGroup["Skins"] + perGroup["SkinsPremium"], 12);
    EXPECT_GE(perGroup["SkinsPremium"], 4);
    EXPECT_EQ(groupsOfType["skin-default"], (std::set<std::string>{"Skins", "SkinsPremium"}));
    EXPECT_GE(perGroup["Blades"], 8);
    EXPECT_EQ(groupsOfType["blade-default"], std::set<std::string>{"Blades"});

    for (int id : {-300, -301, -302, -303}) {
        const auto product = loaded.catalogue.FindById(id);
        ASSERT_TRUE(product) << id;
        EXPECT_EQ(product->GroupId(), "Diamonds") << id;
        EXPECT_NE(product->TypeId(), "blade-default") << id;
    }

    for (const char* group : {"Skins", "SkinsPremium", "Blades"}) {
        EXPECT_NE(container.GetGroupTitle(group), "Unknown group") << group;
        const int first = container.GetCost(group);
        EXPECT_GT(first, 0) << group;
        int previous = first;
        // One product stands for the whole group in the purchases below. The iterator is used
        // without a check, so the group has to have a product.
        const auto& any = *std::find_if(container.Products().begin(), container.Products().end(),
                                        [&](const auto& p) { return p->GroupId() == group; });
        // Each step may raise the price or leave it, but never lower it, so a price that levels
        // off at its maximum passes. The check after the loop then asks for some growth over the
        // forty purchases.
        for (int i = 0; i < 40; ++i) {
            container.SetBoughtProduct(group, any->Id(), true);
            EXPECT_GE(container.GetCost(group), previous) << group;
            previous = container.GetCost(group);
        }
        EXPECT_GT(previous, first) << group << " prices grow";
    }
    // Both groups have been through forty purchases by now, so this compares the grown prices, not
    // the starting ones.
    EXPECT_LT(container.GetCost("Skins"), container.GetCost("SkinsPremium"));
    EXPECT_EQ(container.GetCost("Diamonds"), 0);

    bw::Scene& scene = *engine.ActiveScene();
    bw::SceneObject* object = scene.FindWithTag("ProductsContainer");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Name(), "ProductContainerNew");
    // Lookup by tag, by name and by component type must all lead to the same object and container.
    EXPECT_EQ(scene.Find("ProductContainerNew"), object);
    EXPECT_EQ(scene.FindObjectOf<Store::ProductsContainer>(), &container);
}

TEST_F(CatalogueFileTest, FirstRunEquipsOneSkinAndOneBladeAndEveryStartAppliesThem) {
    // Counts how often each product's SelectedEvent was raised, by product name; a product that
    // was never selected has no entry, so comparing whole maps also rules out extra selections.
    std::map<std::string, int> selected;
    // Has to be passed as LoadShipped's hook: the equipped products are selected while the
    // container starts, and a listener added after the load would miss that.
    auto listen = [&](app::Catalogue& catalogue) {
        for (const auto& product : catalogue.Products()) {
            product->SelectedEvent.AddListener([&selected, name = product->Name()] { ++selected[name]; });
        }
    };
    app::LoadedCatalogue first = LoadShipped(listen);
    std::map<std::string, std::vector<std::string>> activeOfType, boughtOfType;
    for (const auto& product : first.container->Products()) {
        // The active product is stored per type and the purchase per group, so the two questions
        // take different keys for the same product.
        if (Store::ShopWrapper::GetActiveStatus(product->TypeId(), product->Id())) {
            activeOfType[product->TypeId()].push_back(product->Name());
        }
        if (Store::ShopWrapper::GetPurchaseStatus(product->GroupId(), product->Id())) {
            boughtOfType[product->TypeId()].push_back(product->Name());
        }
    }
    // Whole maps are compared, so a second active blade, or an active product of another type,
    // would fail here as well.
    EXPECT_EQ(activeOfType, (std::map<std::string, std::vector<std::string>>{
                                {"blade-default", {"BladeSword"}}, {"skin-default", {"SkinClassic"}}}));
    // Nothing is owned on a first run beyond the two products that are equipped.
    EXPECT_EQ(boughtOfType, activeOfType);
    EXPECT_EQ(selected, (std::map<std::string, int>{{"BladeSword", 1}, {"SkinClassic", 1}}));

    // Product 205 is BladeWand. It is bought first and then equipped, and both facts go into the
    // settings store that the next load reads.
    first.container->SetBoughtProduct("Blades", 205, true);
    first.container->SetActiveProduct("blade-default", 205);
    // Drops the counts made so far, so that the map below holds just what the second start
    // selects.
    selected.clear();
    // A new scene on the same store: the stored choice has to win over the catalogue's default, so
    // BladeWand is selected and BladeSword is not.
    LoadShipped(listen);
    EXPECT_EQ(selected, (std::map<std::string, int>{{"BladeWand", 1}, {"SkinClassic", 1}}));
}

TEST_F(CatalogueFileTest, EveryModelBuildsNamedAfterItsProductAndFitsItsDisplayBox) {
    app::LoadedCatalogue loaded = LoadShipped();
    bw::Scene& scene = *engine.ActiveScene();
    for (const auto& product : loaded.catalogue.Products()) {
        SCOPED_TRACE(product->Name());
        ASSERT_TRUE(product->Object3D());
        EXPECT_EQ(product->Object3D()->Root().Name(), product->Name()) << "analytics report the model's name";

        // Shown as the shelves show it: under a holder, at the product's offsets.
        bw::SceneObject& holder = scene.CreateObject("Holder");
        // Works on a copy in the scene; the product's offsets then replace the copy's own
        // position, rotation and scale, and the template stays as it was read.
        bw::SceneObject& model = bw::Instantiate(*product->Object3D(), holder);
        model.Node().SetLocalPosition(product->Object3DPosition());
        model.Node().SetLocalEulerAngles(product->Object3DRotation());
        model.Node().SetLocalScale(product->Object3DScale());

        const auto renderers = model.GetComponentsInChildren<bw::MeshRenderer>();
        ASSERT_GE(renderers.size(), 3u);
        // The union starts from a real renderer's box rather than from an empty one, so it covers
        // the model and nothing else. The assertion above makes front() valid.
        bw::Bounds bounds = renderers.front()->WorldBounds();
        for (const bw::MeshRenderer* renderer : renderers) {
            ASSERT_TRUE(renderer->mesh);
            ASSERT_EQ(renderer->materials.size(), 1u);
            ASSERT_TRUE(renderer->materials.front());
            bounds.Encapsulate(renderer->WorldBounds());
        }
        // The distance is taken from the world origin, so this relies on a new holder standing
        // there.
        EXPECT_LT(glm::length(bounds.Center()), 0.3f) << "centred on its holder";
        const bw::Vec3 size = bounds.Size();
        // Just the longest side counts. A model of 0.4 by 1.2 by 0.3 passes with 1.2, while one
        // whose longest side is 0.5 is too small for the next check.
        EXPECT_LE(std::max({size.x, size.y, size.z}), 1.3f);
        EXPECT_GE(std::max({size.x, size.y, size.z}), 0.6f);

        if (product->TypeId() == "blade-default") {
            EXPECT_TRUE(product->Object3D()->Root().Node().Find("SpawnPoint"))
                << "the storage lifts blades by it";
        }
        if (product->GroupId() == "Diamonds") {
            EXPECT_TRUE(model.GetComponentInChildren<bw::Text>())
                << "the prize label writes its amount there";
        }
        // No frame runs inside this loop, so the holder is removed at once instead of leaving one
        // more model in the scene per product.
        bw::DestroyImmediate(holder);
    }
}

// Reads the same shipped file twice, before and after the prize type is registered. The first read
// must succeed without the component and log a line at info level; the second must build it. The
// last part shows that this leniency covers that one type and not unknown types in general.
TEST_F(CatalogueFileTest, PackageBehavioursOfTheModelsAreKeptOnceRegisteredAndDroppedUntilThen) {
    {
        // The capture lasts for this block, so it sees the first read and not the later ones.
        bw::LogCapture log;
        const app::Catalogue catalogue = app::ReadCatalogue(ShippedJson(), context);
        EXPECT_TRUE(log.Contains(std::string(app::ModelTreeCheck::DiamondPrizeType), bw::LogLevel::Info));
        EXPECT_TRUE(catalogue.FindById(-300)->Object3D()->Root().Components().empty());
    }
    // Marker is registered under the prize component's name, so the reader builds a Marker
    // wherever the file names that type.
    registry.Add<Marker>(std::string(app::ModelTreeCheck::DiamondPrizeType));
    const app::Catalogue catalogue = app::ReadCatalogue(ShippedJson(), context);
    for (int id : {-300, -301, -302, -303}) {
        EXPECT_TRUE(catalogue.FindById(id)->Object3D()->Root().GetComponent<Marker>()) << id;
    }
    // Product 1 is not one of the prizes, so it must not have picked up the component.
    EXPECT_FALSE(catalogue.FindById(1)->Object3D()->Root().GetComponent<Marker>());

    // Everything in this catalogue but the component type is well formed, so the type must be the
    // cause of the error.
    json other = json::parse(R"({"groups": [{"id": "G", "startCost": 0, "costStep": 0, "maxCost": 0}],
        "products": [{"name": "P", "id": 1, "type": "t", "group": "G",
                      "model": {"name": "P", "components": [{"type": "Runtime.Fat"}]}}]})");
    EXPECT_THROW(app::ReadCatalogue(other, context), app::CatalogueError) << "no other type is let through";
}

TEST_F(CatalogueFileTest, BrokenFilesNameTheFileThePlaceAndTheProblem) {
    const std::string group = R"({"id": "G", "title": "Gee", "startCost": 10, "costStep": 5, "maxCost": 50})";
    // These helpers build a file that is correct except for the part a case passes in. An empty
    // `groups` stands for the one valid group G, and `extra` has to begin with a comma, because it
    // is appended after the last of the product's required keys.
    auto file = [&](const std::string& products, const std::string& groups = "") {
        return R"({"groups": [)" + (groups.empty() ? group : groups) + R"(], "products": [)" + products +
               "]}";
    };
    auto product = [](const std::string& extra) {
        return R"({"name": "P", "id": 1, "type": "t", "group": "G")" + extra + "}";
    };
    auto model = [&](const std::string& tree) { return product(R"(, "model": )" + tree); };
    struct Case {
        std::string text;
        std::string expected;
    };
    // Wraps one object in forty parents, which gives a tree of 41 levels that the reader must
    // refuse.
    const std::string deep = [] {
        std::string tree = R"({"name": "x"})";
        for (int i = 0; i < 40; ++i)
            tree = R"({"name": "x", "children": [)" + tree + "]}";
        return tree;
    }();
    // Each text is paired with a part of the message it must cause. Several numbers sit just
    // outside a type: 4294967296 is 2 to the 32nd and would turn into 0 if cut to 32 bits, and
    // 1e39 is above the largest float, about 3.4e38. The misspelt key 'postion' is intended, since
    // the message has to quote it along with the path to the object.
    const Case cases[] = {
        {"{\"groups\": [", "not valid JSON"},
        {"[]", "a JSON object with \"groups\" and \"products\" was expected"},
        {R"({"products": []})", "groups: the list is missing"},
        {R"({"groups": {}, "products": []})", "groups: a list was expected"},
        {file(product(""), group + "," + group), "groups[1]: group 'G' is listed twice"},
        {file(product(""), R"({"id": "G", "startCost": -1, "costStep": 0, "maxCost": 0})"),
         "groups[0]: 'startCost' must be a whole number from 0"},
        {file(product(""), R"({"id": "G", "startCost": 1, "maxCost": 0})"), "'costStep' is missing"},
        {file(product("") + "," + product("")), "products[1] 'P': another product has the same name"},
        {file(product("") + R"(, {"name": "Q", "id": 1, "type": "t", "group": "G"})"),
         "products[1] 'Q': id 1 is already the id of 'P'"},
        {file(R"({"name": "P", "id": 1.5, "type": "t", "group": "G"})"), "'id' must be a whole number"},
        {file(R"({"name": "P", "id": 4294967296, "type": "t", "group": "G"})"),
         "'id' must be a whole number"},
        {file(R"({"name": "P", "id": 1, "type": "", "group": "G"})"), "'type' must be a text"},
        {file(R"({"name": "P", "id": 1, "type": "t", "group": "H"})"), "group 'H' is not in the groups list"},
        {file(product(""), group + R"(, {"id": "Empty", "startCost": 0, "costStep": 0, "maxCost": 0})"),
         "group 'Empty' has no products"},
        {file(product(R"(, "colour": "red")")), "products[0] 'P': unknown key 'colour'"},
        {file(product(R"(, "active": true)")), "a product that starts active must start bought"},
        {file(product(R"(, "bought": true, "active": true)") + "," +
              R"({"name": "Q", "id": 2, "type": "t", "group": "G", "bought": true, "active": true})"),
         "'P' already starts as the active t"},
        {file(product(R"(, "bought": 1)")), "'bought' must be true or false"},
        {file(product(R"(, "scale": [1, 1])")), "'scale' must be three numbers"},
        {file(product(R"(, "position": [1e39, 0, 0])")), "out of range"},
        {file(model(R"([])")), "a model is an object tree whose root has a name"},
        {file(model(R"({"name": "P", "children": [{"name": "A", "postion": [0, 0, 0]}]})")),
         "products[0] 'P'.model/A.postion: a model object has no such key"},
        {file(model(R"({"name": "P", "layer": 99})")), "a layer name or a number from 0 to 31"},
        {file(model(R"({"name": "P", "scale": [1, "a", 1]})")), "three numbers were expected"},
        {file(model(R"({"name": "P", "components": [{"type": "Camera"}]})")),
         "component type 'Camera' is not one a product model may carry"},
        {file(
             model(R"({"name": "P", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Nope"}}]})")),
         "no asset 'Nope'"},
        {file(model(R"({"name": "P", "components": [{"type": "MeshRenderer", "fields": {"mesh": 3}}]})")),
         "an asset name was expected"},
        {file(model(R"({"name": "P", "components": [{"type": "Text", "fields": {"fontSize": 1e300}}]})")),
         "out of range"},
        {file(model(deep)), "nests deeper than the limit"},
    };
    for (const Case& c : cases) {
        // ErrorOf has already checked that the file is named. If no error came, the message is
        // empty and the search below fails too, which shows the expected text in the output.
        const std::string message = ErrorOf(c.text);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message << "\nexpected: " << c.expected;
    }
    // ErrorOf cannot serve here, because it creates the file it reads. The message is compared as
    // a whole, not by a fragment.
    try {
        app::ReadCatalogueFile(folder / "absent.json", context);
        ADD_FAILURE();
    } catch (const app::CatalogueError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + (folder / "absent.json").string() + "': the file could not be opened");
    }
}

TEST_F(CatalogueFileTest, MissingCatalogueFolderFailsTheLoadCleanly) {
    bool failed = false;
    engine.Scenes().Register("Game", [&](bw::Scene& scene) {
        app::CatalogueOptions options;
        options.assetsFolder = folder / "nowhere";
        options.context = context;
        // Caught inside the builder, so the scene still finishes loading and can be examined
        // afterwards.
        try {
            app::LoadCatalogue(scene, options);
        } catch (const app::CatalogueError& error) {
            // The options name just the folder, so finding this path shows that the loader added
            // the file name itself. An error with another text leaves `failed` false.
            failed = std::string(error.what()).find("nowhere/catalogue.json") != std::string::npos;
        }
    });
    engine.Scenes().LoadNow("Game");
    EXPECT_TRUE(failed);
    // The failed load must not leave a half-built container object in the scene.
    EXPECT_FALSE(engine.ActiveScene()->Find("ProductContainerNew"));
}

// Random damage to the shipped file: any value swapped for another kind of value, keys
// dropped, lists emptied. The reader must answer with CatalogueError or a catalogue, nothing else.
TEST_F(CatalogueFileTest, DamagedCataloguesFailWithCatalogueErrorOnly) {
    const json shipped = ShippedJson();
    // A fixed seed, and the generator's raw output is used with a remainder, without a library
    // distribution, so the same file gets the same damage on each run and platform.
    std::mt19937 random(20240611);
    // Wrong kinds of value beside right kinds with bad contents: 2147483648 is one above the
    // largest 32-bit signed integer, 1e39 does not fit a float, and the list of two numbers is one
    // short of a vector while the list of three has the right length.
    const json replacements[] = {nullptr,
                                 true,
                                 0,
                                 -1,
                                 2147483648LL,
                                 1.5,
                                 1e39,
                                 "",
                                 "Catalogue/Nope",
                                 json::array(),
                                 json::object(),
                                 json::array({1, 2}),
                                 json::array({1, 2, 3})};
    std::vector<json::json_pointer> paths;
    // Records the place of each value in the tree, parents before their children and the root
    // first. For {"groups": [{"id": "G"}]} that gives four places: the root, /groups, /groups/0
    // and /groups/0/id. It is a std::function because the lambda calls itself by name.
    std::function<void(const json&, const json::json_pointer&)> collect = [&](const json& j,
                                                                              const json::json_pointer& at) {
        paths.push_back(at);
        if (j.is_object()) {
            for (const auto& [key, value] : j.items())
                collect(value, at / key);
        } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i)
                collect(j[i], at / i);
        }
    };
    collect(shipped, json::json_pointer());
    int failures = 0;
    for (int round = 0; round < 120; ++round) {
        // Each round begins from the undamaged file, so damage adds up over at most three hits.
        json damaged = shipped;
        for (int hit = 0; hit < 3; ++hit) {
            const json::json_pointer at = paths[random() % paths.size()];
            // An earlier hit of this round may have removed or replaced a parent of this place;
            // such a hit is skipped.
            if (!damaged.contains(at)) continue;
            // About one hit in four removes something and the others replace a value. The root has
            // no parent to be removed from, so it can only be replaced.
            if (random() % 4 == 0 && !at.empty()) {
                const json::json_pointer parent = at.parent_pointer();
                json& holder = damaged[parent];
                if (holder.is_object()) holder.erase(at.back());
                // A list loses its last item, whichever item was picked: a hit on /products/2 in a
                // list of ten removes the item at index 9.
                if (holder.is_array() && !holder.empty()) holder.erase(holder.size() - 1);
            } else {
                damaged[at] = replacements[random() % std::size(replacements)];
            }
        }
        // A catalogue that still loads is accepted, since some damage does no harm. An exception
        // of another type is not caught and fails the test.
        try {
            app::ReadCatalogue(damaged, context);
        } catch (const app::CatalogueError&) {
            ++failures;
        }
    }
    // More than half of the 120 rounds must end in an error, which guards against a reader that
    // lets nearly everything pass.
    EXPECT_GT(failures, 60) << "most damage is noticed";
}

}  // namespace
