#pragma once
// The characters' look: the soft blob body (art::BodyMeshBuilder) with two eyes, in a skin of
// the character's colour with a warm rim. The body stands with its feet at its parent's
// origin and faces +z; its blend shape 0 is the fat.
//
//     art::CharacterModel look(library);
//     bw::SkinnedMesh& body = look.Dress(model, look.Skin("PlayerSkin", art::CharacterModel::PlayerSkin()));

#include <memory>

#include "platform/core/AssetLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMesh.h"

namespace art {

class CharacterModel {
  public:
    // The body's node under the model, and its mesh's name.
    static constexpr const char* BodyName = "Blob";
    static bw::Color PlayerSkin() { return bw::Color::Hex(0xFFB4A2); }
    static bw::Color BotSkin() { return bw::Color::Hex(0xA0C4FF); }

    // Makes the shared meshes ("Blob", "Eye") and the eyes' materials ("EyeWhite", "Pupil")
    // and adds them to `library`.
    explicit CharacterModel(bw::AssetLibrary& library);

    // A skin of `colour`, added to the library under `name`.
    std::shared_ptr<bw::Material> Skin(const char* name, bw::Color colour) const;
    // Builds the body (child "Blob", its fat at weight 0) and the eyes under `model`; returns
    // the body's skinned mesh.
    bw::SkinnedMesh& Dress(bw::SceneObject& model, std::shared_ptr<bw::Material> skin) const;

  private:
    void AddEye(bw::SceneObject& model, float side) const;

    bw::AssetLibrary& _library;
    std::shared_ptr<bw::Mesh> _body;
    std::shared_ptr<bw::Mesh> _eye;
    std::shared_ptr<bw::Material> _eyeWhite;
    std::shared_ptr<bw::Material> _pupil;
};

}  // namespace art
