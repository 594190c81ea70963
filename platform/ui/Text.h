#pragma once
// Text on the UI: UTF-8 with optional markup (bold, italic, colour, size, links), laid out
// in its rectangle from the font's own metrics, so sizes and line breaks are the same with
// or without a display. Links can be hit-tested at screen points.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace bw {

class Text : public Graphic {
    BW_COMPONENT(Text)
  public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalOverflow { Wrap = 0, Overflow = 1 };
    enum class VerticalOverflow { Truncate = 0, Overflow = 1 };

    std::string text;
    // DejaVu Sans when unset.
    std::shared_ptr<Font> font;
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    // The layout for the current text and rectangle (made again only when they change).
    const TextLayout& Layout() const;
    const RichText& Parsed() const;
    // The id of the link under a screen point; nothing when no link is there.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    float PreferredWidth() const { return Layout().PreferredWidth(); }
    float PreferredHeight() const { return Layout().PreferredHeight(); }

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    void Fields(FieldVisitor& v) override;

  private:
    const Font* ActiveFont() const;

    struct Key {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
        VerticalOverflow vertical = VerticalOverflow::Truncate;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        float lineSpacing = 0;
        bool richText = true;
        Rectangle rect;
        bool operator==(const Key&) const = default;
    };
    mutable Key _key;
    mutable bool _hasLayout = false;
    mutable RichText _parsed;
    mutable TextLayout _layout;
};

}  // namespace bw
