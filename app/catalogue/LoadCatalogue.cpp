/*
 * Turns a read catalogue into an object tree in JSON and has ObjectTreeJson build it in the scene.
 * LoadCatalogue finds and reads the file, then hands the result to SetUpProductsContainer, which
 * makes sure the component types are registered, files the products in two libraries and loads the
 * tree. ContainerFields and TitleObjects each write one half of the title links, so their object
 * names have to agree.
 */
#include "app/catalogue/LoadCatalogue.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/assets/AssetsFolder.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"

namespace app {
namespace {

using nlohmann::json;
using Packages::Scripts::Runtime::Store::ProductsContainer;

constexpr const char* TitlesObjectName = "GroupTitles";

// The container's editor-set lists, parallel as the designer's "Update values" makes them:
// per-product lists in product order, per-group lists in the order products first name
// their group.
json ContainerFields(const Catalogue& catalogue) {
    // The references below stay valid while more keys are added because nlohmann::json keeps
    // objects in a std::map; a container that moves its elements would leave them dangling.
    json fields = json::object();
    json& startCost = fields["_groupStartCost"] = json::array();
    json& costStep = fields["_groupCostStep"] = json::array();
    json& maxCost = fields["_groupMaxCost"] = json::array();
    json& currentStep = fields["_groupCostCurrentStep"] = json::array();
    json& controllers = fields["_groupCostController"] = json::array();
    json& groupIds = fields["_groupId"] = json::array();
    json& titles = fields["_groupTitles"] = json::array();
    for (std::size_t g = 0; g < catalogue.groups.size(); ++g) {
        const CatalogueGroup& group = catalogue.groups[g];
        startCost.push_back(group.startCost);
        costStep.push_back(group.costStep);
        maxCost.push_back(group.maxCost);
        currentStep.push_back(1);
        controllers.push_back(nullptr);
        groupIds.push_back(group.id);
        // The number in the name is the group's index, not a count of titles: if only groups 0 and
        // 2 have titles, the list is "GroupTitles/Title0", null, "GroupTitles/Title2". The null
        // keeps the list as long as the other group lists.
        if (group.title) {
            titles.push_back(std::string(TitlesObjectName) + "/Title" + std::to_string(g));
        } else {
            titles.push_back(nullptr);
        }
    }
    json& products = fields["_products"] = json::array();
    json& productGroups = fields["_productsGroup"] = json::array();
    json& types = fields["_typeId"] = json::array();
    json& ids = fields["_productsId"] = json::array();
    json& active = fields["_pruductIsActive"] = json::array();
    json& bought = fields["_pruductIsBought"] = json::array();
    for (const CatalogueEntry& entry : catalogue.entries) {
        const auto& product = *entry.product;
        products.push_back(product.Name());
        productGroups.push_back(product.GroupId());
        // Unlike its neighbours this list is not parallel to the products: it holds each type
        // once, in order of first use, so types A, A, B give A, B.
        if (std::find(types.begin(), types.end(), product.TypeId()) == types.end())
            types.push_back(product.TypeId());
        ids.push_back(product.Id());
        active.push_back(entry.active);
        bought.push_back(entry.bought);
    }
    fields["_groupLast"] = json::array();
    return fields;
}

// The title texts live on a switched-off child: they hold the titles, nothing draws them.
json TitleObjects(const Catalogue& catalogue) {
    json titles = json::array();
    for (std::size_t g = 0; g < catalogue.groups.size(); ++g) {
        const CatalogueGroup& group = catalogue.groups[g];
        // Skipping leaves a gap in the numbers rather than closing it up, which is what the paths
        // in _groupTitles count on.
        if (!group.title) continue;
        // json::array is spelled out because nlohmann reads bare braces holding pairs that start
        // with a text as an object, while the component list has to stay a list even with one
        // entry.
        titles.push_back(
            {{"name", "Title" + std::to_string(g)},
             {"components", json::array({{{"type", "Text"}, {"fields", {{"text", *group.title}}}}})}});
    }
    return json{{"name", TitlesObjectName}, {"active", false}, {"children", titles}};
}

}  // namespace

std::filesystem::path CatalogueFile(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path folder = assetsFolder.empty() ? AssetsFolder::Path() : assetsFolder;
    return folder / "catalogue.json";
}

ProductsContainer& SetUpProductsContainer(bw::Scene& scene, const Catalogue& catalogue,
                                          const CatalogueContext& context) {
    // A null registry or library in the context means the global one; both are settled here so
    // that the registration and the build below work on the same registry.
    bw::ComponentRegistry& components =
        context.components ? *context.components : bw::ComponentRegistry::Global();
    bw::AssetLibrary& assets = context.assets ? *context.assets : bw::AssetLibrary::Current();
    // Types that are already present are not registered again. "Text" stands for the whole set of
    // UI types and is needed for the title objects.
    if (!components.Has(ProductsContainer::TypeName))
        Packages::Scripts::Runtime::Store::RegisterStoreTypes(components);
    if (!components.Has("Text")) bw::RegisterUiTypes(components);

    // The container names its products; a library of just these makes the names unambiguous.
    bw::AssetLibrary products;
    // Each product goes into both libraries: the local one, which lasts only for this call,
    // resolves the names in _products, and the context's one keeps the products available
    // afterwards.
    for (const CatalogueEntry& entry : catalogue.entries) {
        products.Add(entry.product);
        assets.Add(entry.product);
    }
    const json tree = {
        {"name", ProductsContainerObjectName},
        {"tag", ProductsContainerTag},
        {"components",
         json::array({{{"type", ProductsContainer::TypeName}, {"fields", ContainerFields(catalogue)}}})},
        {"children", json::array({TitleObjects(catalogue)})},
    };
    // The tree's root carries the container component, so the lookup on the returned object finds
    // it.
    bw::SceneObject& object = bw::ObjectTreeJson::LoadInto(scene, tree, nullptr, {&components, &products});
    return *object.GetComponent<ProductsContainer>();
}

LoadedCatalogue LoadCatalogue(bw::Scene& scene, const CatalogueOptions& options) {
    LoadedCatalogue loaded;
    // Reading comes before any change to the scene, so a missing or faulty file throws without
    // leaving a half-built container behind.
    loaded.catalogue = ReadCatalogueFile(CatalogueFile(options.assetsFolder), options.context);
    loaded.container = &SetUpProductsContainer(scene, loaded.catalogue, options.context);
    return loaded;
}

}  // namespace app
