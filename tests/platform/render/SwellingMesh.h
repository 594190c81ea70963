#pragma once
// A stand-in character for the renderer's tests: a capsule standing on y = 0, facing +z, whose
// one blend shape ("Swell") pushes its sides out the way a skinned body grows.

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace bwtest {

inline std::shared_ptr<bw::Mesh> SwellingMesh(float height = 6.0f, int segments = 24) {
    const float radius = height * 0.25f;
    std::shared_ptr<bw::Mesh> mesh = bw::MeshBuilder::Capsule(radius, height, segments, segments / 3);
    for (bw::Vec3& p : mesh->MutablePositions())
        p.y += height * 0.5f;
    mesh->RecalculateBounds();
    std::vector<bw::Vec3> deltas;
    deltas.reserve(mesh->VertexCount());
    for (const bw::Vec3& n : mesh->Normals())
        deltas.push_back(bw::Vec3{n.x, 0, n.z} * (radius * 0.4f));
    mesh->AddBlendShape({"Swell", std::move(deltas), {}});
    return mesh;
}

}  // namespace bwtest
