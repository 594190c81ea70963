#pragma once
// A mesh renderer that deforms its mesh by blend-shape weights (0..100 each, by the mesh's shape
// index). The deformed vertices are computed when first asked for and kept until a weight or
// the mesh changes, however the weight was set (through SetBlendShapeWeight or written into
// `blendShapeWeights` by an animation clip).

#include <cstdint>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace bw {

class SkinnedMesh : public MeshRenderer {
    BW_COMPONENT(SkinnedMesh)
  public:
    static constexpr float MaxWeight = 100.0f;

    SkinnedMesh() = default;
    SkinnedMesh(const SkinnedMesh& other);

    // Editor-set: one weight per blend shape of the mesh.
    std::vector<float> blendShapeWeights;

    void Fields(FieldVisitor& v) override;

    int BlendShapeCount() const { return mesh ? mesh->BlendShapeCount() : 0; }
    // Clamped to 0..100; an index the mesh has no shape for is ignored.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for an index the mesh has no shape for.
    float GetBlendShapeWeight(int index) const;

    const std::vector<Vec3>& RenderPositions() const override;
    const std::vector<Vec3>& RenderNormals() const override;
    // The same as RenderPositions / RenderNormals: base + Σ weight / 100 × delta (normals unit length).
    const std::vector<Vec3>& DeformedPositions() const { return RenderPositions(); }
    const std::vector<Vec3>& DeformedNormals() const { return RenderNormals(); }
    // How many times the deformation was computed (the cache works when this stays put).
    std::uint64_t DeformCount() const { return _deformCount; }

  private:
    void SyncWeightCount();
    bool CacheValid() const;
    void Deform() const;

    mutable std::vector<Vec3> _positions;
    mutable std::vector<Vec3> _normals;
    mutable std::vector<float> _cachedWeights;
    mutable const Mesh* _cachedMesh = nullptr;
    mutable std::uint64_t _cachedVersion = 0;
    mutable std::uint64_t _deformCount = 0;
    mutable bool _deformed = false;
};

}  // namespace bw
