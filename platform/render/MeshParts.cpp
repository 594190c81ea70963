/*
 * Collects vertices and triangle indices for procedural shapes and turns them into a Mesh. Grids,
 * discs and appended parts go through one shared triangle step that reads the corners' positions
 * and normals, so vertices must be in the list before a triangle names them. Indices count from
 * the start of the whole list, which is why the builders note its size before adding a piece.
 * Building copies the lists and leaves the parts unchanged.
 */
#include "platform/render/MeshParts.h"

#include <cmath>

namespace bw {

std::uint32_t MeshParts::AddVertex(const Vertex& v) {
    _vertices.push_back(v);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshParts::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex& va = _vertices[a];
    const Vertex& vb = _vertices[b];
    const Vertex& vc = _vertices[c];
    const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    const float extent = glm::length(vb.position - va.position) + glm::length(vc.position - va.position);
    // The limit grows with the square of the edge lengths, as the cross product does, so tiny and
    // huge triangles are judged alike. Perpendicular edges of length 1 give 1 against a limit of
    // 4e-7.
    if (glm::length(face) <= 1e-7f * extent * extent) return;
    // Swapping two corners reverses the winding. When the normals sum to zero the given order
    // stays.
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

std::uint32_t MeshParts::AddGrid(int columns, int rows, const GridVertex& at) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i)
            AddVertex(at(i, j));
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // With 2 columns the stride is 3, so the cell at column 1, row 0 uses first + 1, + 2,
            // + 4 and + 5.
            const std::uint32_t v00 =
                first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            const std::uint32_t v10 = v00 + 1;
            const std::uint32_t v01 = v00 + stride;
            const std::uint32_t v11 = v01 + 1;
            AddTriangle(v00, v10, v11);
            AddTriangle(v00, v11, v01);
        }
    }
    return first;
}

void MeshParts::AddDisc(Vec3 center, float radius, int segments, Vec3 normal) {
    // A basis in the disc's plane; the uv is the planar projection.
    const Vec3 n = glm::normalize(normal);
    const Vec3 u = std::abs(n.y) > 0.9f ? Vec3{1, 0, 0} : glm::normalize(glm::cross(Vec3{0, 1, 0}, n));
    const Vec3 w = glm::cross(n, u);
    const std::uint32_t middle = AddVertex({center, n, {0.5f, 0.5f}});
    const auto ring = static_cast<std::uint32_t>(_vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        AddVertex({center + radius * (c * u + s * w), n, {0.5f + 0.5f * c, 0.5f - 0.5f * s}});
    }
    for (int i = 0; i < segments; ++i) {
        // The modulo closes the ring: with 8 segments the last triangle joins ring + 7 to ring +
        // 0.
        AddTriangle(middle, ring + static_cast<std::uint32_t>(i),
                    ring + static_cast<std::uint32_t>((i + 1) % segments));
    }
}

void MeshParts::Append(const MeshParts& other, const Mat4& transform) {
    const auto offset = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale, so the transform must
    // be invertible. Scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : other._vertices) {
        Vertex moved = v;
        moved.position = Vec3(transform * Vec4(v.position, 1.0f));
        moved.normal = glm::normalize(normalMatrix * v.normal);
        _vertices.push_back(moved);
    }
    // A mirroring transform flips the winding; AddTriangle puts it right again.
    for (std::size_t t = 0; t + 2 < other._indices.size(); t += 3) {
        AddTriangle(offset + other._indices[t], offset + other._indices[t + 1],
                    offset + other._indices[t + 2]);
    }
}

std::shared_ptr<Mesh> MeshParts::Build(std::string name) const {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    positions.reserve(_vertices.size());
    normals.reserve(_vertices.size());
    uvs.reserve(_vertices.size());
    for (const Vertex& v : _vertices) {
        positions.push_back(v.position);
        normals.push_back(glm::normalize(v.normal));
        uvs.push_back(v.uv);
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetData(std::move(positions), std::move(normals), std::move(uvs), _indices);
    return mesh;
}

}  // namespace bw
