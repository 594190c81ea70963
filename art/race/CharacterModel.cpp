/*
 * Makes the body mesh, the eye mesh and the two eye materials once, in the constructor, then hangs
 * nodes that share them under each model it dresses. Skin makes the one material that differs
 * between characters, and Dress takes it and calls AddEye for either side. Skin uses the library
 * kept by reference, so the library must still exist when it is called.
 */
#include "art/race/CharacterModel.h"

#include <utility>

#include "art/meshes/BodyMeshBuilder.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace art {

CharacterModel::CharacterModel(bw::AssetLibrary& library) : _library(library) {
    _body = BodyMeshBuilder::Build();
    _body->SetName(BodyName);
    library.Add(_body);
    _eye = bw::MeshBuilder::Sphere(1.0f, 16, 12);
    _eye->SetName("Eye");
    library.Add(_eye);
    _eyeWhite = std::make_shared<bw::Material>("EyeWhite", bw::ShadingKind::Lit, bw::Color::White());
    _pupil = std::make_shared<bw::Material>("Pupil", bw::ShadingKind::Lit, bw::Color::Hex(0x1B1B1E));
    library.Add(_eyeWhite);
    library.Add(_pupil);
}

std::shared_ptr<bw::Material> CharacterModel::Skin(const char* name, bw::Color colour) const {
    auto material = std::make_shared<bw::Material>(name, bw::ShadingKind::Lit, colour);
    material->SetRim(0.5f, bw::Color::Hex(0xFFF4E0));
    _library.Add(material);
    return material;
}

bw::SkinnedMesh& CharacterModel::Dress(bw::SceneObject& model, std::shared_ptr<bw::Material> skin) const {
    bw::SceneObject& blob = model.CreateChild(BodyName);
    auto& mesh = blob.AddComponent<bw::SkinnedMesh>();
    mesh.mesh = _body;
    mesh.materials = {std::move(skin)};
    // The body mesh has a single blend shape, so it takes a single weight.
    mesh.blendShapeWeights = {0.0f};
    AddEye(model, -1.0f);
    AddEye(model, 1.0f);
    return mesh;
}

void CharacterModel::AddEye(bw::SceneObject& model, float side) const {
    bw::SceneObject& eye = model.CreateChild(side < 0 ? "EyeLeft" : "EyeRight");
    // The sign of the side mirrors the eye about x = 0, to -0.45 or 0.45.
    eye.Node().SetLocalPosition({0.45f * side, 4.75f, 1.08f});
    eye.Node().SetLocalScale({0.34f, 0.4f, 0.22f});
    auto& white = eye.AddComponent<bw::MeshRenderer>();
    white.mesh = _eye;
    white.materials = {_eyeWhite};
    bw::SceneObject& pupil = eye.CreateChild("Pupil");
    // The pupil hangs under the eye's node, so the eye's scale applies: 0.7 along z lands 0.7 *
    // 0.22 = 0.154 ahead of the white's centre.
    pupil.Node().SetLocalPosition({0.0f, -0.05f, 0.7f});
    pupil.Node().SetLocalScale({0.55f, 0.55f, 0.5f});
    auto& dark = pupil.AddComponent<bw::MeshRenderer>();
    dark.mesh = _eye;
    dark.materials = {_pupil};
}

}  // namespace art
