#pragma once
// An RGBA8 picture in memory (sprites, font atlases, generated shapes). The renderer uploads
// it and uploads it again when its version changes.
//
// A picture made by code can be painted only when its pixels are first needed: SetPainter
// gives the code that paints it, which runs once, on the first access to the pixels. A
// texture nobody draws (a name label in a headless race) is never painted.

#include <cstdint>
#include <functional>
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
    const std::vector<std::uint8_t>& Pixels() const {
        Prepare();
        return _pixels;
    }
    std::vector<std::uint8_t>& MutablePixels();
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Grows each time the pixels change.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

    // `painter` paints the picture when its pixels are first read or written (it may paint on
    // pixels that are there already); replaces a painter that has not run yet.
    void SetPainter(std::function<void(Texture&)> painter);
    // Whether a painter waits to run.
    bool WaitsForPainter() const { return static_cast<bool>(_painter); }

    // Whether the renderer samples it with bilinear filtering (true) or nearest pixels.
    bool smooth = true;

  private:
    // Makes the pixels (transparent black) and runs the waiting painter.
    void Prepare() const {
        if (_pixels.empty() || _painter) PrepareSlow();
    }
    void PrepareSlow() const;

    int _width;
    int _height;
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::function<void(Texture&)> _painter;
    std::uint64_t _version = 1;
};

}  // namespace bw
