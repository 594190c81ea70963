#pragma once
// Checks on drawn pictures, shared by the rendering tests: is anything drawn, how much of a
// region has a colour, where two pictures differ. Regions are fractions of the picture from
// its top-left corner, so the checks hold at any window size.

#include <functional>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/gl/FrameImage.h"

namespace bw {
class Camera;
}

namespace bwtest {

struct Region {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    static Region Whole() { return {}; }
    static Region LowerHalf() { return {0, 0.5f, 1, 1}; }
    static Region UpperHalf() { return {0, 0, 1, 0.5f}; }
    // A square of `half` (fraction of the width) around a point given in fractions.
    static Region Around(bw::Vec2 point, float half) {
        return {point.x - half, point.y - half, point.x + half, point.y + half};
    }
};

// A pixel rectangle from the top-left corner, for UI rectangles given in screen pixels.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

class PictureChecks {
  public:
    // Colour difference: the largest of the channel differences (0..1), alpha left out.
    static float Distance(bw::Color a, bw::Color b);

    // Whether the picture shows next to nothing: fewer than `minColours` distinct colours
    // (quantised to 5 bits a channel) or almost every pixel the same.
    static bool IsBlank(const bw::FrameImage& image, int minColours = 8);

    // The fraction of the region's pixels that `match` accepts.
    static double Coverage(const bw::FrameImage& image, Region region,
                           const std::function<bool(bw::Color)>& match);
    static double Coverage(const bw::FrameImage& image, PixelRect rect,
                           const std::function<bool(bw::Color)>& match);
    // The fraction of the region within `tolerance` of `colour`.
    static double ColourCoverage(const bw::FrameImage& image, Region region, bw::Color colour,
                                 float tolerance = 0.12f);
    static double ColourCoverage(const bw::FrameImage& image, PixelRect rect, bw::Color colour,
                                 float tolerance = 0.12f);
    static bw::Color Mean(const bw::FrameImage& image, Region region);
    static bw::Color Mean(const bw::FrameImage& image, PixelRect rect);

    // Pixels that differ by more than `tolerance` between two pictures of the same size.
    static int CountDiffering(const bw::FrameImage& a, const bw::FrameImage& b, float tolerance = 0.04f);
    // The smallest pixel rectangle holding every such pixel (empty when none differ).
    static PixelRect DifferenceBounds(const bw::FrameImage& a, const bw::FrameImage& b,
                                      float tolerance = 0.04f);

    // The pixel rectangle of a rectangle in screen pixels (origin lower left, y up).
    static PixelRect FromScreen(float x, float y, float width, float height, int imageHeight);
    // The pixel (from the top left) of a viewport point (0..1 from the lower left).
    static bw::Vec2 FromViewport(bw::Vec3 viewport, const bw::FrameImage& image);
    // Where `camera` draws a world box: the pixel rectangle around its eight projected corners
    // (empty when the box lies behind the camera). Use it after a frame has set the camera's
    // aspect, to look for an object (the player) in the picture.
    static PixelRect RegionOf(const bw::Camera& camera, const bw::Bounds& box, const bw::FrameImage& image);
};

}  // namespace bwtest
