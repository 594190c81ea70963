#pragma once
// Meshes on the GPU. A mesh is uploaded once and again when its Version() grows; a skinned
// mesh renderer gets its own buffer of deformed positions and normals, refreshed when its
// blend-shape weights (or its mesh) change, and shares the mesh's other attributes.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace bw {

class SkinnedMesh;

class GpuMeshCache {
  public:
    struct Handle {
        unsigned vao = 0;
        int indexCount = 0;
        explicit operator bool() const { return vao != 0 && indexCount > 0; }
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    Handle Get(const std::shared_ptr<Mesh>& mesh);
    Handle GetSkinned(const SkinnedMesh& skin, const std::shared_ptr<Mesh>& mesh);
    // Frees buffers of meshes and renderers unused for a while or gone; call once a frame.
    void EndFrame();

    std::size_t MeshCount() const { return _meshes.size(); }
    std::size_t SkinCount() const { return _skins.size(); }
    // Vertex uploads of deformed meshes so far (a skin whose weights stay put is not sent again).
    std::uint64_t SkinUploads() const { return _skinUploads; }

  private:
    struct MeshEntry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        std::uint64_t generation = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        unsigned vao = 0;
        int indexCount = 0;
        std::size_t vertexCount = 0;
        std::uint64_t lastUsed = 0;
    };
    struct SkinEntry {
        std::weak_ptr<void> life;
        const Mesh* mesh = nullptr;
        std::uint64_t meshGeneration = 0;
        std::uint64_t deformCount = ~0ull;
        unsigned vbo = 0;
        unsigned vao = 0;
        std::uint64_t lastUsed = 0;
    };
    MeshEntry* Ensure(const std::shared_ptr<Mesh>& mesh);
    void Upload(const Mesh& mesh, MeshEntry& entry);
    static void Release(MeshEntry& entry);
    static void Release(SkinEntry& entry);

    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<std::uint64_t, SkinEntry> _skins;
    std::uint64_t _frame = 1;
    std::uint64_t _generation = 0;
    std::uint64_t _skinUploads = 0;
};

}  // namespace bw
