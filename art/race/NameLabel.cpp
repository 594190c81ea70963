/*
 * Turns a name into a sprite of light letters with a dark rim. Make measures the text, sizes a
 * texture to fit and leaves it a painter; Paint runs later and fills the pixels. Both walk the
 * name with the same advances and kerning, so a change to the layout in one must be made in the
 * other, or the letters no longer fit the texture.
 */
#include "art/race/NameLabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"

namespace art {
namespace {

constexpr float PixelSize = 48.0f;
// Width of the rim in pixels; it is both the margin left around the text and the reach of the
// search that draws the rim.
constexpr int Rim = 3;

}  // namespace

std::shared_ptr<bw::Sprite> NameLabel::Make(const std::string& name) {
    std::shared_ptr<const bw::Font> font;
    try {
        font = bw::Font::Default();
    } catch (const bw::FontError& error) {
        bw::Log::Error(std::string("Name labels are left empty: ") + error.what());
        // Without a font there is no sprite, so callers must be ready for null.
        return nullptr;
    }
    // The size comes from the letters' advances; the letters themselves are drawn only when
    // the label is first drawn (a race nobody watches draws none).
    float pen = 0.0f;
    // -1 means no letter yet, so the first one gets no kerning.
    int previous = -1;
    for (const char c : name) {
        // The cast keeps a byte above 127 from becoming a negative character code.
        const int glyph = font->GlyphIndex(static_cast<unsigned char>(c));
        if (previous >= 0) pen += font->Kerning(previous, glyph, PixelSize);
        pen += font->Advance(glyph, PixelSize);
        previous = glyph;
    }
    // Room for the rim on both sides and one spare column at each end: a pen of 100.3 gives 101 +
    // 6 + 2 = 109. An empty name still gives 8.
    const int width = static_cast<int>(std::ceil(pen)) + 2 * Rim + 2;
    const int height = static_cast<int>(std::ceil(font->LineHeight(PixelSize))) + 2 * Rim;
    auto texture = std::make_shared<bw::Texture>("Name " + name, width, height);
    // The painter holds its own copy of the name and a share of the font, because it runs after
    // Make has returned.
    texture->SetPainter([font, name](bw::Texture& into) { Paint(*font, name, into); });
    auto sprite = std::make_shared<bw::Sprite>("Name " + name, texture);
    // Makes the label Height units tall, however many pixels the font's line takes.
    sprite->pixelsPerUnit = static_cast<float>(height) / Height;
    return sprite;
}

void NameLabel::Paint(const bw::Font& font, const std::string& name, bw::Texture& texture) {
    // Lay the glyphs out on one line (the names are plain ASCII).
    struct Placed {
        bw::Font::Bitmap bitmap;
        int x;
    };
    std::vector<Placed> glyphs;
    float pen = 0.0f;
    int previous = -1;
    for (const char c : name) {
        const int glyph = font.GlyphIndex(static_cast<unsigned char>(c));
        if (previous >= 0) pen += font.Kerning(previous, glyph, PixelSize);
        bw::Font::Bitmap bitmap = font.Rasterise(glyph, PixelSize);
        // Read bitmap.left here, before the bitmap is moved into the list.
        const int x = static_cast<int>(std::lround(pen)) + bitmap.left;
        glyphs.push_back({std::move(bitmap), x});
        pen += font.Advance(glyph, PixelSize);
        previous = glyph;
    }
    const int ascent = static_cast<int>(std::ceil(font.Ascent(PixelSize)));
    const int width = texture.Width();
    const int height = texture.Height();

    // Where pixel (x, y) of an image `rowWidth` pixels wide is kept.
    const auto pixel = [](int x, int y, int rowWidth) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(rowWidth) + static_cast<std::size_t>(x);
    };
    // Coverage of the letters, then a rim around them.
    std::vector<float> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f);
    for (const Placed& g : glyphs) {
        for (int y = 0; y < g.bitmap.height; ++y) {
            for (int x = 0; x < g.bitmap.width; ++x) {
                // The shift of Rim + 1 matches the left margin that Make added to the width.
                const int px = g.x + x + Rim + 1;
                const int py = ascent + g.bitmap.top + y + Rim;
                // Pixels that fall outside the texture are dropped, which keeps the index below in
                // range.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                float& cell = cover[pixel(px, py, width)];
                // Neighbouring letters can overlap after kerning; the larger coverage wins, so one
                // never rubs out the other.
                cell = std::max(cell, g.bitmap.coverage[pixel(x, y, g.bitmap.width)] / 255.0f);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The rim is the strongest coverage in the 7 by 7 square around the pixel. It reads
            // the finished letters in cover, never the texture, so the rim does not grow from
            // itself.
            float rim = 0.0f;
            for (int dy = -Rim; dy <= Rim; ++dy) {
                for (int dx = -Rim; dx <= Rim; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    rim = std::max(rim, cover[pixel(sx, sy, width)]);
                }
            }
            const float letter = cover[pixel(x, y, width)];
            const float shade = 0.15f + 0.85f * letter;
            // Inside a letter this gives white at alpha 1; beside one, shade 0.15 at alpha 0.85;
            // beyond the rim, alpha 0.
            texture.SetPixel(x, y, {shade, shade, shade, std::max(letter, rim * 0.85f)});
        }
    }
}

}  // namespace art
