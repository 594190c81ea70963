#pragma once
// A picture on the UI: a sprite (or a plain white square) tinted by its colour, drawn whole,
// sliced (borders keep their size, for panels and buttons) or filled (a part cut by
// `fillAmount`, for bars and round timers).

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace bw {

class Image : public Graphic {
    BW_COMPONENT(Image)
  public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Values of `fillOrigin` per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    // Sliced: whether the middle patch is drawn (false leaves a frame).
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    // Larger values make sliced borders thinner.
    float pixelsPerUnitMultiplier = 1.0f;

    // Sprite pixels per canvas unit.
    float PixelsPerUnit(const UiDrawContext& context) const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw
