#pragma once
// Triangle mesh data shared by every renderer that draws it: positions, normals, texture
// coordinates, optional vertex colours, triangle indices and blend shapes. The GPU backend
// uploads it and uploads it again when its version changes.
//
// Winding: for a triangle (a, b, c), cross(b - a, c - a) points out of its front face, which
// is clockwise when seen from the front in the engine's left-handed world.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace bw {

// A named offset of every vertex; a skinned mesh adds it scaled by its weight (0..100).
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaPositions;
    std::vector<Vec3> deltaNormals;
};

class Mesh : public Asset {
  public:
    explicit Mesh(std::string name = "Mesh") : Asset(std::move(name)) {}

    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    // One per vertex, or empty; v = 0 is the texture's top row (as in Sprite::Uv).
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    // One per vertex, or empty (the renderer then uses white).
    const std::vector<Color>& Colors() const { return _colors; }
    // Three per triangle.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }

    // The Mutable… accessors count as a change (the version grows); call RecalculateBounds
    // after moving vertices.
    std::vector<Vec3>& MutablePositions();
    std::vector<Vec3>& MutableNormals();
    std::vector<Vec2>& MutableUvs();
    std::vector<Color>& MutableColors();
    std::vector<std::uint32_t>& MutableIndices();

    // Replaces all vertex and index data at once and recomputes the bounds; blend shapes are
    // dropped when the vertex count changes. Throws MeshError when the arrays do not fit together.
    void SetData(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                 std::vector<std::uint32_t> indices, std::vector<Color> colors = {});

    std::size_t VertexCount() const { return _positions.size(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }

    // Returns the new shape's index. Throws MeshError when its delta lists are not one per vertex.
    int AddBlendShape(BlendShape shape);
    int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    // -1 when the mesh has no shape of that name.
    int BlendShapeIndex(std::string_view name) const;
    void ClearBlendShapes();

    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles, weighted by triangle area. Vertices at the same
    // position (seams) are not merged: builders that want smooth seams set normals themselves.
    void RecalculateNormals();

    // Throws MeshError when an index is out of range, the index count is not a multiple of
    // three, or a per-vertex list has the wrong length.
    void Validate() const;

    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

  private:
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    std::uint64_t _version = 1;
};

}  // namespace bw
