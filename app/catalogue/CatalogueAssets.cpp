/*
 * Builds the meshes, textures and materials for product models from constant recipe tables, and
 * puts them in an asset library. AddCatalogueAssets walks the tables and runs each recipe, while
 * the name lists and HasCatalogueAssets read only the names from the same tables, so a new row is
 * added, listed and checked without further changes. The patterned textures are painted pixel by
 * pixel through Pattern, with no image files.
 */
#include "app/catalogue/CatalogueAssets.h"

#include <cmath>
#include <functional>
#include <memory>

#include "art/meshes/BodyMeshBuilder.h"
#include "platform/core/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Texture.h"

namespace app {
namespace {

// A name with the function that makes the mesh. Keeping the function rather than the mesh lets
// CatalogueMeshNames list the names without building any geometry.
struct MeshRecipe {
    const char* name;
    std::function<std::shared_ptr<bw::Mesh>()> build;
};

const std::vector<MeshRecipe>& Meshes() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<MeshRecipe> meshes = {
        {"Catalogue/Body",
         [] {
             art::BodyMeshBuilder::Options body;
             body.height = 1.0f;
             return art::BodyMeshBuilder::Build(body);
         }},
        {"Catalogue/Sphere", [] { return bw::MeshBuilder::Sphere(0.5f, 24, 16); }},
        {"Catalogue/Box",
         [] {
             return bw::MeshBuilder::Box({1, 1, 1});
         }},
        {"Catalogue/Cylinder", [] { return bw::MeshBuilder::Cylinder(0.5f, 1.0f, 24); }},
        {"Catalogue/Cone", [] { return bw::MeshBuilder::Cone(0.5f, 1.0f, 24); }},
        // Few sides: the facets of gems.
        {"Catalogue/Facet", [] { return bw::MeshBuilder::Cone(0.5f, 1.0f, 8); }},
        {"Catalogue/Capsule", [] { return bw::MeshBuilder::Capsule(0.5f, 2.0f, 20, 6); }},
        {"Catalogue/Ring", [] { return bw::MeshBuilder::Torus(0.5f, 0.06f, 32, 10); }},
        {"Catalogue/Donut", [] { return bw::MeshBuilder::Torus(0.5f, 0.18f, 32, 14); }},
    };
    return meshes;
}

// Patterns laid on the body's uv: u runs around the body, v from the top (0) to the feet (1).
std::shared_ptr<bw::Texture> Pattern(const char* name, int width, int height,
                                     const std::function<bw::Color(int x, int y)>& pixel) {
    // The colour function is called once for each pixel, row by row from y = 0; width and height
    // set only the resolution, since the texture is laid on by uv.
    auto texture = std::make_shared<bw::Texture>(name, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, pixel(x, y));
    }
    return texture;
}

std::shared_ptr<bw::Texture> SailorStripes() {
    const bw::Color white = bw::Color::Hex(0xF7F7F2), navy = bw::Color::Hex(0x24357A);
    // Integer division makes bands five rows high: rows 0 to 4 give 0 and are white, rows 5 to 9
    // give 1 and are navy, rows 10 to 14 give 2 and are white again. x plays no part, so the bands
    // run level around the body and a narrow texture is enough.
    return Pattern("Catalogue/SailorStripesTexture", 8, 64,
                   [&](int, int y) { return (y / 5) % 2 ? navy : white; });
}

std::shared_ptr<bw::Texture> CowSpots() {
    struct Spot {
        float x, y, r;
    };
    // Hand-placed so the spots never meet the seam at u = 0.
    static const Spot spots[] = {{14, 30, 7},  {40, 18, 9}, {62, 40, 6}, {85, 24, 8},
                                 {108, 44, 7}, {30, 50, 5}, {96, 10, 5}, {72, 12, 4}};
    const bw::Color white = bw::Color::Hex(0xFAFAF5), black = bw::Color::Hex(0x1E1E1E);
    return Pattern("Catalogue/CowSpotsTexture", 128, 64, [&](int x, int y) {
        for (const Spot& s : spots) {
            // Wider in u than in v: the body's girth is about twice its height.
            const float dx = (static_cast<float>(x) - s.x) / 1.6f, dy = static_cast<float>(y) - s.y;
            // Compares squared distances, which spares a square root. For the spot at (14, 30)
            // with radius 7, the pixel (24, 30) has dx = 6.25, and 39.1 is below 49, so it is
            // black; (26, 30) has dx = 7.5, and 56.25 leaves it to the other spots or white. The
            // spot thus reaches about 11 columns sideways but 7 rows up and down.
            if (dx * dx + dy * dy < s.r * s.r) return black;
        }
        return white;
    });
}

std::shared_ptr<bw::Texture> TigerStripes() {
    const bw::Color orange = bw::Color::Hex(0xF58A1F), black = bw::Color::Hex(0x262018);
    return Pattern("Catalogue/TigerStripesTexture", 128, 64, [&](int x, int y) {
        // Wavy stripes from the back and sides, the front (u around 0.25) left plain.
        const float u = static_cast<float>(x) + 5.0f * std::sin(static_cast<float>(y) / 6.0f);
        // Columns 23 to 41 of the 128, which is u from about 0.18 to 0.32.
        const bool front = x > 22 && x < 42;
        // Stripes repeat every 16 columns, shifted by up to 5 columns as the sine changes from row
        // to row. In row 19 the shift is nearly 0: x = 50 leaves a remainder of about 1.9 and is
        // black, x = 56 leaves about 7.9 and is orange. Rows 0 to 4 and 58 to 63 stay orange, so
        // the stripes stop short of the head's top and the feet.
        return !front && std::fmod(u, 16.0f) < 4.5f && y > 4 && y < 58 ? black : orange;
    });
}

// A material of one colour; a rim left at 0 means AddCatalogueAssets never calls SetRim for it.
struct MaterialRecipe {
    const char* name;
    unsigned rgb;
    float rim = 0.0f;
};

// Plain lit colours.
const std::vector<MaterialRecipe>& Colours() {
    // These names share one space with those in Patterns, because both tables become materials: a
    // name used in both would make the later material replace the earlier one.
    static const std::vector<MaterialRecipe> colours = {
        {"Catalogue/Yellow", 0xFFD23F},         {"Catalogue/Blue", 0x3FA7FF},
        {"Catalogue/Pink", 0xFF9EC8},           {"Catalogue/Green", 0x6CD46C},
        {"Catalogue/Orange", 0xFF9A3C},         {"Catalogue/White", 0xF4F4F4},
        {"Catalogue/Black", 0x222222},          {"Catalogue/Red", 0xE53935},
        {"Catalogue/Gold", 0xFFC83D, 0.5f},     {"Catalogue/Purple", 0x8E5CD9},
        {"Catalogue/Navy", 0x2E3A87},           {"Catalogue/Teal", 0x2CC3B5},
        {"Catalogue/Peach", 0xFFC9A3},          {"Catalogue/Brown", 0x8D5A3B},
        {"Catalogue/DarkBrown", 0x5D3A24},      {"Catalogue/Steel", 0xC9D1DA, 0.6f},
        {"Catalogue/Silver", 0xE3E8EE, 0.4f},   {"Catalogue/EyeWhite", 0xFFFFFF},
        {"Catalogue/Pupil", 0x151515},          {"Catalogue/Lens", 0x1B1B2E, 0.7f},
        {"Catalogue/InnerPink", 0xFFC0D8},      {"Catalogue/Leaf", 0x3FAF4A},
        {"Catalogue/Bread", 0xD9A25B},          {"Catalogue/Crust", 0xF0CF8E},
        {"Catalogue/Carrot", 0xFF8C1A},         {"Catalogue/Fish", 0x4FB3E0},
        {"Catalogue/Bone", 0xF1EAD6},           {"Catalogue/Ruby", 0xE0115F, 0.6f},
        {"Catalogue/Sapphire", 0x2F6BFF, 0.6f}, {"Catalogue/Diamond", 0x7FE8FF, 0.9f},
        {"Catalogue/Candy", 0xFF5FA2},          {"Catalogue/Wood", 0xA0643A},
    };
    return colours;
}

// The name here is the material's; the texture gets its own name, ending in "Texture", from the
// function that paints it.
struct PatternRecipe {
    const char* name;
    std::function<std::shared_ptr<bw::Texture>()> texture;
};

const std::vector<PatternRecipe>& Patterns() {
    static const std::vector<PatternRecipe> patterns = {
        {"Catalogue/SailorStripes", SailorStripes},
        {"Catalogue/CowSpots", CowSpots},
        {"Catalogue/TigerStripes", TigerStripes},
    };
    return patterns;
}

}  // namespace

void AddCatalogueAssets(bw::AssetLibrary& library) {
    for (const MeshRecipe& recipe : Meshes()) {
        std::shared_ptr<bw::Mesh> mesh = recipe.build();
        // Named before it is added, so that models can find the mesh by the recipe's name and not
        // by one the builder chose.
        mesh->SetName(recipe.name);
        library.Add(mesh);
    }
    for (const MaterialRecipe& recipe : Colours()) {
        auto material =
            std::make_shared<bw::Material>(recipe.name, bw::ShadingKind::Lit, bw::Color::Hex(recipe.rgb));
        if (recipe.rim > 0) material->SetRim(recipe.rim);
        library.Add(material);
    }
    for (const PatternRecipe& recipe : Patterns()) {
        std::shared_ptr<bw::Texture> texture = recipe.texture();
        // The colours come from the texture, so the material's own colour is plain white.
        auto material = std::make_shared<bw::Material>(recipe.name, bw::ShadingKind::Lit, bw::Color::White());
        material->SetTexture(texture);
        library.Add(texture);
        library.Add(material);
    }
}

// Goes by name and kind alone: an asset that was already there under a catalogue name counts,
// whatever it looks like. One missing mesh or material is enough for false, and a caller that then
// runs AddCatalogueAssets replaces the whole set. Textures are not looked up.
bool HasCatalogueAssets(const bw::AssetLibrary& library) {
    for (const std::string& name : CatalogueMeshNames()) {
        if (!library.Find<bw::Mesh>(name)) return false;
    }
    for (const std::string& name : CatalogueMaterialNames()) {
        if (!library.Find<bw::Material>(name)) return false;
    }
    return true;
}

std::vector<std::string> CatalogueMeshNames() {
    std::vector<std::string> names;
    for (const MeshRecipe& recipe : Meshes())
        names.emplace_back(recipe.name);
    return names;
}

// Plain colours come first, then patterns, each in table order.
std::vector<std::string> CatalogueMaterialNames() {
    std::vector<std::string> names;
    for (const MaterialRecipe& recipe : Colours())
        names.emplace_back(recipe.name);
    for (const PatternRecipe& recipe : Patterns())
        names.emplace_back(recipe.name);
    return names;
}

}  // namespace app
