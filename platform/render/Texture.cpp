/*
 * Stores pixels that are allocated and painted on demand: the pixel functions go through Prepare
 * before touching the buffer, and writes raise the version.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace bw {

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

void Texture::PrepareSlow() const {
    // Allocated before the painter runs, so it can write at once and whatever it leaves alone
    // stays transparent.
    if (_pixels.empty()) _pixels.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
    if (!_painter) return;
    // Taken first: the painter writes through the texture's own pixel functions.
    std::function<void(Texture&)> painter = std::move(_painter);
    // A moved-from function may still hold something; clearing it stops the painter's own pixel
    // calls from starting it again.
    _painter = nullptr;
    painter(const_cast<Texture&>(*this));
}

void Texture::SetPainter(std::function<void(Texture&)> painter) {
    _painter = std::move(painter);
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    Prepare();
    // Counted when the reference is handed out, so writes through a kept reference need
    // MarkChanged.
    ++_version;
    return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    Prepare();
    const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 4;
    return {_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    Prepare();
    const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 4;
    auto byte = [](float v) {
        // Clamps, then rounds to nearest: 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    _pixels[i] = byte(c.r);
    _pixels[i + 1] = byte(c.g);
    _pixels[i + 2] = byte(c.b);
    _pixels[i + 3] = byte(c.a);
    ++_version;
}

}  // namespace bw
