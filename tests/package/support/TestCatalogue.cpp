/*
 * Builds a catalogue in two matching forms from the same entries: live products in an asset
 * library, and scene data whose fields refer to those products by name. Add feeds both forms, Tree
 * turns the stored groups and entries into JSON, and Load builds the scene object from that JSON
 * with the library at hand. Products must therefore be added before Load, because a later Add does
 * not change data already loaded. Purchases bypass the catalogue and go straight to the static
 * shop wrapper.
 */
#include "tests/package/support/TestCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "package/store/ShopWrapper.h"
#include "platform/storage/ObjectTreeJson.h"

namespace bwtest::package {

namespace Store = Packages::Scripts::Runtime::Store;
using nlohmann::json;

TestCatalogue::TestCatalogue(std::vector<CatalogueGroup> groups,
                             const std::vector<CatalogueProduct>& productList)
    : _groups(std::move(groups)) {
    for (const CatalogueProduct& entry : productList)
        Add(entry);
}

std::shared_ptr<Store::Product> TestCatalogue::Add(const CatalogueProduct& entry) {
    Store::Product::Values values;
    values.object3D = entry.model;
    values.position = entry.position;
    values.rotation = entry.rotation;
    values.scale = entry.scale;
    values.id = entry.id;
    values.typeId = entry.type;
    values.groupId = entry.group;
    auto product = std::make_shared<Store::Product>(entry.name, values);
    library.Add(product);
    products.push_back(product);
    // The zero lets Selected answer for a product never selected, since at() throws on an absent
    // key. Two entries with one name share a counter, and adding the second resets it.
    selected[entry.name] = 0;
    // The name is copied because entry belongs to the caller, while this is kept as a bare
    // pointer. A product held longer than the catalogue must not raise the event.
    product->SelectedEvent.AddListener([this, name = entry.name] { ++selected[name]; });
    // The bought and active flags are not part of the product's values; Tree reads them from this
    // copy.
    _entries.push_back(entry);
    return product;
}

json TestCatalogue::Tree(const std::string& objectName) const {
    // Works on a copy, so groups known only from an entry join this tree without changing the
    // catalogue. With no groups listed, two "Skins" products yield one "Skins" group costing 100,
    // step 0, maximum 100.
    std::vector<CatalogueGroup> groups = _groups;
    std::vector<std::string> typeIds;
    for (const CatalogueProduct& entry : _entries) {
        const bool listed = std::any_of(groups.begin(), groups.end(),
                                        [&](const CatalogueGroup& g) { return g.id == entry.group; });
        if (!listed) groups.push_back({entry.group, ""});
        if (std::find(typeIds.begin(), typeIds.end(), entry.type) == typeIds.end())
            typeIds.push_back(entry.type);
    }
    // The group lists run parallel by group index and the product lists by product index, so each
    // loop pass must push to every list of its kind. The keys must stay spelled as they are.
    json fields = {{"_groupStartCost", json::array()},
                   {"_groupCostStep", json::array()},
                   {"_groupMaxCost", json::array()},
                   {"_groupCostCurrentStep", json::array()},
                   {"_groupCostController", json::array()},
                   {"_products", json::array()},
                   {"_productsGroup", json::array()},
                   {"_groupId", json::array()},
                   {"_typeId", typeIds},
                   {"_productsId", json::array()},
                   {"_pruductIsActive", json::array()},
                   {"_pruductIsBought", json::array()},
                   {"_groupTitles", json::array()},
                   {"_groupLast", json::array()}};
    json titles = json::array();
    for (const CatalogueGroup& group : groups) {
        fields["_groupId"].push_back(group.id);
        fields["_groupStartCost"].push_back(group.startCost);
        fields["_groupCostStep"].push_back(group.costStep);
        fields["_groupMaxCost"].push_back(group.maxCost);
        fields["_groupCostCurrentStep"].push_back(1);
        fields["_groupCostController"].push_back(nullptr);
        // A null holds the untitled group's place in the list. The skip has to come after the
        // other pushes.
        if (group.title.empty()) {
            fields["_groupTitles"].push_back(nullptr);
            continue;
        }
        // This path must match the node names: a child called after the group id, under the
        // "Titles" node added below.
        fields["_groupTitles"].push_back("Titles/" + group.id);
        titles.push_back(
            {{"name", group.id},
             {"components", json::array({{{"type", "Text"}, {"fields", {{"text", group.title}}}}})}});
    }
    for (const CatalogueProduct& entry : _entries) {
        fields["_products"].push_back(entry.name);
        fields["_productsGroup"].push_back(entry.group);
        fields["_productsId"].push_back(entry.id);
        fields["_pruductIsActive"].push_back(entry.active);
        fields["_pruductIsBought"].push_back(entry.bought);
    }
    json tree = {
        {"name", objectName},
        {"tag", "ProductsContainer"},
        {"components", json::array({{{"type", Store::ProductsContainer::TypeName}, {"fields", fields}}})},
    };
    if (!titles.empty())
        tree["children"] = json::array({{{"name", "Titles"}, {"active", false}, {"children", titles}}});
    return tree;
}

Store::ProductsContainer& TestCatalogue::Load(bw::Scene& scene, const bw::ComponentRegistry& registry,
                                              const std::string& objectName) {
    bw::SceneObject& root =
        bw::ObjectTreeJson::LoadInto(scene, Tree(objectName), nullptr, {&registry, &library});
    container = root.GetComponent<Store::ProductsContainer>();
    if (!container)
        throw std::runtime_error("the test catalogue has no ProductsContainer: is the type registered?");
    return *container;
}

std::shared_ptr<Store::Product> TestCatalogue::Get(const std::string& name) const {
    for (const auto& product : products) {
        if (product->Name() == name) return product;
    }
    throw std::out_of_range("the test catalogue has no product " + name);
}

// Only the id is compared, so if two groups reuse an id the product added first is returned.
std::shared_ptr<Store::Product> TestCatalogue::Find(int id) const {
    for (const auto& product : products) {
        if (product->Id() == id) return product;
    }
    return nullptr;
}

// An unknown name throws from Get, and the names before it stay marked. The stored entries are
// untouched, so Tree still gives the first-run flags.
void TestCatalogue::Buy(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        // The pointer Get returns is gone after this line, but the products list still owns the
        // object, so the reference stays valid.
        const Store::Product& product = *Get(name);
        Store::ShopWrapper::SetPurchaseStatus(product.GroupId(), product.Id(), true);
    }
}

void TestCatalogue::BuyAll() const {
    for (const auto& product : products)
        Store::ShopWrapper::SetPurchaseStatus(product->GroupId(), product->Id(), true);
}

}  // namespace bwtest::package
