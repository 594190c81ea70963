#pragma once
// Builds the game's catalogue in a scene: reads the catalogue file and puts a ProductsContainer
// with the products, group prices, titles and first-run defaults on the scene object
// "ProductContainerNew" (tag "ProductsContainer"), as the scene's editor-set data would.
//
// The container starts (first-run defaults, SelectedEvent of every equipped product) when it
// is enabled: at the end of the scene's build when called inside one (scene builders run in
// one), else at once. Add the SelectedEvent listeners before that.

#include <filesystem>

#include "app/catalogue/Catalogue.h"
#include "app/catalogue/CatalogueReader.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Ref.h"

namespace bw {
class Scene;
}  // namespace bw

namespace app {

inline constexpr const char* ProductsContainerObjectName = "ProductContainerNew";
inline constexpr const char* ProductsContainerTag = "ProductsContainer";

struct CatalogueOptions {
    // The folder holding catalogue.json; the game's assets folder when empty.
    std::filesystem::path assetsFolder;
    CatalogueContext context;
};

struct LoadedCatalogue {
    Catalogue catalogue;
    bw::Ref<Packages::Scripts::Runtime::Store::ProductsContainer> container;
};

// catalogue.json in `assetsFolder`, or in the game's assets folder when it is empty.
std::filesystem::path CatalogueFile(const std::filesystem::path& assetsFolder = {});

// Puts the container for `catalogue` into `scene` and adds the products to the context's
// asset library under their names (so scene data can name them).
Packages::Scripts::Runtime::Store::ProductsContainer& SetUpProductsContainer(
    bw::Scene& scene, const Catalogue& catalogue, const CatalogueContext& context = {});

// Reads the catalogue file and sets up its container; throws CatalogueError when the file is
// missing or wrong.
LoadedCatalogue LoadCatalogue(bw::Scene& scene, const CatalogueOptions& options = {});

}  // namespace app
