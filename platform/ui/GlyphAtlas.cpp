/*
 * Keeps a cache of rasterised glyphs packed into texture pages. A lookup that misses rasterises
 * the glyph, reserves a spot on the newest page, copies the coverage into the alpha channel and
 * stores the texture coordinates. Glyphs sit side by side on shelves, and one cursor describes the
 * open shelf of the last page, so earlier pages are not filled further.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "platform/ui/Font.h"

namespace bw {
namespace {
constexpr int Padding = 1;
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Reset() {
    // Glyph copies held elsewhere share ownership of their page, so an old texture lives on until
    // they are dropped.
    _glyphs.clear();
    _pages.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}

void GlyphAtlas::AddPage() {
    auto page = std::make_shared<Texture>("ui/glyphs" + std::to_string(_pages.size()), PageSize, PageSize);
    // White everywhere, so filtering at glyph edges never darkens them.
    auto& pixels = page->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
    _pages.push_back(std::move(page));
    _shelfX = _shelfY = _shelfHeight = 0;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (_pages.empty()) AddPage();
    // The cell includes a transparent border on each side, which keeps filtering from picking up a
    // neighbour. A 10 by 12 picture takes a 12 by 14 cell; on a new page it lands at (1, 1) and
    // the next cell starts at x 12.
    const int w = width + 2 * Padding;
    const int h = height + 2 * Padding;
    if (w > PageSize || h > PageSize) return false;
    if (_shelfX + w > PageSize) {
        _shelfX = 0;
        _shelfY += _shelfHeight;
        _shelfHeight = 0;
    }
    if (_shelfY + h > PageSize) {
        if (static_cast<int>(_pages.size()) >= MaxPages) return false;
        AddPage();
    }
    x = _shelfX + Padding;
    y = _shelfY + Padding;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::Get(const Font& font, int glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Font id from bit 40, size in bits 24 to 39, glyph index in the low 24 bits, so each size of
    // a glyph has its own entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(font.Id()) << 40) |
                              (static_cast<std::uint64_t>(pixelSize) << 24) |
                              static_cast<std::uint64_t>(glyph & 0xFFFFFF);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;

    Font::Bitmap bitmap = font.Rasterise(glyph, static_cast<float>(pixelSize));
    Glyph entry;
    entry.pixelSize = pixelSize;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0;
        int y = 0;
        if (!Place(bitmap.width, bitmap.height, x, y)) {
            // Full: start over. Text drawn this frame asks again and lands on fresh pages.
            Reset();
            // A picture too big for even an empty page comes back without a page and is not
            // cached.
            if (!Place(bitmap.width, bitmap.height, x, y)) return entry;
        }
        Texture& page = *_pages.back();
        auto& pixels = page.MutablePixels();
        for (int row = 0; row < bitmap.height; ++row) {
            for (int col = 0; col < bitmap.width; ++col) {
                const std::size_t i = (static_cast<std::size_t>(y + row) * PageSize + (x + col)) * 4;
                // Only alpha is written; the colour stays white from AddPage.
                pixels[i + 3] = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + col];
            }
        }
        entry.page = _pages.back();
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        const float size = static_cast<float>(PageSize);
        entry.uv = {static_cast<float>(x) / size, static_cast<float>(y) / size,
                    static_cast<float>(x + bitmap.width) / size,
                    static_cast<float>(y + bitmap.height) / size};
    }
    return _glyphs.emplace(key, entry).first->second;
}

}  // namespace bw
