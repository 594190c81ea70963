#pragma once
// A catalogue for tests of the screens that sell, give or show products: the products (added
// to an asset library, with whatever models the test gives them) and the catalogue object
// (tag "ProductsContainer") loaded from scene data with its editor-set fields, as the game
// builds it. Groups keep the order they are listed in, then the order their products come in.
//
//     bwtest::package::TestCatalogue catalogue({{"Skins", "Skins", 200, 100, 1000}},
//                                              {{"Hat", 1, "skin", "Skins"}, {"Cap", 2, "skin", "Skins"}});
//     Store::ProductsContainer& container = catalogue.Load(scene, registry);
//
// A group with a title gets a text child "Titles/<group>" (the registry needs the UI types
// then); one without has none.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace bwtest::package {

struct CatalogueGroup {
    std::string id{};
    // Empty for a group without a title.
    std::string title{};
    int startCost = 100;
    int costStep = 0;
    int maxCost = 100;
};

struct CatalogueProduct {
    std::string name{};
    int id = 0;
    std::string type{};
    std::string group{};
    // First-run defaults.
    bool bought = false;
    bool active = false;
    // Shown where the product is presented; none when empty.
    std::shared_ptr<bw::Template> model{};
    bw::Vec3 position{0, 0, 0};
    bw::Vec3 rotation{0, 0, 0};
    bw::Vec3 scale{1, 1, 1};
};

class TestCatalogue {
  public:
    explicit TestCatalogue(std::vector<CatalogueGroup> groups = {},
                           const std::vector<CatalogueProduct>& products = {});
    // The products' listeners count into this object.
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> Add(const CatalogueProduct& entry);

    // The catalogue object's scene data.
    nlohmann::json Tree(const std::string& objectName = "ProductContainerNew") const;
    // Loads the catalogue object into the scene (inside the caller's build, if any).
    Packages::Scripts::Runtime::Store::ProductsContainer& Load(
        bw::Scene& scene, const bw::ComponentRegistry& registry,
        const std::string& objectName = "ProductContainerNew");

    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> Get(const std::string& name) const;
    // nullptr when no product has the id.
    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> Find(int id) const;
    // How often the product's SelectedEvent was raised.
    int Selected(const std::string& name) const { return selected.at(name); }
    // Marks products bought in the store, as a purchase would.
    void Buy(const std::vector<std::string>& names) const;
    void BuyAll() const;

    bw::AssetLibrary library;
    // In the order they were added, which is the catalogue's order.
    std::vector<std::shared_ptr<Packages::Scripts::Runtime::Store::Product>> products;
    std::map<std::string, int> selected;
    // Set by Load.
    Packages::Scripts::Runtime::Store::ProductsContainer* container = nullptr;

  private:
    std::vector<CatalogueGroup> _groups;
    std::vector<CatalogueProduct> _entries;
};

}  // namespace bwtest::package
