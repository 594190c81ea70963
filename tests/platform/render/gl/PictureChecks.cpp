/*
 * Measures drawn frames, so that tests can check colours, coverage and differences without
 * comparing against stored pictures. Regions given as fractions are first turned into pixel
 * rectangles, and the coverage and mean checks clamp their rectangle to the image before reading
 * it. Rectangles leave out their right and bottom edges, and rows count down from the top. Screen
 * and viewport positions, whose y points up, are flipped into that same space. Nothing is kept
 * between calls.
 */
#include "tests/platform/render/gl/PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/render/Camera.h"

namespace bwtest {
namespace {

// Fractions are scaled by the image size and rounded to the nearest pixel: 0.15 of a height of 960
// is row 144. The upper limit is the size itself and not size - 1, because the right and bottom
// edges are exclusive.
PixelRect ToPixels(const bw::FrameImage& image, Region r) {
    auto clampX = [&](float f) {
        return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(image.Width()))), 0,
                          image.Width());
    };
    auto clampY = [&](float f) {
        return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(image.Height()))), 0,
                          image.Height());
    };
    return {clampX(r.left), clampY(r.top), clampX(r.right), clampY(r.bottom)};
}

// A rectangle wholly outside collapses to an empty one: x from 600 to 700 in an image 540 wide
// becomes 540 to 540.
PixelRect Clamp(const bw::FrameImage& image, PixelRect r) {
    r.x0 = std::clamp(r.x0, 0, image.Width());
    r.x1 = std::clamp(r.x1, 0, image.Width());
    r.y0 = std::clamp(r.y0, 0, image.Height());
    r.y1 = std::clamp(r.y1, 0, image.Height());
    return r;
}

}  // namespace

// The largest gap in any one of red, green and blue; alpha is ignored.
float PictureChecks::Distance(bw::Color a, bw::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Blank means no pixels, fewer than minColours distinct colours, or one colour on more than 98% of
// the picture.
bool PictureChecks::IsBlank(const bw::FrameImage& image, int minColours) {
    if (image.Empty()) return true;
    std::unordered_map<std::uint32_t, int> counts;
    const auto& p = image.Pixels();
    for (std::size_t i = 0; i + 3 < p.size(); i += 4) {
        // Dropping the low three bits of each channel counts near shades as one colour, so 200 and
        // 207 both become 25. Slight noise then does not pass for a drawn scene.
        const std::uint32_t key = (p[i] >> 3) << 10 | (p[i + 1] >> 3) << 5 | (p[i + 2] >> 3);
        ++counts[key];
    }
    int most = 0;
    for (const auto& [key, count] : counts)
        most = std::max(most, count);
    const std::size_t pixels = p.size() / 4;
    const double total = static_cast<double>(pixels);
    return static_cast<int>(counts.size()) < minColours || most > total * 0.98;
}

double PictureChecks::Coverage(const bw::FrameImage& image, PixelRect r,
                               const std::function<bool(bw::Color)>& match) {
    r = Clamp(image, r);
    // Tested after clamping, so the area divided by below is never zero.
    if (r.Empty()) return 0.0;
    long hits = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            if (match(image.At(x, y))) ++hits;
        }
    }
    // The share is of the clamped area, so parts of the rectangle off the image do not lower it.
    return static_cast<double>(hits) / (static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0));
}

double PictureChecks::Coverage(const bw::FrameImage& image, Region region,
                               const std::function<bool(bw::Color)>& match) {
    return Coverage(image, ToPixels(image, region), match);
}

double PictureChecks::ColourCoverage(const bw::FrameImage& image, Region region, bw::Color colour,
                                     float tolerance) {
    // The tolerance is inclusive: a channel gap exactly equal to it still matches.
    return Coverage(image, region, [&](bw::Color c) { return Distance(c, colour) <= tolerance; });
}

double PictureChecks::ColourCoverage(const bw::FrameImage& image, PixelRect rect, bw::Color colour,
                                     float tolerance) {
    return Coverage(image, rect, [&](bw::Color c) { return Distance(c, colour) <= tolerance; });
}

bw::Color PictureChecks::Mean(const bw::FrameImage& image, PixelRect r) {
    r = Clamp(image, r);
    if (r.Empty()) return bw::Color::Clear();
    double sum[3] = {0, 0, 0};
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            const bw::Color c = image.At(x, y);
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
    }
    const double n = static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0);
    return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n),
            1};
}

bw::Color PictureChecks::Mean(const bw::FrameImage& image, Region region) {
    return Mean(image, ToPixels(image, region));
}

int PictureChecks::CountDiffering(const bw::FrameImage& a, const bw::FrameImage& b, float tolerance) {
    // Pictures of different sizes cannot be compared pixel by pixel, so all of a's pixels count as
    // differing.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (Distance(a.At(x, y), b.At(x, y)) > tolerance) ++count;
        }
    }
    return count;
}

PixelRect PictureChecks::DifferenceBounds(const bw::FrameImage& a, const bw::FrameImage& b, float tolerance) {
    // Starts inside out, with the near edges at the far side and the far edges at 0. The first
    // differing pixel then sets all four, and with none the rectangle stays empty.
    PixelRect r{a.Width(), a.Height(), 0, 0};
    if (a.Width() != b.Width() || a.Height() != b.Height()) return {0, 0, a.Width(), a.Height()};
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (Distance(a.At(x, y), b.At(x, y)) <= tolerance) continue;
            r.x0 = std::min(r.x0, x);
            r.y0 = std::min(r.y0, y);
            // The far edges are exclusive, hence the + 1: a lone difference at (5, 7) gives {5, 7,
            // 6, 8}.
            r.x1 = std::max(r.x1, x + 1);
            r.y1 = std::max(r.y1, y + 1);
        }
    }
    return r.Empty() ? PixelRect{} : r;
}

// Here y is the lower edge, measured up from the bottom. With y 100, height 50 and an image 960
// high, the rows run from 810 to 860. Fractions round outwards, so partly covered pixels are
// included.
PixelRect PictureChecks::FromScreen(float x, float y, float width, float height, int imagePixelsHigh) {
    const float imageHeight = static_cast<float>(imagePixelsHigh);
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(imageHeight - (y + height))),
            static_cast<int>(std::ceil(x + width)), static_cast<int>(std::ceil(imageHeight - y))};
}

bw::Vec2 PictureChecks::FromViewport(bw::Vec3 viewport, const bw::FrameImage& image) {
    return {viewport.x * static_cast<float>(image.Width()),
            (1.0f - viewport.y) * static_cast<float>(image.Height())};
}

PixelRect PictureChecks::RegionOf(const bw::Camera& camera, const bw::Bounds& box,
                                  const bw::FrameImage& image) {
    bw::Vec2 min{1e9f, 1e9f};
    bw::Vec2 max{-1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the far side on x, y and z, which visits all eight
        // corners: i = 5 takes max x, min y and max z.
        const bw::Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                              i & 4 ? box.max.z : box.min.z};
        const bw::Vec3 viewport = camera.WorldToViewportPoint(corner);
        // A corner level with the camera or behind it has no usable place in the picture, so the
        // whole box gives an empty rectangle even if other corners are in view.
        if (viewport.z <= 0) return {};
        const bw::Vec2 pixel = FromViewport(viewport, image);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    PixelRect r{static_cast<int>(std::floor(min.x)), static_cast<int>(std::floor(min.y)),
                static_cast<int>(std::ceil(max.x)), static_cast<int>(std::ceil(max.y))};
    // A box partly out of view keeps only the part inside the image, and one wholly outside comes
    // back empty.
    return Clamp(image, r);
}

}  // namespace bwtest
