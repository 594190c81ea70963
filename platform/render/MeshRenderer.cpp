/*
 * Holds the mesh and material list of a drawn object and hands out vertices, normals and world
 * bounds. A private material instance counts only while it also sits in the first slot, so
 * replacing that slot directly is enough to retire it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"

namespace bw {
namespace {
// The static list outlives the call, so a renderer without a mesh can still return a reference.
const std::vector<Vec3>& NoVertices() {
    static const std::vector<Vec3> none;
    return none;
}
}  // namespace

// The instance pointer is left out, so the copy's first request makes a separate material even if
// the slot holds the source's instance.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh(other.mesh), materials(other.materials) {}

void MeshRenderer::Fields(FieldVisitor& v) {
    v("mesh", mesh);
    v("materials", materials);
}

std::shared_ptr<bw::Material> MeshRenderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<bw::Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
    _instance.reset();
}

std::shared_ptr<bw::Material> MeshRenderer::Material() {
    if (HasInstanceMaterial()) return _instance;
    const std::shared_ptr<bw::Material> shared = SharedMaterial();
    _instance = shared ? shared->Copy() : std::make_shared<bw::Material>("Default (Instance)");
    if (materials.empty()) {
        materials.push_back(_instance);
    } else {
        // The instance must take the slot, or the next call would not recognise it and would copy
        // again.
        materials.front() = _instance;
    }
    return _instance;
}

bool MeshRenderer::HasInstanceMaterial() const {
    // Someone may have put another material in the slot since; then the instance is gone.
    return _instance && !materials.empty() && materials.front() == _instance;
}

const std::vector<Vec3>& MeshRenderer::RenderPositions() const {
    return mesh ? mesh->Positions() : NoVertices();
}

const std::vector<Vec3>& MeshRenderer::RenderNormals() const {
    return mesh ? mesh->Normals() : NoVertices();
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box shrinks to a point at the node.
    if (!mesh) return Bounds{Node().Position(), Node().Position()};
    return mesh->GetBounds().Transformed(Node().LocalToWorld());
}

}  // namespace bw
