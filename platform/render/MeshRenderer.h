#pragma once
// Draws a mesh at its object's node with a list of shared materials: the first draws the mesh,
// any further ones draw it again on top (an outline, a glow). The renderer's own instance of
// its first material is made on first request and takes that slot, so a colour set on it
// touches this renderer only:
//
//     bot.Material()->SetMainColor(c);   // this renderer only
//     roadMaterial->SetMainColor(c);     // every renderer that draws with roadMaterial

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bw {

class MeshRenderer : public Component {
    BW_COMPONENT(MeshRenderer)
  public:
    MeshRenderer() = default;
    // A copy shares the materials as they are now; it makes its own instance when asked.
    MeshRenderer(const MeshRenderer& other);

    // Editor-set.
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<bw::Material>> materials;

    void Fields(FieldVisitor& v) override;

    // The first material as it is in the list (possibly this renderer's instance); nullptr if none.
    std::shared_ptr<bw::Material> SharedMaterial() const;
    // Puts `material` in the first slot; a previous instance is dropped.
    void SetSharedMaterial(std::shared_ptr<bw::Material> material);

    // This renderer's own instance of its first material, copied from the shared one on first
    // request and reused afterwards; a plain lit material when the renderer has none. Never null.
    std::shared_ptr<bw::Material> Material();
    std::shared_ptr<bw::Material> GetInstanceMaterial() { return Material(); }
    bool HasInstanceMaterial() const;

    // The vertices to draw: the mesh's own, or a skinned mesh's deformed ones.
    virtual const std::vector<Vec3>& RenderPositions() const;
    virtual const std::vector<Vec3>& RenderNormals() const;

    // The mesh's bounds moved to the world by the node.
    Bounds WorldBounds() const;

  private:
    std::shared_ptr<bw::Material> _instance;
};

}  // namespace bw
