/*
 * Reads TrueType data through stb_truetype and answers metric and glyph picture queries from it.
 * Loading from a path reads the whole file and hands the bytes to the parsing step, which also
 * takes the vertical metrics and the em size; later queries scale those font units to the size
 * asked for. Glyph indices and advances are remembered on first use inside const methods, and no
 * lock guards these tables.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace bw {
namespace {
std::uint32_t g_nextFontId = 1;
}

struct Font::Impl {
    // `info` keeps a pointer into this buffer instead of a copy, so the bytes must be in place
    // before stbtt_InitFont runs and stay unchanged as long as the font is used.
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    int unitsPerEm = 2048;
    mutable std::unordered_map<char32_t, int> glyphs;
    // Kept in font units, so one entry serves every size: an advance of 1024 at 2048 units per em
    // gives 8 at size 16.
    mutable std::unordered_map<int, int> advances;

    float Scale(float size) const { return size / static_cast<float>(unitsPerEm); }
};

Font::Font(std::string name) : Asset(std::move(name)), _impl(std::make_unique<Impl>()), _id(g_nextFontId++) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw FontError("Cannot open the font file " + path);
    // In one read: a font file is a few hundred kilobytes.
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1: the buffer stays empty and the check below throws. An empty file
    // passes the read of zero bytes and is rejected in FromBytes instead.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0, std::ios::beg);
    if (size < 0 ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw FontError("Cannot read the font file " + path);
    return FromBytes(path, std::move(bytes));
}

std::shared_ptr<Font> Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::shared_ptr<Font> font(new Font(std::move(name)));
    Impl& impl = *font->_impl;
    impl.bytes = std::move(bytes);
    // Empty data gets -1 directly, because stb would read a header from the pointer.
    const int offset = impl.bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl.bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.bytes.data(), offset)) {
        throw FontError("The file " + font->Name() + " is not a TrueType font");
    }
    stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
    // The em square: the scale that maps one em to one unit.
    const float perUnit = stbtt_ScaleForMappingEmToPixels(&impl.info, 1.0f);
    // The scale is one over the units per em, so inverting and rounding recovers the whole number:
    // 0.001 gives 1000.
    impl.unitsPerEm = perUnit > 0 ? static_cast<int>(std::lround(1.0f / perUnit)) : 2048;
    return font;
}

const std::shared_ptr<Font>& Font::Default() {
    // A regular face that fails to load throws out of this initialiser, and the next call tries
    // again. A missing bold or italic face only leaves that variant null, so the regular one is
    // drawn in its place.
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> regular = Load(DefaultPath);
        std::shared_ptr<Font> bold;
        std::shared_ptr<Font> italic;
        try {
            bold = Load(DefaultBoldPath);
        } catch (const FontError&) {
        }
        try {
            italic = Load(DefaultItalicPath);
        } catch (const FontError&) {
        }
        regular->SetVariants(bold, italic);
        return regular;
    }();
    return font;
}

void Font::SetVariants(std::shared_ptr<Font> bold, std::shared_ptr<Font> italic) {
    _bold = std::move(bold);
    _italic = std::move(italic);
}

float Font::Ascent(float size) const {
    return static_cast<float>(_impl->ascent) * _impl->Scale(size);
}
float Font::Descent(float size) const {
    // The font stores depth below the baseline as a negative number; the sign is flipped so that
    // LineHeight can add it.
    return static_cast<float>(-_impl->descent) * _impl->Scale(size);
}
float Font::LineGap(float size) const {
    return static_cast<float>(_impl->lineGap) * _impl->Scale(size);
}

int Font::GlyphIndex(char32_t codePoint) const {
    auto it = _impl->glyphs.find(codePoint);
    if (it != _impl->glyphs.end()) return it->second;
    const int glyph = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codePoint));
    _impl->glyphs.emplace(codePoint, glyph);
    return glyph;
}

float Font::Advance(int glyph, float size) const {
    auto it = _impl->advances.find(glyph);
    int advance = 0;
    if (it != _impl->advances.end()) {
        advance = it->second;
    } else {
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&_impl->info, glyph, &advance, &bearing);
        _impl->advances.emplace(glyph, advance);
    }
    return static_cast<float>(advance) * _impl->Scale(size);
}

float Font::Kerning(int left, int right, float size) const {
    if (left <= 0 || right <= 0) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_impl->info, left, right)) * _impl->Scale(size);
}

Font::Bitmap Font::Rasterise(int glyph, float pixelSize) const {
    Bitmap bitmap;
    const float scale = _impl->Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = std::max(0, x1 - x0);
    bitmap.height = std::max(0, y1 - y0);
    bitmap.left = x0;
    bitmap.top = y0;
    // Blank glyphs such as spaces leave with empty coverage.
    if (bitmap.width == 0 || bitmap.height == 0) return bitmap;
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    stbtt_MakeGlyphBitmap(&_impl->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace bw
