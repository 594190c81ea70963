/*
 * Blends a mesh's shapes into deformed positions and normals on the CPU, by weight. The work
 * happens when vertices are requested, and the result is cached with the mesh pointer, mesh
 * version and weights it came from. Positions and normals are made together, so asking for both
 * costs one deformation.
 */
#include "platform/render/SkinnedMesh.h"

#include <algorithm>

namespace bw {

// The cache is not copied, so the copy deforms for itself on first request.
SkinnedMesh::SkinnedMesh(const SkinnedMesh& other)
    : MeshRenderer(other), blendShapeWeights(other.blendShapeWeights) {}

void SkinnedMesh::Fields(FieldVisitor& v) {
    MeshRenderer::Fields(v);
    // One slot per shape, so that "blendShapeWeights[0]" exists for animation and inspection.
    SyncWeightCount();
    v("blendShapeWeights", blendShapeWeights);
}

// The list only grows; weights beyond the mesh's shape count are kept but have no effect.
void SkinnedMesh::SyncWeightCount() {
    const auto count = static_cast<std::size_t>(BlendShapeCount());
    if (blendShapeWeights.size() < count) blendShapeWeights.resize(count, 0.0f);
}

void SkinnedMesh::SetBlendShapeWeight(int index, float weight) {
    SyncWeightCount();
    if (index < 0 || index >= BlendShapeCount()) return;
    blendShapeWeights[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, MaxWeight);
}

// Reading does not grow the list, so a shape without a slot yet reports 0.
float SkinnedMesh::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount() ||
        static_cast<std::size_t>(index) >= blendShapeWeights.size())
        return 0.0f;
    return blendShapeWeights[static_cast<std::size_t>(index)];
}

// Callers check for a null mesh first, since the version is read through it.
bool SkinnedMesh::CacheValid() const {
    return _deformed && _cachedMesh == mesh.get() && _cachedVersion == mesh->Version() &&
           _cachedWeights == blendShapeWeights;
}

void SkinnedMesh::Deform() const {
    const std::vector<Vec3>& base = mesh->Positions();
    const std::vector<Vec3>& baseNormals = mesh->Normals();
    _positions = base;
    _normals = baseNormals;
    const auto& shapes = mesh->BlendShapes();
    bool any = false;
    for (std::size_t s = 0; s < shapes.size() && s < blendShapeWeights.size(); ++s) {
        // Weights written straight into the field may lie outside 0..100; they count clamped.
        const float w = std::clamp(blendShapeWeights[s], 0.0f, MaxWeight) / MaxWeight;
        if (w == 0.0f) continue;
        any = true;
        const BlendShape& shape = shapes[s];
        for (std::size_t i = 0; i < _positions.size(); ++i) {
            // Each shape used needs a position and a normal delta for every vertex.
            _positions[i] += w * shape.deltaPositions[i];
            _normals[i] += w * shape.deltaNormals[i];
        }
    }
    // Blending changes a normal's length; with no shape active the mesh's normals pass through
    // unaltered.
    if (any) {
        for (Vec3& n : _normals) {
            const float len = glm::length(n);
            if (len > 1e-12f) n /= len;
        }
    }
    _cachedMesh = mesh.get();
    _cachedVersion = mesh->Version();
    _cachedWeights = blendShapeWeights;
    _deformed = true;
    ++_deformCount;
}

const std::vector<Vec3>& SkinnedMesh::RenderPositions() const {
    if (!mesh) return MeshRenderer::RenderPositions();
    if (!CacheValid()) Deform();
    // The reference points into the cache, so a later deformation overwrites what it shows.
    return _positions;
}

const std::vector<Vec3>& SkinnedMesh::RenderNormals() const {
    if (!mesh) return MeshRenderer::RenderNormals();
    if (!CacheValid()) Deform();
    return _normals;
}

}  // namespace bw
