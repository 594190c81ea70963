/*
 * Holds and checks triangle mesh data. Changes to the vertex, index and blend shape lists raise
 * one version counter, which tells a reader that what it took from the mesh is stale. SetData
 * replaces the arrays, refreshes the bounds and validates; the Mutable accessors do neither of the
 * last two, so their callers see to both. Blend shapes hold one delta per vertex, which ties them
 * to the vertex count.
 */
#include "platform/render/Mesh.h"

#include <string>

#include "platform/render/MeshError.h"

namespace bw {

std::vector<Vec3>& Mesh::MutablePositions() {
    // Counted when the reference is handed out, not when it is written: later edits through a kept
    // reference need MarkChanged or a new call.
    ++_version;
    return _positions;
}

std::vector<Vec3>& Mesh::MutableNormals() {
    ++_version;
    return _normals;
}

std::vector<Vec2>& Mesh::MutableUvs() {
    ++_version;
    return _uvs;
}

std::vector<Color>& Mesh::MutableColors() {
    ++_version;
    return _colors;
}

std::vector<std::uint32_t>& Mesh::MutableIndices() {
    ++_version;
    return _indices;
}

void Mesh::SetData(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                   std::vector<std::uint32_t> indices, std::vector<Color> colors) {
    // Has to come before the moves below, while the old count is still there. With an equal count
    // the shapes stay and apply to the new vertices index by index.
    if (positions.size() != _positions.size()) _blendShapes.clear();
    _positions = std::move(positions);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    _indices = std::move(indices);
    _colors = std::move(colors);
    ++_version;
    RecalculateBounds();
    // Runs last, so after a throw the mesh already holds the new arrays, bounds and version.
    Validate();
}

int Mesh::AddBlendShape(BlendShape shape) {
    if (shape.deltaPositions.size() != _positions.size()) {
        throw MeshError("Blend shape " + shape.name + " of mesh " + Name() + " has " +
                        std::to_string(shape.deltaPositions.size()) + " position deltas for " +
                        std::to_string(_positions.size()) + " vertices");
    }
    // Filled before the size check, so a shape without normal deltas passes it and adds nothing to
    // the normals.
    if (shape.deltaNormals.empty()) shape.deltaNormals.assign(_positions.size(), Vec3{0, 0, 0});
    if (shape.deltaNormals.size() != _positions.size()) {
        throw MeshError("Blend shape " + shape.name + " of mesh " + Name() + " has " +
                        std::to_string(shape.deltaNormals.size()) + " normal deltas for " +
                        std::to_string(_positions.size()) + " vertices");
    }
    _blendShapes.push_back(std::move(shape));
    ++_version;
    return static_cast<int>(_blendShapes.size()) - 1;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _blendShapes.size(); ++i) {
        // With duplicate names the shape added first wins.
        if (_blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::ClearBlendShapes() {
    _blendShapes.clear();
    ++_version;
}

void Mesh::RecalculateBounds() {
    _bounds = Bounds::Of(_positions);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_positions.size(), Vec3{0, 0, 0});
    for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const std::uint32_t a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
        if (a >= _positions.size() || b >= _positions.size() || c >= _positions.size()) continue;
        // The cross product's length is twice the area, which gives the weighting for free.
        const Vec3 n = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        // For a = (0, 0, 0), b = (0, 0, 2), c = (2, 0, 0) n is (0, 4, 0): length 4 for an area of
        // 2.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or only by ones without area, sums to zero and cannot be
        // normalized; it points up instead.
        n = len > 1e-12f ? n / len : Vec3{0, 1, 0};
    }
    _normals = std::move(normals);
    ++_version;
}

void Mesh::Validate() const {
    const std::size_t n = _positions.size();
    auto fail = [&](const std::string& what) { throw MeshError("Mesh " + Name() + ": " + what); };
    // Normals are required, while uvs and colours may be empty; a mesh with no data at all passes.
    if (_normals.size() != n) fail("normal count differs from vertex count");
    if (!_uvs.empty() && _uvs.size() != n) fail("uv count differs from vertex count");
    if (!_colors.empty() && _colors.size() != n) fail("colour count differs from vertex count");
    if (_indices.size() % 3 != 0) fail("index count is not a multiple of three");
    for (std::uint32_t i : _indices) {
        if (i >= n) fail("index " + std::to_string(i) + " is past the last vertex");
    }
    for (const BlendShape& s : _blendShapes) {
        if (s.deltaPositions.size() != n || s.deltaNormals.size() != n) {
            fail("blend shape " + s.name + " does not have one delta per vertex");
        }
    }
}

}  // namespace bw
