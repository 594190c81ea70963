/*
 * Keeps vertex and index buffers for meshes, and for each skinned renderer a buffer of deformed
 * positions and normals. Both Get and GetSkinned pass through Ensure, which finds or makes the
 * mesh's entry and uploads it when its version differs. A skin's vertex array takes texture
 * coordinates, colours and indices from the mesh's buffers, and the mesh's generation number tells
 * when that link must be rebuilt. EndFrame advances the frame counter that ages entries. The
 * methods that touch GL, the destructor included, need the context current.
 */
#include "platform/render/gl/GpuMeshCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/SkinnedMesh.h"
#include "platform/render/gl/GlBufferOffset.h"

namespace bw {
namespace {

// Counted in EndFrame calls, about ten seconds at 60 frames a second. An entry last used in frame
// 100 goes at the end of frame 701, the first with a difference above 600.
constexpr std::uint64_t KeepUnusedFrames = 600;

// position, normal, uv, colour (bytes)
constexpr GLsizei MeshStride = 36;
// Position and normal, three floats each.
constexpr GLsizei SkinStride = 24;

// Clamping first keeps the rounded value within a byte: 0.5 becomes 128, and 1.7 becomes 255.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Smooth normals for meshes that came without any.
std::vector<Vec3> NormalsOf(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> normals(positions.size(), Vec3{0, 0, 0});
    // One or two leftover indices form no triangle and are skipped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i];
        const std::uint32_t b = indices[i + 1];
        const std::uint32_t c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product is left unnormalized, so its length is twice the triangle's area and
        // larger triangles weigh more in the shared normal.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        // A vertex in no triangle, or one whose normals cancel out, points up instead of being
        // divided by almost zero.
        n = length > 1e-12f ? n / length : Vec3{0, 1, 0};
    }
    return normals;
}

bool IndicesFit(const Mesh& mesh) {
    const std::size_t count = mesh.VertexCount();
    return std::all_of(mesh.Indices().begin(), mesh.Indices().end(),
                       [count](std::uint32_t i) { return i < count; });
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, entry] : _meshes)
        Release(entry);
    for (auto& [key, entry] : _skins)
        Release(entry);
}

// GL ignores the name 0 in these deletes, so an entry that never got buffers can be released too.
void GpuMeshCache::Release(MeshEntry& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vbo);
    glDeleteBuffers(1, &entry.ibo);
    entry.vao = entry.vbo = entry.ibo = 0;
}

void GpuMeshCache::Release(SkinEntry& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vbo);
    entry.vao = entry.vbo = 0;
}

// Returns null when there is nothing to draw. The pointer refers into the map, so it is meant for
// use within the call, before entries are erased.
GpuMeshCache::MeshEntry* GpuMeshCache::Ensure(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->VertexCount() == 0 || mesh->Indices().empty()) return nullptr;
    auto it = _meshes.find(mesh.get());
    // The key is a bare address. If the old mesh is gone and a new one was allocated there, the
    // weak pointer no longer matches and the old buffers must not be reused.
    if (it != _meshes.end() && it->second.mesh.lock() != mesh) {
        Release(it->second);
        _meshes.erase(it);
        it = _meshes.end();
    }
    if (it == _meshes.end()) {
        MeshEntry entry;
        entry.mesh = mesh;
        it = _meshes.emplace(mesh.get(), entry).first;
    }
    MeshEntry& entry = it->second;
    if (entry.version != mesh->Version()) Upload(*mesh, entry);
    entry.lastUsed = _frame;
    // A refused mesh keeps its entry and version, so its indices are not checked again until the
    // version changes.
    return entry.indexCount > 0 ? &entry : nullptr;
}

