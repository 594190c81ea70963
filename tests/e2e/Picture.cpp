/*
 * Decodes a PNG into one flat array of red, green and blue bytes, row after row from the top, and
 * measures it. Load fills the array and the measures only read it: DistinctColours and
 * CommonestShare through the coarse buckets of Histogram, Mean and Difference at full depth. An
 * empty picture gets the figures of a failed screen: no colours, a commonest share of 1 and a
 * difference of 1.
 */
#include "tests/e2e/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace e2e {

Picture Picture::Load(const std::filesystem::path& file) {
    Picture picture;
    int width = 0, height = 0, channels = 0;
    // The final 3 asks for three channels whatever the file holds; `channels` receives the file's
    // own count, so it must not be used for the size below.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    if (!pixels) {
        picture._error = "'" + file.string() + "' could not be read as a PNG";
        return picture;
    }
    picture._width = width;
    picture._height = height;
    // The cast comes first so that the product is not computed in int. The pixels are copied
    // because the decoder's buffer is freed next.
    picture._rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return picture;
}

namespace {

std::unordered_map<int, int> Histogram(const std::vector<std::uint8_t>& rgb) {
    std::unordered_map<int, int> counts;
    // The top four bits of each channel form the key: (200, 100, 50) gives 12, 6 and 3, packed as
    // 3171. Close shades therefore often share one of the 4096 possible buckets.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        ++counts[(rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | (rgb[i + 2] >> 4)];
    return counts;
}

}  // namespace

int Picture::DistinctColours() const {
    return static_cast<int>(Histogram(_rgb).size());
}

double Picture::CommonestShare() const {
    if (_rgb.empty()) return 1.0;
    int most = 0;
    for (const auto& [colour, count] : Histogram(_rgb))
        most = std::max(most, count);
    return static_cast<double>(most) / (static_cast<double>(_rgb.size()) / 3.0);
}

Picture::Rgb Picture::Mean(double x0, double y0, double x1, double y1) const {
    Rgb mean;
    // Fractions outside 0 to 1 are cut to the picture's edges, and the right and bottom ends are
    // exclusive: 0.25 to 0.5 of a width of 200 covers columns 50 to 99.
    const int left = std::clamp(static_cast<int>(x0 * _width), 0, _width);
    const int right = std::clamp(static_cast<int>(x1 * _width), 0, _width);
    const int top = std::clamp(static_cast<int>(y0 * _height), 0, _height);
    const int bottom = std::clamp(static_cast<int>(y1 * _height), 0, _height);
    double n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 3;
            mean.r += _rgb[i];
            mean.g += _rgb[i + 1];
            mean.b += _rgb[i + 2];
            ++n;
        }
    }
    // An empty rectangle skips the division and returns zeros, the same as pure black.
    if (n > 0) {
        mean.r /= n;
        mean.g /= n;
        mean.b /= n;
    }
    return mean;
}

double Picture::Difference(const Picture& other, int tolerance) const {
    // Equal sizes also make the shared index below valid in both arrays. Two empty pictures count
    // as different.
    if (_width != other._width || _height != other._height || _rgb.empty()) return 1.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 2 < _rgb.size(); i += 3) {
        for (int c = 0; c < 3; ++c) {
            // Strictly more than the tolerance: at 24, 100 against 124 is equal and 125 is not.
            // The break counts a pixel once however many channels differ.
            if (std::abs(static_cast<int>(_rgb[i + c]) - static_cast<int>(other._rgb[i + c])) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(_rgb.size()) / 3.0);
}

}  // namespace e2e
