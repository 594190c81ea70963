/*
 * Puts four shifted copies of a mesh ahead of the mesh itself.
 */
#include "platform/ui/Outline.h"

namespace bw {

void Outline::ModifyMesh(UiMesh& mesh) const {
    if (mesh.Empty()) return;
    UiMesh result;
    const Vec2 d = effectDistance;
    AddCopy(result, mesh, {d.x, d.y});
    AddCopy(result, mesh, {d.x, -d.y});
    AddCopy(result, mesh, {-d.x, d.y});
    AddCopy(result, mesh, {-d.x, -d.y});
    // Comes last, after the copies, and keeps its own colours.
    result.Append(mesh, {0, 0}, [](Color c) { return c; });
    mesh = std::move(result);
}

}  // namespace bw
