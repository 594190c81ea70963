#pragma once
// Reads the catalogue file: groups with prices and titles, and products with their model
// (an object tree), the offsets their model is shown with and the first-run defaults.
//
//   { "groups": [ { "id": "Skins", "title": "Skins", "startCost": 200, "costStep": 100,
//                   "maxCost": 1000 }, … ],
//     "products": [ { "name": "SkinClassic", "id": 1, "type": "skin-default",
//                     "group": "Skins", "bought": true, "active": true,
//                     "position": [0, 0, 0], "rotation": [0, 160, 0], "scale": [1, 1, 1],
//                     "model": { "name": "SkinClassic", "children": [ … ] } }, … ] }
//
// "title", "bought", "active", the three offsets (default 0, 0, 0) and "model" may be left
// out. Anything the file gets wrong raises CatalogueError naming the file, the place and the
// problem; nothing in the file can crash the reader.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/catalogue/Catalogue.h"

namespace bw {
class AssetLibrary;
class ComponentRegistry;
}  // namespace bw

namespace app {

// Where model components and assets are found (the global registry and library when null).
// Reading registers the render and UI component types and adds the catalogue's meshes and
// materials there when they are missing.
struct CatalogueContext {
    bw::ComponentRegistry* components = nullptr;
    bw::AssetLibrary* assets = nullptr;
};

// The longest catalogue file read (the shipped one is about 110 kB).
inline constexpr std::uintmax_t MaxCatalogueFileBytes = 4u << 20;

// `source` names the data in error messages.
Catalogue ReadCatalogue(const nlohmann::json& data, const CatalogueContext& context = {},
                        const std::string& source = "catalogue");
Catalogue ReadCatalogueFile(const std::filesystem::path& file, const CatalogueContext& context = {});

}  // namespace app
