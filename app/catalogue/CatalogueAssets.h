#pragma once
// The meshes, textures and materials that the product models of the catalogue file name
// ("Catalogue/Body", "Catalogue/Sphere", "Catalogue/Gold" …). Shapes are unit sized and
// centred, so a model scales each part by its node; the body is the blob character one unit
// tall, standing on y = 0 and facing +z.

#include <string>
#include <vector>

namespace bw {
class AssetLibrary;
}  // namespace bw

namespace app {

// Adds every catalogue asset to `library` (replacing ones of the same name and kind).
void AddCatalogueAssets(bw::AssetLibrary& library);
// Whether `library` already holds them.
bool HasCatalogueAssets(const bw::AssetLibrary& library);
// The names of the meshes and of the materials, for tools and checks.
std::vector<std::string> CatalogueMeshNames();
std::vector<std::string> CatalogueMaterialNames();

}  // namespace app
