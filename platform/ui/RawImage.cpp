#include "platform/ui/RawImage.h"

#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapes.h"

namespace bw {

void RawImage::PopulateMesh(UiMesh& mesh, const UiDrawContext&) {
    const UiRect* rect = GetRect();
    if (!rect) return;
    if (!texture) {
        const auto& white = UiShapes::White();
        mesh.SetTexture(white->GetTexture());
        mesh.AddQuad(rect->Rect(), white->Uv(), color);
        return;
    }
    mesh.SetTexture(texture);
    // uvRect counts up from the bottom; texture v counts down from the top row.
    const Vec4 uv{uvRect.x, 1.0f - uvRect.YMax(), uvRect.XMax(), 1.0f - uvRect.y};
    mesh.AddQuad(rect->Rect(), uv, color);
}

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("texture", texture);
    // Scene data has no rectangle type: the part of the texture is its corner and size.
    Vec2 position{uvRect.x, uvRect.y};
    Vec2 size{uvRect.width, uvRect.height};
    v("uvPosition", position);
    v("uvSize", size);
    uvRect = {position.x, position.y, size.x, size.y};
}

}  // namespace bw
