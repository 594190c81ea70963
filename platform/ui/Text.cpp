/*
 * Lays text out on demand and turns the glyphs into textured quads. Layout() compares the current
 * fields, font and rectangle with the key of the last build and redoes only what changed. Link
 * numbers and glyph styles are indices into _parsed, so Parsed(), LinkAt and PopulateMesh call
 * Layout() before they touch it. PopulateMesh then fetches each glyph's picture from the shared
 * atlas.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiRect.h"

namespace bw {

const Font* Text::ActiveFont() const {
    if (font) return font.get();
    // Shared by all texts, so a missing default font is logged once, though each call tries to get
    // it again.
    static bool reported = false;
    try {
        return Font::Default().get();
    } catch (const FontError& error) {
        if (!reported) Log::Error(error.what());
        reported = true;
        return nullptr;
    }
}

const TextLayout& Text::Layout() const {
    const UiRect* rect = GetRect();
    Key key;
    key.font = ActiveFont();
    key.fontSize = fontSize;
    key.fontStyle = fontStyle;
    key.alignment = alignment;
    key.horizontal = horizontalOverflow;
    key.vertical = verticalOverflow;
    key.bestFit = resizeTextForBestFit;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.lineSpacing = lineSpacing;
    key.richText = supportRichText;
    key.rect = rect ? rect->Rect() : Rectangle{};
    // Compared without copying the text first: most frames nothing changed.
    const bool sameText = _hasLayout && _key.text == text;
    // Evens out the text so that == decides on the other fields alone; sameText has already judged
    // the text.
    key.text = _key.text;
    if (sameText && key == _key) return _layout;

    key.text = text;
    // A new size or rectangle needs only a new layout. On the first call sameText is false, so the
    // markup is always parsed before it is used.
    if (!sameText || key.richText != _key.richText) _parsed = RichText::Parse(text, supportRichText);
    _key = std::move(key);
    _hasLayout = true;
    TextSettings settings;
    settings.font = _key.font;
    settings.fontSize = fontSize;
    settings.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    settings.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    settings.alignment = alignment;
    settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    settings.truncate = verticalOverflow == VerticalOverflow::Truncate;
    settings.lineSpacing = lineSpacing;
    settings.bestFit = resizeTextForBestFit;
    settings.minSize = resizeTextMinSize;
    settings.maxSize = resizeTextMaxSize;
    settings.rect = _key.rect;
    _layout = TextLayout::Build(_parsed, settings);
    return _layout;
}

const RichText& Text::Parsed() const {
    // Called for its side effect of bringing _parsed up to date.
    Layout();
    return _parsed;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const UiRect* rect = GetRect();
    if (!rect) return std::nullopt;
    Vec2 local;
    if (!rect->ScreenPointToLocal(screenPoint, local)) return std::nullopt;
    const TextLayout& layout = Layout();
    const int link = layout.LinkAt(_parsed, local);
    if (link < 0) return std::nullopt;
    return _parsed.links[static_cast<std::size_t>(link)];
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    const TextLayout& layout = Layout();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float pixelScale = context.scaleFactor > 0 ? context.scaleFactor : 1.0f;
    // A full atlas starts over while we ask for glyphs; then the whole text asks again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A changed generation at the end means that quads added earlier may point at replaced
        // pictures, so the second pass clears the mesh and starts again. There is no third pass.
        const std::uint64_t generation = atlas.Generation();
        mesh.Clear();
        for (const TextLayout::Glyph& g : layout.Glyphs()) {
            if (!g.visible || !g.font) continue;
            // Asks for the glyph at its size on the device: size 40 at scale 1.5 gives 60 pixels.
            const int pixels = std::max(1, static_cast<int>(std::lround(g.size * pixelScale)));
            const GlyphAtlas::Glyph picture = atlas.Get(*g.font, g.glyph, pixels);
            if (picture.width == 0 || !picture.page) continue;
            // Brings picture pixels back to layout units: 40 / 60, so a picture 30 pixels wide
            // covers 20 units.
            const float k = g.size / static_cast<float>(picture.pixelSize);
            // The picture's top counts downwards from the pen while y points up, so top plus
            // height leads to the quad's lower edge.
            const Rectangle quad{g.pen.x + static_cast<float>(picture.left) * k,
                                 g.pen.y - static_cast<float>(picture.top + picture.height) * k,
                                 static_cast<float>(picture.width) * k,
                                 static_cast<float>(picture.height) * k};
            const RichText::Style& style = _parsed.styles[g.style];
            Color c = color;
            // Markup replaces the colour but its alpha is multiplied by the component's, so
            // coloured parts fade with the rest: 0.5 in both gives 0.25.
            if (style.hasColor)
                c = Color{style.color.r, style.color.g, style.color.b, style.color.a * color.a};
            mesh.SetTexture(picture.page);
            mesh.AddQuad(quad, picture.uv, c);
        }
        if (atlas.Generation() == generation) return;
    }
}

// Values written through the visitor need no extra call to refresh the text, as Layout() compares
// these fields on its next use.
void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("fontStyle", fontStyle);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("resizeTextForBestFit", resizeTextForBestFit);
    v("resizeTextMinSize", resizeTextMinSize);
    v("resizeTextMaxSize", resizeTextMaxSize);
    v("lineSpacing", lineSpacing);
    v("supportRichText", supportRichText);
}

}  // namespace bw
