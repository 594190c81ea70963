#pragma once
// Authoring helper: gives the skinned mesh below this object the mesh of the same-named child
// of a template (swapping a character's body for another cut of it).

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/render/Mesh.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class ExampleTrueCodding : public bw::Behaviour {
    BW_COMPONENT(ExampleTrueCodding)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.ExampleTrueCodding";

    // Editor-set.
    std::shared_ptr<bw::Template> templateSkinObject;

    // Replaces the renderer's mesh; it is left without one when no child has its object's name.
    void InitialMeshComponent();
    // The mesh drawn by the direct child of `templateSkinObject` named `targetName`; none when
    // there is no such child or it draws nothing.
    std::shared_ptr<bw::Mesh> ResultChildMesh(const std::string& targetName) const;

    void Fields(bw::FieldVisitor& v) override { v("templateSkinObject", templateSkinObject); }
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
