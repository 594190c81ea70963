/*
 * Builds triangle lists split into runs by texture. SetTexture picks the run, AddVertex returns
 * the index that AddTriangle takes, and the run's index count grows with each triangle, so the
 * runs cover the index list in order.
 */
#include "platform/ui/UiMesh.h"

namespace bw {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    segments.clear();
}

void UiMesh::SetTexture(const std::shared_ptr<Texture>& texture) {
    if (!segments.empty() && segments.back().texture == texture) return;
    // A run still without triangles is given the new texture; its first index is still right, as
    // no indices were added since.
    if (!segments.empty() && segments.back().indexCount == 0) {
        segments.back().texture = texture;
        return;
    }
    segments.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
}

std::uint32_t UiMesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Triangles added before SetTexture get a run without texture.
    if (segments.empty()) segments.push_back({nullptr, static_cast<std::uint32_t>(indices.size()), 0});
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    segments.back().indexCount += 3;
}

void UiMesh::AddQuad(Rectangle r, Vec4 uv, Color color) {
    const std::uint32_t bl = AddVertex({r.x, r.y}, {uv.x, uv.w}, color);
    const std::uint32_t tl = AddVertex({r.x, r.YMax()}, {uv.x, uv.y}, color);
    const std::uint32_t tr = AddVertex({r.XMax(), r.YMax()}, {uv.z, uv.y}, color);
    const std::uint32_t br = AddVertex({r.XMax(), r.y}, {uv.z, uv.w}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

}  // namespace bw
