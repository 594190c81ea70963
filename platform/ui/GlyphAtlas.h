#pragma once
// Glyph pictures for text, made on demand at the pixel sizes drawn and packed into atlas
// pages (textures the renderer uploads again when they change). When every page is full the
// atlas starts over; `Generation` tells users that places they kept are gone.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace bw {

class Font;

class GlyphAtlas {
  public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 4;
    // Larger glyphs are drawn scaled up from this size.
    static constexpr int MaxPixelSize = 160;

    struct Glyph {
        std::shared_ptr<Texture> page;
        // Texture coordinates: min u, min v (top), max u, max v.
        Vec4 uv{0, 0, 0, 0};
        // The picture's box relative to the pen, in pixels of its size: left, top (y down),
        // width, height. Empty for blank glyphs (spaces).
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int pixelSize = 0;
    };

    static GlyphAtlas& Shared();

    // The picture of `glyph` at `pixelSize` (clamped to 1..MaxPixelSize), made if needed.
    Glyph Get(const Font& font, int glyph, int pixelSize);
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
    std::uint64_t Generation() const { return _generation; }
    // Drops every glyph (tests; a full atlas does it by itself).
    void Reset();

  private:
    bool Place(int width, int height, int& x, int& y);
    void AddPage();

    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint64_t _generation = 1;
};

}  // namespace bw
