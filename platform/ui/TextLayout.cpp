/*
 * Lays out styled text in stages: each character is measured, the measures decide the line breaks,
 * each line gets its extents, and glyphs are then placed on baselines inside the rectangle. The
 * stages share vectors that are indexed in step, one measure per character and one span and one
 * metrics entry per line. With best fit the whole run is repeated at different base sizes and a
 * fitting trial is kept. The y axis points up, so lines move down by subtraction. Placed glyphs
 * keep pointers to their fonts, which must outlive the layout.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace bw {
namespace {

// A line may break after one of these; they are left out of line widths and their glyphs are
// invisible. Line feeds and carriage returns do not count.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000';
}

// Kerning is kept apart from the advance because breaking, measuring and placing a line leave it
// out for the line's first character.
struct Measure {
    const Font* font;
    int glyph;
    float size;
    float advance;
    float kern;
};

// Bold is tested first, so text that is both bold and italic gets the bold face.
const Font& FaceFor(const Font& base, bool bold, bool italic) {
    if (bold) return base.BoldVariant();
    if (italic) return base.ItalicVariant();
    return base;
}

// The glyph, face, size and advance of each character, and its kerning after the one before.
std::vector<Measure> MeasureChars(const RichText& text, const TextSettings& settings, float baseSize) {
    const Font& base = *settings.font;
    const std::size_t n = text.chars.size();
    std::vector<Measure> measures(n);
    for (std::size_t i = 0; i < n; ++i) {
        const RichText::Style& style = text.styles[text.chars[i].style];
        // A style can add bold or italic to the settings but cannot take them away.
        const Font& face = FaceFor(base, settings.bold || style.bold, settings.italic || style.italic);
        // A style with its own size ignores the base size, so best fit does not shrink it.
        const float size = style.size > 0 ? style.size : baseSize;
        const char32_t c = text.chars[i].code;
        Measure& m = measures[i];
        m.font = &face;
        m.size = size;
        m.kern = 0;
        if (c == U'\n' || c == U'\r') {
            // Line ends still take an entry, which keeps measures[k] matching chars[k].
            m.glyph = 0;
            m.advance = 0;
            continue;
        }
        if (c == U'\t') {
            // A tab is a space four times as wide, not a jump to a tab stop.
            m.glyph = face.GlyphIndex(U' ');
            m.advance = face.Advance(m.glyph, size) * 4.0f;
            continue;
        }
        m.glyph = face.GlyphIndex(c);
        m.advance = face.Advance(m.glyph, size);
        if (i > 0) {
            const Measure& prev = measures[i - 1];
            // Kerning pairs only have meaning within one face at one size, so it stays 0 where the
            // style changes either.
            if (prev.font == m.font && prev.size == m.size) m.kern = face.Kerning(prev.glyph, m.glyph, size);
        }
    }
    return measures;
}

// A line: the [begin, end) range of its characters, without the line feed.
struct LineSpan {
    std::size_t begin;
    std::size_t end;
};

// Breaks the text into lines at line feeds and, when wrapping, at the last space that fits
// (anywhere in a word longer than the line, which sets `brokeWords`).
std::vector<LineSpan> BreakLines(const RichText& text, const std::vector<Measure>& measures,
                                 const TextSettings& settings, bool& brokeWords) {
    const std::size_t n = text.chars.size();
    std::vector<LineSpan> spans;
    const float width = settings.rect.width;
    std::size_t start = 0;
    // The largest index value stands for "no space on this line yet".
    std::size_t lastSpace = static_cast<std::size_t>(-1);
    float x = 0;
    std::size_t i = 0;
    while (i < n) {
        const char32_t c = text.chars[i].code;
        if (c == U'\n') {
            spans.push_back({start, i});
            start = i + 1;
            lastSpace = static_cast<std::size_t>(-1);
            x = 0;
            ++i;
            continue;
        }
        const float w = measures[i].advance + (i > start ? measures[i].kern : 0.0f);
        // With width 50 and advances of 10, "abcd efg" reaches 50 after the space; "e" would make
        // 60, so the line ends after the space as [0, 5). Spaces themselves may hang over the
        // edge. Requiring i > start gives each line at least one character, so the loop advances
        // even in a rectangle narrower than a glyph.
        if (settings.wrap && i > start && !IsSpace(c) && x + w > width + 1e-3f) {
            if (lastSpace != static_cast<std::size_t>(-1) && lastSpace >= start) {
                spans.push_back({start, lastSpace + 1});
                start = lastSpace + 1;
            } else {
                // No space to go back to: the character that overflows starts the next line.
                spans.push_back({start, i});
                start = i;
                brokeWords = true;
            }
            lastSpace = static_cast<std::size_t>(-1);
            x = 0;
            // Characters after the break are measured again from the new line's start, where the
            // first one loses its kerning.
            i = start;
            continue;
        }
        x += w;
        if (IsSpace(c)) lastSpace = i;
        ++i;
    }
    // The last line is added even when empty, so empty text gives one line and a closing line feed
    // gives an extra one.
    spans.push_back({start, n});
    return spans;
}

struct LineMetrics {
    float ascent;
    float descent;
    float gap;
    float width;
    float height;
};

// Each line's extent above and below its baseline, its width without trailing spaces and its
// height with the line spacing. An empty line takes the base font's.
std::vector<LineMetrics> MeasureLines(const RichText& text, const std::vector<Measure>& measures,
                                      const std::vector<LineSpan>& spans, const TextSettings& settings,
                                      float baseSize) {
    const Font& base = *settings.font;
    std::vector<LineMetrics> metrics;
    metrics.reserve(spans.size());
    for (const LineSpan& s : spans) {
        LineMetrics m{0, 0, 0, 0, 0};
        float pen = 0;
        float trimmed = 0;
        bool any = false;
        for (std::size_t k = s.begin; k < s.end; ++k) {
            const Measure& ms = measures[k];
            if (text.chars[k].code == U'\r') continue;
            pen += ms.advance + (k > s.begin ? ms.kern : 0.0f);
            // Only a character that is not a space moves the trimmed width up to the pen: "ab" and
            // two spaces, 10 each, end with pen 40 and width 20.
            if (!IsSpace(text.chars[k].code)) trimmed = pen;
            m.ascent = std::max(m.ascent, ms.font->Ascent(ms.size));
            m.descent = std::max(m.descent, ms.font->Descent(ms.size));
            m.gap = std::max(m.gap, ms.font->LineGap(ms.size));
            any = true;
        }
        // A line holding nothing but a carriage return also counts as empty.
        if (!any) {
            m.ascent = base.Ascent(baseSize);
            m.descent = base.Descent(baseSize);
            m.gap = base.LineGap(baseSize);
        }
        m.width = trimmed;
        const float natural = m.ascent + m.descent + m.gap;
        m.height = natural * settings.lineSpacing;
        metrics.push_back(m);
    }
    return metrics;
}

// The unwrapped width: the longest run between line feeds, without trailing spaces.
float UnwrappedWidth(const RichText& text, const std::vector<Measure>& measures) {
    float pen = 0;
    float trimmed = 0;
    float longest = 0;
    for (std::size_t k = 0; k < text.chars.size(); ++k) {
        const char32_t c = text.chars[k].code;
        if (c == U'\n') {
            longest = std::max(longest, trimmed);
            pen = trimmed = 0;
            continue;
        }
        pen += measures[k].advance + measures[k].kern;
        if (!IsSpace(c)) trimmed = pen;
    }
    return std::max(longest, trimmed);
}

// How many lines from the top are shown: those that fit in the rectangle when truncating.
std::size_t ShownLineCount(const std::vector<LineMetrics>& metrics, const TextSettings& settings) {
    if (!settings.truncate) return metrics.size();
    float used = 0;
    std::size_t shown = 0;
    for (const LineMetrics& m : metrics) {
        // With height 100 and lines of 30, three lines use 90 and the fourth would need 120, so 3
        // are shown. A first line that is too tall leaves none. The small tolerance absorbs
        // rounding in the sum.
        if (used + m.height > settings.rect.height + 0.01f) break;
        used += m.height;
        ++shown;
    }
    return shown;
}

}  // namespace

TextLayout TextLayout::Build(const RichText& text, const TextSettings& settings) {
    // Without a font the result is an empty layout, for which Fits() is true.
    if (!settings.font) return {};
    if (!settings.bestFit) return Run(text, settings, settings.fontSize);
    // The limits may come in either order, and sizes below 1 are not tried.
    int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
    int hi = std::max(lo, std::max(settings.minSize, settings.maxSize));
    const int smallest = lo;
    int best = -1;
    TextLayout bestLayout;
    while (lo <= hi) {
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 10
        // to 40 it tries 25; if that fits, 33; if that fails, 29.
        const int mid = lo + (hi - lo) / 2;
        TextLayout trial = Run(text, settings, static_cast<float>(mid));
        // A size that splits a word is refused even if the lines fit, so a smaller size that keeps
        // words whole is preferred.
        if (trial._fits && !trial._brokeWords) {
            best = mid;
            bestLayout = std::move(trial);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // No size passed, so the text is laid out at the smallest one, even if it overflows or splits
    // words.
    if (best < 0) return Run(text, settings, static_cast<float>(smallest));
    return bestLayout;
}

// One complete layout at a given base size. It starts from a fresh object, so trials share
// nothing.
TextLayout TextLayout::Run(const RichText& text, const TextSettings& settings, float baseSize) {
    TextLayout layout;
    layout._fontSize = baseSize;
    const std::size_t n = text.chars.size();
    const std::vector<Measure> measures = MeasureChars(text, settings, baseSize);
    const std::vector<LineSpan> spans = BreakLines(text, measures, settings, layout._brokeWords);
    const std::vector<LineMetrics> metrics = MeasureLines(text, measures, spans, settings, baseSize);
    layout._preferredWidth = UnwrappedWidth(text, measures);

    float total = 0;
    float maxWidth = 0;
    for (const LineMetrics& m : metrics) {
        // Hidden lines count here too, so the preferred height tells how much room the whole text
        // needs.
        total += m.height;
        maxWidth = std::max(maxWidth, m.width);
    }
    layout._preferredHeight = total;

    const std::size_t shown = ShownLineCount(metrics, settings);
    float shownHeight = 0;
    float shownWidth = 0;
    for (std::size_t k = 0; k < shown; ++k) {
        shownHeight += metrics[k].height;
        shownWidth = std::max(shownWidth, metrics[k].width);
    }
    // The height is tested apart from the line count because without truncation all lines are
    // shown, however tall they are. Width matters only without wrapping.
    layout._fits = shown == metrics.size() && total <= settings.rect.height + 0.01f &&
                   (settings.wrap || maxWidth <= settings.rect.width + 0.01f);
    layout._textSize = {shownWidth, shownHeight};

    // Placement: the lines stacked from the top of the aligned block, each aligned across.
    const int a = static_cast<int>(settings.alignment);
    const int column = a % 3;
    const int row = a / 3;
    const Rectangle& r = settings.rect;
    float top = r.YMax();
    // Only shown lines make up the aligned block. In a rectangle from y 0 to 100, a block of 60
    // starts at 80 when centred and at 60 when it sits at the bottom.
    if (row == 1) top = r.Center().y + shownHeight * 0.5f;
    if (row == 2) top = r.y + shownHeight;

    layout._lines.reserve(shown);
    layout._glyphs.reserve(n);
    float slotTop = top;
    // Lines that are not shown are placed as well, with invisible glyphs, so the glyph list still
    // covers their text.
    for (std::size_t li = 0; li < spans.size(); ++li) {
        const LineMetrics& m = metrics[li];
        Line line;
        line.ascent = m.ascent;
        line.descent = m.descent;
        line.width = m.width;
        const float natural = m.ascent + m.descent + m.gap;
        // Extra spacing and the line gap are split evenly above and below. With ascent 30, descent
        // 10, gap 4 and spacing 1.5, natural is 44 and the height 66, so the baseline lies 11 + 2
        // + 30 = 43 below the slot's top.
        line.baseline = slotTop - (m.height - natural) * 0.5f - m.gap * 0.5f - m.ascent;
        line.x = column == 0 ? r.x : column == 1 ? r.Center().x - m.width * 0.5f : r.XMax() - m.width;
        slotTop -= m.height;
        const bool visibleLine = li < shown;
        float pen = line.x;
        for (std::size_t k = spans[li].begin; k < spans[li].end; ++k) {
            const char32_t c = text.chars[k].code;
            if (c == U'\r') continue;
            const Measure& ms = measures[k];
            if (k > spans[li].begin) pen += ms.kern;
            Glyph g;
            g.font = ms.font;
            g.glyph = ms.glyph;
            g.code = c;
            g.size = ms.size;
            g.pen = {pen, line.baseline};
            g.advance = ms.advance;
            g.style = text.chars[k].style;
            g.line = static_cast<int>(li);
            g.visible = visibleLine && !IsSpace(c);
            layout._glyphs.push_back(g);
            pen += ms.advance;
        }
        // Shown lines come first, so a glyph's line number indexes _lines directly as long as it
        // is below its size.
        if (visibleLine) layout._lines.push_back(line);
    }
    return layout;
}

// The text must be the one the layout was built from, since glyphs refer to its styles by index.
// Spaces inside a link also count, and on an edge shared by two links the earlier glyph wins.
int TextLayout::LinkAt(const RichText& text, Vec2 p) const {
    for (const Glyph& g : _glyphs) {
        // Glyphs of hidden lines have no entry in _lines and cannot be hit.
        if (g.line >= static_cast<int>(_lines.size())) continue;
        const int link = text.styles[g.style].link;
        if (link < 0) continue;
        const Line& line = _lines[g.line];
        if (p.x >= g.pen.x && p.x <= g.pen.x + g.advance && p.y >= line.baseline - line.descent &&
            p.y <= line.baseline + line.ascent) {
            return link;
        }
    }
    return -1;
}

}  // namespace bw
