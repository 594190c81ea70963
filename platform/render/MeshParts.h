#pragma once
// Vertex and index lists that the procedural builders fill piece by piece before they become
// a Mesh. Triangles are turned to face the way their vertex normals point, so every builder
// gets the engine's winding without working it out by hand.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace bw {

class MeshParts {
  public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    // Vertex of a grid at column `i` (0..columns) and row `j` (0..rows).
    using GridVertex = std::function<Vertex(int i, int j)>;

    std::uint32_t AddVertex(const Vertex& v);
    // Adds a triangle facing along its vertex normals; a triangle without area is left out
    // (the pole rows of spheres and cones).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A (columns + 1) x (rows + 1) grid of vertices with two triangles per cell; returns the
    // index of its first vertex (row-major).
    std::uint32_t AddGrid(int columns, int rows, const GridVertex& at);
    // A flat disc of `segments` around `center`, facing `normal` (cylinder and cone caps).
    void AddDisc(Vec3 center, float radius, int segments, Vec3 normal);
    // Appends another set of parts moved by `transform` (normals follow its rotation and scale).
    void Append(const MeshParts& other, const Mat4& transform);

    std::size_t VertexCount() const { return _vertices.size(); }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    std::vector<Vertex>& MutableVertices() { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    std::shared_ptr<Mesh> Build(std::string name) const;

  private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace bw
