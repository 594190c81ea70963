#pragma once
// Lays out styled text in a rectangle: line breaks (words wrap at spaces, words longer than
// a line break anywhere), alignment, line spacing, truncation and the best-fit size search.
// Everything is measured from the font files, in the units of the rectangle.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace bw {

class Font;

struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 40;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Lines longer than the rectangle break (otherwise they run out of it).
    bool wrap = true;
    // Lines below the rectangle are dropped (otherwise they run out of it).
    bool truncate = true;
    float lineSpacing = 1.0f;
    // The largest whole size from minSize to maxSize at which the text fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Rectangle rect;
};

class TextLayout {
  public:
    struct Glyph {
        const Font* font = nullptr;
        int glyph = 0;
        char32_t code = 0;
        float size = 0;
        // The pen on the baseline, where the glyph starts.
        Vec2 pen{0, 0};
        float advance = 0;
        std::uint16_t style = 0;
        int line = 0;
        bool visible = true;
    };
    struct Line {
        float baseline = 0;
        float ascent = 0;
        float descent = 0;
        float x = 0;
        float width = 0;
    };

    static TextLayout Build(const RichText& text, const TextSettings& settings);

    // The size of the lines that are shown, and their bounds.
    Vec2 TextSize() const { return _textSize; }
    // Unwrapped width of the longest line, and the height of all lines as wrapped.
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    // The size used (differs from the setting with best fit).
    float FontSize() const { return _fontSize; }
    // Whether all lines were shown and none ran out of the rectangle sideways.
    bool Fits() const { return _fits; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }
    // The link index under a point of the rectangle's space, or -1.
    int LinkAt(const RichText& text, Vec2 point) const;

  private:
    static TextLayout Run(const RichText& text, const TextSettings& settings, float size);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _textSize{0, 0};
    float _preferredWidth = 0;
    float _preferredHeight = 0;
    float _fontSize = 0;
    bool _fits = true;
    bool _brokeWords = false;
};

}  // namespace bw
