#pragma once
// The race's snacks as models: each food is a few lit pieces (spheres, cylinders, cones and
// tori of four shared meshes, each piece in a material of its own colour) that spin together
// over the course.
//
//     art::FoodModels models(library);
//     models.Dress("Donut", visual);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"

namespace art {

class FoodModels {
  public:
    // Makes the shared meshes ("FoodSphere", "FoodCylinder", "FoodCone", "FoodTorus") and adds
    // them to `library`, where the pieces' materials go too.
    explicit FoodModels(bw::AssetLibrary& library);

    // The foods it has models of: "Donut", "Apple", "Burger", "Cupcake", "IceCream".
    static const std::vector<std::string>& Names();
    // Builds the pieces of food `name` under `visual`, on its layer. Throws
    // std::invalid_argument for a food it has no model of.
    void Dress(std::string_view name, bw::SceneObject& visual);

    enum class Shape { Sphere, Cylinder, Cone, Torus };
    // One piece: a shape of `scale` at `position`, turned by `rotation` (degrees), in `colour`.
    bw::SceneObject& Piece(bw::SceneObject& parent, const std::string& name, Shape shape, bw::Vec3 position,
                           bw::Vec3 scale, bw::Color colour, bw::Vec3 rotation = {0, 0, 0});

  private:
    std::shared_ptr<bw::Mesh> AddMesh(std::shared_ptr<bw::Mesh> mesh, const std::string& name);

    bw::AssetLibrary& _library;
    std::shared_ptr<bw::Mesh> _sphere, _cylinder, _cone, _torus;
};

}  // namespace art