void GpuMeshCache::Upload(const Mesh& mesh, MeshEntry& entry) {
    entry.version = mesh.Version();
    // The counter is shared by all meshes, so a number never returns, even when an entry is
    // dropped and made again at the same address.
    entry.generation = ++_generation;
    // Bad index data is refused here rather than handed to the GPU.
    if (!IndicesFit(mesh)) {
        entry.indexCount = 0;
        return;
    }
    const std::size_t count = mesh.VertexCount();
    const std::vector<Vec3>& positions = mesh.Positions();
    std::vector<Vec3> computed;
    const std::vector<Vec3>* normals = &mesh.Normals();
    // Normals count only when there is one per vertex; otherwise they are computed. Texture
    // coordinates and colours follow the same rule, falling back to (0, 0) and white.
    if (normals->size() != count) {
        computed = NormalsOf(positions, mesh.Indices());
        normals = &computed;
    }
    const bool hasUv = mesh.Uvs().size() == count;
    const bool hasColor = mesh.Colors().size() == count;
    std::vector<std::uint8_t> data(count * MeshStride);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* v = data.data() + i * MeshStride;
        const Vec2 uv = hasUv ? mesh.Uvs()[i] : Vec2{0, 0};
        const Color c = hasColor ? mesh.Colors()[i] : Color::White();
        // The offsets here must match the attribute pointers below: position at 0, normal at 12,
        // texture coordinates at 24, colour at 32.
        std::memcpy(v, &positions[i], 12);
        std::memcpy(v + 12, &(*normals)[i], 12);
        std::memcpy(v + 24, &uv, 8);
        v[32] = Byte(c.r);
        v[33] = Byte(c.g);
        v[34] = Byte(c.b);
        v[35] = Byte(c.a);
    }
    // Names are made once; a later upload refills the same buffers, so the vertex array stays the
    // same.
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this must happen before
    // that is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * 4),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, MeshStride, GlBufferOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, MeshStride, GlBufferOffset(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, MeshStride, GlBufferOffset(24));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, MeshStride, GlBufferOffset(32));
    glBindVertexArray(0);
    // Rounded down to whole triangles: 7 indices are drawn as 6.
    entry.indexCount = static_cast<int>(mesh.Indices().size() / 3 * 3);
    entry.vertexCount = count;
}

GpuMeshCache::Handle GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    MeshEntry* entry = Ensure(mesh);
    if (!entry) return {};
    return {entry->vao, entry->indexCount};
}

GpuMeshCache::Handle GpuMeshCache::GetSkinned(const SkinnedMesh& skin, const std::shared_ptr<Mesh>& mesh) {
    MeshEntry* base = Ensure(mesh);
    if (!base) return {};
    const std::vector<Vec3>& positions = skin.RenderPositions();
    // The skin uses the mesh's indices, texture coordinates and colours, so its vertices must
    // match one to one.
    if (positions.size() != base->vertexCount) return {};

    auto it = _skins.find(skin.InstanceId());
    if (it != _skins.end() && it->second.life.expired()) {
        Release(it->second);
        _skins.erase(it);
        it = _skins.end();
    }
    if (it == _skins.end()) {
        SkinEntry entry;
        entry.life = skin.LifeToken();
        it = _skins.emplace(skin.InstanceId(), entry).first;
    }
    SkinEntry& entry = it->second;
    entry.lastUsed = _frame;
    // A new generation also covers a mesh uploaded again with another vertex count, for which the
    // skin's buffer needs a new size.
    const bool rebuild = entry.mesh != mesh.get() || entry.meshGeneration != base->generation;
    if (rebuild) {
        if (!entry.vao) {
            glGenVertexArrays(1, &entry.vao);
            glGenBuffers(1, &entry.vbo);
        }
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * SkinStride), nullptr,
                     GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, SkinStride, GlBufferOffset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, SkinStride, GlBufferOffset(12));
        // Each attribute pointer remembers the buffer bound when it is set, so attributes 2 and 3
        // read the mesh's buffer while 0 and 1 keep the skin's own.
        glBindBuffer(GL_ARRAY_BUFFER, base->vbo);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, MeshStride, GlBufferOffset(24));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, MeshStride, GlBufferOffset(32));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, base->ibo);
        glBindVertexArray(0);
        entry.mesh = mesh.get();
        entry.meshGeneration = base->generation;
        // The new storage has no content yet; this value differs from the skin's count and so
        // forces the upload below.
        entry.deformCount = ~0ull;
    }
    if (entry.deformCount != skin.DeformCount()) {
        const std::vector<Vec3>& given = skin.RenderNormals();
        std::vector<Vec3> computed;
        const std::vector<Vec3>* normals = &given;
        if (given.size() != positions.size()) {
            // Recomputed from the deformed positions, so the shading follows the current shape.
            computed = NormalsOf(positions, mesh->Indices());
            normals = &computed;
        }
        std::vector<float> data(positions.size() * 6);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::memcpy(&data[i * 6], &positions[i], 12);
            std::memcpy(&data[i * 6 + 3], &(*normals)[i], 12);
        }
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                        data.data());
        entry.deformCount = skin.DeformCount();
        ++_skinUploads;
    }
    return {entry.vao, base->indexCount};
}

void GpuMeshCache::EndFrame() {
    for (auto it = _skins.begin(); it != _skins.end();) {
        // Using a skin also refreshes its mesh through Ensure, so a mesh being drawn only through
        // skins does not age out.
        if (it->second.life.expired() || _frame - it->second.lastUsed > KeepUnusedFrames) {
            Release(it->second);
            it = _skins.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.mesh.expired() || _frame - it->second.lastUsed > KeepUnusedFrames) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace bw
