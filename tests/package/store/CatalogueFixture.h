#pragma once
// A small catalogue in a stepped scene on a real settings store file. The container is built
// from scene data (its editor-set fields in JSON), as the game builds it.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "package/store/ICurrentProductCos.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace storetest {

namespace Store = Packages::Scripts::Runtime::Store;
using nlohmann::json;

// A price curve for one group: step × 1000 + 7, so a test can tell it from the formula.
class StepPrice : public bw::Behaviour, public Store::ICurrentProductCos {
    BW_COMPONENT(StepPrice)
  public:
    int GetCurrentCost(int step) override { return step * 1000 + 7; }
};

// Products: A (1) and B (2) of group Skins, C (3) of SkinsPremium, all of type "skin"; S (12)
// of type "blade-default", group Blades. Skins: 100 + 50 per purchase up to 300; SkinsPremium:
// 500 + 100 up to 900; Blades: 200 + 0 up to 200. First run: A and S bought and active.
// Titles: Skins and Blades have one, SkinsPremium has none.
inline json StandardFields() {
    return json::parse(R"({
      "_groupStartCost": [100, 500, 200],
      "_groupCostStep": [50, 100, 0],
      "_groupMaxCost": [300, 900, 200],
      "_groupCostCurrentStep": [1, 1, 1],
      "_groupCostController": [null, null, null],
      "_products": ["A", "B", "C", "S"],
      "_productsGroup": ["Skins", "Skins", "SkinsPremium", "Blades"],
      "_groupId": ["Skins", "SkinsPremium", "Blades"],
      "_typeId": ["skin", "blade-default"],
      "_productsId": [1, 2, 3, 12],
      "_pruductIsActive": [true, false, false, true],
      "_pruductIsBought": [true, false, false, true],
      "_groupTitles": ["Titles/Skins", null, "Titles/Blades"],
      "_groupLast": []
    })");
}

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
        platform.UseStore(*store);
        Store::RegisterStoreTypes(registry);
        bw::RegisterUiTypes(registry);
        registry.Add<StepPrice>("Test.StepPrice");
        AddProduct("A", 1, "skin", "Skins");
        AddProduct("B", 2, "skin", "Skins");
        AddProduct("C", 3, "skin", "SkinsPremium");
        AddProduct("S", 12, "blade-default", "Blades");
    }

    std::shared_ptr<Store::Product> AddProduct(const std::string& name, int id, const std::string& type,
                                               const std::string& group) {
        Store::Product::Values values;
        values.id = id;
        values.typeId = type;
        values.groupId = group;
        auto product = std::make_shared<Store::Product>(name, values);
        library.Add(product);
        products[name] = product;
        selected[name] = 0;
        product->SelectedEvent.AddListener([this, name] { ++selected[name]; });
        return product;
    }

    // The scene object "ProductContainerNew" with the container's fields, the title texts and
    // an object "Curve" carrying a price curve; (re)loaded as a fresh scene.
    Store::ProductsContainer& Load(const json& fields = StandardFields()) {
        const json tree = {
            {"name", "ProductContainerNew"},
            {"tag", "ProductsContainer"},
            {"components", json::array({{{"type", Store::ProductsContainer::TypeName}, {"fields", fields}}})},
            {"children",
             json::array({
                 {{"name", "Titles"},
                  {"active", false},
                  {"children",
                   json::array({
                       {{"name", "Skins"},
                        {"components", json::array({{{"type", "Text"}, {"fields", {{"text", "Skins"}}}}})}},
                       {{"name", "Blades"},
                        {"components", json::array({{{"type", "Text"}, {"fields", {{"text", "Blades"}}}}})}},
                   })}},
                 {{"name", "Curve"}, {"components", json::array({{{"type", "Test.StepPrice"}}})}},
             })},
        };
        container = nullptr;
        engine.Scenes().Register("Catalogue", [this, tree](bw::Scene& scene) {
            bw::SceneObject& root = bw::ObjectTreeJson::LoadInto(scene, tree, nullptr, {&registry, &library});
            container = root.GetComponent<Store::ProductsContainer>();
        });
        engine.Scenes().LoadNow("Catalogue");
        engine.RunFrames(1);
        return *container;
    }

    // The container's editor-set fields as scene data writes them.
    json SavedFields() const {
        const json saved = bw::ObjectTreeJson::Save(container->Owner(), {&registry, &library});
        return saved["components"][0]["fields"];
    }

    int Stored(const std::string& key, int absent = -1) const { return store->GetInt(key, absent); }

    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
    bw::ComponentRegistry registry;
    bw::AssetLibrary library;
    bw::Engine engine;
    std::map<std::string, std::shared_ptr<Store::Product>> products;
    std::map<std::string, int> selected;
    Store::ProductsContainer* container = nullptr;
};

}  // namespace storetest
