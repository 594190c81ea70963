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
    Vec4 uv{uvRect.x, uvRect.y, uvRect.width, uvRect.height};
    Vec2 position{uv.x, uv.y};
    Vec2 size{uv.z, uv.w};
    v("uvPosition", position);
    v("uvSize", size);
    uvRect = {position.x, position.y, size.x, size.y};
}

}  // namespace bw
