/*
 * Turns a sprite and the fill settings into mesh geometry. `PopulateMesh` picks the texture and
 * the area to draw, then hands the shape to `ImageGeometry` according to `type`. `PixelsPerUnit`
 * links sprite pixels to canvas units, both for the native size and for the thickness of sliced
 * borders.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/ImageGeometry.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapes.h"

namespace bw {

float Image::PixelsPerUnit(const UiDrawContext& context) const {
    // A sprite at 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
    // pixels cover 32 canvas units.
    const float spritePixels = sprite ? sprite->pixelsPerUnit : 100.0f;
    const float reference = context.referencePixelsPerUnit > 0 ? context.referencePixelsPerUnit : 100.0f;
    const float ppu = spritePixels / reference * pixelsPerUnitMultiplier;
    // Callers divide by the result, so zero, negative or tiny values fall back to 1.
    return ppu > 1e-6f ? ppu : 1.0f;
}

// Does nothing without a rectangle or a sprite. The size depends on the canvas reference and on
// `pixelsPerUnitMultiplier`, so a later change to either needs another call.
void Image::SetNativeSize() {
    UiRect* rect = GetRect();
    if (!rect || !sprite) return;
    const Vec2 size = sprite->Size() / PixelsPerUnit(DrawContext());
    rect->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, size.y);
}

void Image::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    const UiRect* rect = GetRect();
    if (!rect) return;
    const std::shared_ptr<Sprite>& shown = sprite ? sprite : UiShapes::White();
    const Rectangle area = rect->Rect();
    const Vec4 uv = shown->Uv();
    mesh.SetTexture(shown->GetTexture());
    const bool keepAspect = preserveAspect && sprite && (type == Type::Simple || type == Type::Filled);
    const Rectangle drawn =
        keepAspect ? ImageGeometry::PreserveAspect(area, shown->Size(), rect->Pivot()) : area;

    switch (type) {
        case Type::Simple:
            ImageGeometry::Simple(mesh, drawn, uv, color);
            break;
        case Type::Sliced: {
            const Vec4 border = shown->border;
            // Without borders the middle patch is the whole picture, so `fillCenter` decides
            // whether anything is drawn.
            if (border == Vec4{0, 0, 0, 0}) {
                if (fillCenter) ImageGeometry::Simple(mesh, drawn, uv, color);
                break;
            }
            const auto& texture = shown->GetTexture();
            const float tw = texture ? static_cast<float>(texture->Width()) : 1.0f;
            const float th = texture ? static_cast<float>(texture->Height()) : 1.0f;
            // The same border is needed in two measures: as a part of the texture here, and in
            // canvas units below. 16 pixels of a texture 64 wide are 0.25 in u, and 8 units at 2
            // pixels per unit.
            const Vec4 uvBorder{border.x / tw, border.y / th, border.z / tw, border.w / th};
            ImageGeometry::Sliced(mesh, drawn, uv, border / PixelsPerUnit(context), uvBorder, fillCenter,
                                  color);
            break;
        }
        case Type::Filled: {
            const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
            if (amount <= 0) break;
            switch (fillMethod) {
                case FillMethod::Horizontal:
                    // Any origin other than `Right` fills from the left; likewise, below, any
                    // other than `Top` fills from the bottom.
                    ImageGeometry::FilledLinear(mesh, drawn, uv, false, fillOrigin == Right, amount, color);
                    break;
                case FillMethod::Vertical:
                    ImageGeometry::FilledLinear(mesh, drawn, uv, true, fillOrigin == Top, amount, color);
                    break;
                case FillMethod::Radial90:
                case FillMethod::Radial180:
                case FillMethod::Radial360: {
                    const int turns = fillMethod == FillMethod::Radial90    ? 1
                                      : fillMethod == FillMethod::Radial180 ? 2
                                                                            : 4;
                    // A full fill covers the whole area whatever the origin or direction, so one
                    // quad replaces the fan.
                    if (amount >= 1.0f) {
                        ImageGeometry::Simple(mesh, drawn, uv, color);
                        break;
                    }
                    const auto radial = ImageGeometry::RadialFill(turns, fillOrigin, fillClockwise, amount);
                    ImageGeometry::FilledRadial(mesh, drawn, uv, radial.center, radial.start, radial.sweep,
                                                color);
                    break;
                }
            }
            break;
        }
    }
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("type", type);
    v("preserveAspect", preserveAspect);
    v("fillCenter", fillCenter);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("fillAmount", fillAmount);
    v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

}  // namespace bw
