#pragma once
// An RGBA8 picture in memory (sprites, font atlases, generated shapes). The renderer uploads
// it and uploads it again when its version changes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace bw {

class Texture : public Asset {
  public:
    Texture(std::string name, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Row-major, top row first, 4 bytes per pixel (r, g, b, a), straight (not premultiplied) alpha.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& MutablePixels();
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Grows each time the pixels change.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

    // Whether the renderer samples it with bilinear filtering (true) or nearest pixels.
    bool smooth = true;

  private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
};

}  // namespace bw
