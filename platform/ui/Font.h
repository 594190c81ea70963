#pragma once
// A TrueType font read from its file. Metrics come from the file itself, so text lays out
// the same with or without a display; glyph pictures are made on demand (GlyphAtlas).
// Sizes are em sizes in any unit (canvas units for layout, pixels for glyph pictures).

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace bw {

class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Font : public Asset {
  public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* DefaultItalicPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";

    // Throws FontError when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    static std::shared_ptr<Font> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    // DejaVu Sans, with its bold and oblique faces as variants.
    static const std::shared_ptr<Font>& Default();

    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Unique per loaded font (glyph pictures are cached by it).
    std::uint32_t Id() const { return _id; }

    // Per em size: distance above and below the baseline, and the extra gap between lines.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineGap(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size) + LineGap(size); }

    // 0 when the font has no glyph for the code point (its "missing" box is drawn).
    int GlyphIndex(char32_t codePoint) const;
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const;

    // A glyph's picture at a pixel em size: coverage bytes, row-major, top row first, and
    // the offset of its top-left corner from the pen (x right, y down).
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    Bitmap Rasterise(int glyph, float pixelSize) const;

    // The faces drawn for bold and italic text (the font itself when it has none).
    const Font& BoldVariant() const { return _bold ? *_bold : *this; }
    const Font& ItalicVariant() const { return _italic ? *_italic : *this; }
    void SetVariants(std::shared_ptr<Font> bold, std::shared_ptr<Font> italic);

  private:
    struct Impl;
    explicit Font(std::string name);

    std::unique_ptr<Impl> _impl;
    std::uint32_t _id;
    std::shared_ptr<Font> _bold;
    std::shared_ptr<Font> _italic;
};

}  // namespace bw
