/*
 * Builds a new mesh with the shifted, recoloured copy first and the original after it, so drawing
 * in order puts the copy behind.
 */
#include "platform/ui/Shadow.h"

namespace bw {

void Shadow::AddCopy(UiMesh& out, const UiMesh& original, Vec2 offset) const {
    const Color effect = effectColor;
    const bool graphicAlpha = useGraphicAlpha;
    // An effect alpha of 0.5 on a graphic alpha of 0.5 gives 0.25.
    out.Append(original, offset, [&](Color c) {
        return Color{effect.r, effect.g, effect.b, graphicAlpha ? effect.a * c.a : effect.a};
    });
}

void Shadow::ModifyMesh(UiMesh& mesh) const {
    if (mesh.Empty()) return;
    UiMesh result;
    AddCopy(result, mesh, effectDistance);
    result.Append(mesh, {0, 0}, [](Color c) { return c; });
    mesh = std::move(result);
}

}  // namespace bw
