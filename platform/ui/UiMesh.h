#pragma once
// Geometry of one UI graphic in its own space: vertices, triangles and the textures they
// use. Graphics fill it, effects (outline, shadow) change it, the draw list takes it to
// screen pixels.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Rectangle.h"

namespace bw {

struct UiVertex {
    Vec2 position;
    // Texture coordinates, v down (0 at the texture's top row).
    Vec2 uv;
    Color color;
};

class UiMesh {
  public:
    // A run of triangles drawn with one texture.
    struct Segment {
        std::shared_ptr<Texture> texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // Triangles added from now on use `texture`.
    void SetTexture(const std::shared_ptr<Texture>& texture);
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A rectangle; `uv` is min u, min v (top), max u, max v (bottom).
    void AddQuad(Rectangle area, Vec4 uv, Color color);
    // Copies another mesh's vertices and triangles, moved by `offset`, with `recolor` applied.
    template <class Recolor>
    void Append(const UiMesh& other, Vec2 offset, Recolor&& recolor) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const UiVertex& v : other.vertices)
            vertices.push_back({v.position + offset, v.uv, recolor(v.color)});
        for (const Segment& s : other.segments) {
            SetTexture(s.texture);
            for (std::uint32_t i = 0; i < s.indexCount; ++i) {
                indices.push_back(base + other.indices[s.firstIndex + i]);
            }
            segments.back().indexCount += s.indexCount;
        }
    }
    bool Empty() const { return indices.empty(); }

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Segment> segments;
};

}  // namespace bw
