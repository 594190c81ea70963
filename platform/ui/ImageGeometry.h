#pragma once
// The geometry of image draw types: plain, sliced (nine patches whose borders keep their
// size) and filled (a part of the picture cut horizontally, vertically or by an angle).

#include "platform/core/Math.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiMesh.h"

namespace bw {

class ImageGeometry {
  public:
    // The largest part of `area` with the sprite's aspect, placed by `pivot`.
    static Rectangle PreserveAspect(Rectangle area, Vec2 spriteSize, Vec2 pivot);
    static void Simple(UiMesh& mesh, Rectangle area, Vec4 uv, Color color);
    // `border` (left, bottom, right, top) in the mesh's units; `uvBorder` the same borders
    // as parts of the texture. Borders wider than the area shrink to fit.
    static void Sliced(UiMesh& mesh, Rectangle area, Vec4 uv, Vec4 border, Vec4 uvBorder, bool fillCenter,
                       Color color);
    // Keeps `amount` (0..1) of the area along one axis, from its start or from its end.
    static void FilledLinear(UiMesh& mesh, Rectangle area, Vec4 uv, bool vertical, bool fromEnd, float amount,
                             Color color);
    // The part of the area swept from `startDegrees` by `sweepDegrees` (counter-clockwise
    // when positive) around the point at normalised `center`, as a triangle fan.
    static void FilledRadial(UiMesh& mesh, Rectangle area, Vec4 uv, Vec2 center, float startDegrees,
                             float sweepDegrees, Color color);

    // Centre (normalised), start angle and sweep (degrees) of a radial fill over a quarter
    // (1), half (2) or whole (4) turn, from one of the image's origins (see Image).
    struct Radial {
        Vec2 center;
        float start;
        float sweep;
    };
    static Radial RadialFill(int quarterTurns, int origin, bool clockwise, float amount);
};

}  // namespace bw
