/*
 * Builds each food from a table of recipes, where a recipe is a name and a function that places
 * the pieces. Dress looks the name up and runs the function, which calls back into Piece once for
 * each part. Piece hangs a node under the visual, picks one of the four meshes made in the
 * constructor and gives it a new material. Names reads the same table, so the list of foods and
 * the foods that can be built stay in step.
 */
#include "art/race/FoodModels.h"

#include <stdexcept>

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace art {
namespace {

using S = FoodModels::Shape;

// The recipes capture nothing, which is what lets a lambda be stored as a plain function pointer;
// they get the models and the parent as arguments.
struct FoodRecipe {
    const char* name;
    void (*dress)(FoodModels&, bw::SceneObject&);
};

// A new row here is all a new food needs: Names and Dress both walk this table, and Names keeps
// its order.
const FoodRecipe FoodRecipes[] = {
    {"Donut",
     [](FoodModels& k, bw::SceneObject& v) {
         k.Piece(v, "Dough", S::Torus, {0, 0, 0}, {1.7f, 1.7f, 1.7f}, bw::Color::Hex(0xD9A05B), {75, 0, 0});
         // The icing takes the same 75 degree turn as the dough, so the two rings stay parallel.
         k.Piece(v, "Icing", S::Torus, {0, 0.12f, -0.05f}, {1.72f, 1.2f, 1.72f}, bw::Color::Hex(0xFF7EB6),
                 {75, 0, 0});
     }},
    {"Apple",
     [](FoodModels& k, bw::SceneObject& v) {
         k.Piece(v, "Skin", S::Sphere, {0, 0, 0}, {1.9f, 1.75f, 1.9f}, bw::Color::Hex(0xE63946));
         k.Piece(v, "Stem", S::Cylinder, {0, 1.9f, 0}, {0.15f, 0.8f, 0.15f}, bw::Color::Hex(0x6B4226),
                 {0, 0, 12});
         k.Piece(v, "Leaf", S::Sphere, {0.45f, 2.0f, 0}, {0.5f, 0.12f, 0.3f}, bw::Color::Hex(0x52B788),
                 {0, 0, 25});
     }},
    {"Burger",
     [](FoodModels& k, bw::SceneObject& v) {
         // The layers are listed from the bottom up, and each filling is a little wider than the
         // layer below (1.9, 2.0, 2.05, 2.1), so its edge shows.
         k.Piece(v, "Bun", S::Cylinder, {0, -0.9f, 0}, {1.9f, 0.6f, 1.9f}, bw::Color::Hex(0xE9A84C));
         k.Piece(v, "Patty", S::Cylinder, {0, -0.3f, 0}, {2.0f, 0.55f, 2.0f}, bw::Color::Hex(0x6F3B1F));
         k.Piece(v, "Cheese", S::Cylinder, {0, 0.05f, 0}, {2.05f, 0.15f, 2.05f}, bw::Color::Hex(0xFFD23F));
         k.Piece(v, "Salad", S::Cylinder, {0, 0.22f, 0}, {2.1f, 0.12f, 2.1f}, bw::Color::Hex(0x74C69D));
         k.Piece(v, "Top", S::Sphere, {0, 0.45f, 0}, {1.95f, 1.1f, 1.95f}, bw::Color::Hex(0xF4B860));
     }},
    {"Cupcake",
     [](FoodModels& k, bw::SceneObject& v) {
         // Half a turn about x stands the cone upside down, as for the ice cream's cone.
         k.Piece(v, "Cup", S::Cone, {0, -0.7f, 0}, {1.5f, 1.6f, 1.5f}, bw::Color::Hex(0x4EA8DE), {180, 0, 0});
         k.Piece(v, "Frosting", S::Sphere, {0, 0.4f, 0}, {1.55f, 1.1f, 1.55f}, bw::Color::Hex(0xFFF1F5));
         k.Piece(v, "Cherry", S::Sphere, {0, 1.55f, 0}, {0.45f, 0.45f, 0.45f}, bw::Color::Hex(0xD00000));
     }},
    {"IceCream",
     [](FoodModels& k, bw::SceneObject& v) {
         k.Piece(v, "Cone", S::Cone, {0, -1.0f, 0}, {1.1f, 2.6f, 1.1f}, bw::Color::Hex(0xDDA15E),
                 {180, 0, 0});
         k.Piece(v, "Vanilla", S::Sphere, {0, 0.55f, 0}, {1.25f, 1.15f, 1.25f}, bw::Color::Hex(0xFFF3C4));
         k.Piece(v, "Strawberry", S::Sphere, {0, 1.6f, 0}, {1.0f, 0.95f, 1.0f}, bw::Color::Hex(0xFF8FAB));
     }},
};

}  // namespace

FoodModels::FoodModels(bw::AssetLibrary& library) : _library(library) {
    _sphere = AddMesh(bw::MeshBuilder::Sphere(1.0f, 20, 14), "FoodSphere");
    _cylinder = AddMesh(bw::MeshBuilder::Cylinder(1.0f, 1.0f, 20), "FoodCylinder");
    _cone = AddMesh(bw::MeshBuilder::Cone(1.0f, 1.0f, 20), "FoodCone");
    _torus = AddMesh(bw::MeshBuilder::Torus(1.0f, 0.45f, 24, 12), "FoodTorus");
}

const std::vector<std::string>& FoodModels::Names() {
    // The list is filled once, on the first call, so the returned reference stays valid for later
    // callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const FoodRecipe& recipe : FoodRecipes)
            list.emplace_back(recipe.name);
        return list;
    }();
    return names;
}

void FoodModels::Dress(std::string_view name, bw::SceneObject& visual) {
    for (const FoodRecipe& recipe : FoodRecipes) {
        // Compares the characters, not the pointers, and case counts: "donut" matches nothing and
        // ends in the exception, before any piece is made.
        if (name == recipe.name) {
            recipe.dress(*this, visual);
            return;
        }
    }
    throw std::invalid_argument("No food model named \"" + std::string(name) + "\"");
}

bw::SceneObject& FoodModels::Piece(bw::SceneObject& parent, const std::string& name, Shape shape,
                                   bw::Vec3 position, bw::Vec3 scale, bw::Color colour, bw::Vec3 rotation) {
    bw::SceneObject& piece = parent.CreateChild(name);
    piece.SetLayer(parent.Layer());
    piece.Node().SetLocalPosition(position);
    piece.Node().SetLocalEulerAngles(rotation);
    piece.Node().SetLocalScale(scale);
    auto& renderer = piece.AddComponent<bw::MeshRenderer>();
    // The last branch takes whatever is left, so a new Shape would show as a torus until it gets a
    // branch of its own.
    renderer.mesh = shape == Shape::Sphere     ? _sphere
                    : shape == Shape::Cylinder ? _cylinder
                    : shape == Shape::Cone     ? _cone
                                               : _torus;
    // A new material on each call, even for a repeated food: two donuts hand the library two
    // materials named "Food Dough".
    auto material = std::make_shared<bw::Material>("Food " + name, bw::ShadingKind::Lit, colour);
    material->SetRim(0.35f);
    // This must come before the move below, which leaves the pointer empty.
    _library.Add(material);
    renderer.materials = {std::move(material)};
    return piece;
}

// Sets the name first, so that the library receives the mesh already named.
std::shared_ptr<bw::Mesh> FoodModels::AddMesh(std::shared_ptr<bw::Mesh> mesh, const std::string& name) {
    mesh->SetName(name);
    _library.Add(mesh);
    return mesh;
}

}  // namespace art
