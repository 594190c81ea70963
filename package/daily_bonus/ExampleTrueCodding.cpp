/*
 * Shares a template child's mesh with the skinned mesh below this object, matching by the name of
 * the object that carries the renderer.
 */
#include "package/daily_bonus/ExampleTrueCodding.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void ExampleTrueCodding::InitialMeshComponent() {
    bw::SkinnedMesh* renderer = Owner().GetComponentInChildren<bw::SkinnedMesh>(true);
    // Throws before anything is changed.
    if (!renderer) throw bw::MissingReferenceError("No skinned mesh below " + Owner().Name());
    renderer->mesh = ResultChildMesh(renderer->Owner().Name());
}

std::shared_ptr<bw::Mesh> ExampleTrueCodding::ResultChildMesh(const std::string& targetName) const {
    // Without a template the result is null, which the caller assigns like a found mesh, so the
    // renderer loses the one it had.
    if (!templateSkinObject) return nullptr;
    const bw::SceneNode& root = templateSkinObject->Root().Node();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const bw::SceneObject& child = root.Child(i).Owner();
        if (child.Name() != targetName) continue;
        const bw::MeshRenderer* drawn = child.GetComponent<bw::MeshRenderer>();
        // The first child with the name decides: when it has no MeshRenderer the result is null,
        // and a later child of the same name is not tried.
        return drawn ? drawn->mesh : nullptr;
    }
    return nullptr;
}

void ExampleTrueCodding::Operations(bw::OperationVisitor& v) {
    v("InitialMeshComponent", [this] { InitialMeshComponent(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
