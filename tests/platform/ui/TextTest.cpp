// Text: metrics from the font file, line breaking, alignment, best fit, markup and links.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Checks text from the font's metrics up to laid-out lines, parsed markup and links under a point.
// MakeText puts a Text in the middle of the scene, and the tests read the result through Layout,
// which reflects fields changed since the last call without a frame in between. Layout coordinates
// are relative to the pivot at the rectangle's centre, with y growing upwards. Markup is also
// tested directly through RichText::Parse, whose characters point to styles by index, and those
// styles to links. The font loading test needs no scene.
class TextTest : public UiTestScene {
  protected:
    Text& MakeText(const std::string& content, Vec2 size, float fontSize = 40) {
        UiRect& rect = Element("Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        Text& text = rect.Owner().AddComponent<Text>();
        text.text = content;
        text.fontSize = fontSize;
        return text;
    }
    static std::string Visible(const Text& text) {
        std::string out;
        for (const auto& g : text.Layout().Glyphs()) {
            // Spaces are not counted as visible, so expected strings are written without them. The
            // limit of 128 keeps the cast to char within ASCII.
            if (g.visible && g.code < 128) out += static_cast<char>(g.code);
        }
        return out;
    }
};

TEST_F(TextTest, MetricsComeFromTheFontAndAreStable) {
    Text& a = MakeText("Diamonds 150", {2000, 100});
    Text& b = MakeText("Diamonds 150", {500, 300});
    // Overflow keeps both strings on one line; otherwise the narrower rectangle could wrap its
    // text and the widths would not be comparable.
    a.horizontalOverflow = b.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    const float width = a.Layout().TextSize().x;
    EXPECT_GT(width, 100.0f);
    EXPECT_EQ(b.Layout().TextSize().x, width) << "the same string, the same width";
    EXPECT_EQ(a.PreferredWidth(), width);
    a.fontSize = 80;
    EXPECT_NEAR(a.Layout().TextSize().x, 2 * width, 1e-3f) << "widths scale with the size";
    // DejaVu Sans: an em is 2048 units, ascent 1901, descent 483.
    const Font& font = *Font::Default();
    // At a size equal to the em, one unit of the result is one font unit, so the font's own
    // numbers can be compared directly.
    EXPECT_NEAR(font.Ascent(2048), 1901, 1);
    EXPECT_NEAR(font.Descent(2048), 483, 1);
    EXPECT_GT(font.BoldVariant().Advance(font.BoldVariant().GlyphIndex(U'W'), 40),
              font.Advance(font.GlyphIndex(U'W'), 40))
        << "bold is the bold face";
}

TEST(FontTest, BytesThatAreNoFontAreRefusedNamingTheirFile) {
    // An empty buffer and one too short and wrong to be a font: both must end in a FontError that
    // names the path passed in.
    const std::vector<std::vector<std::uint8_t>> cases{{},
                                                       {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}};
    for (const std::vector<std::uint8_t>& bytes : cases) {
        try {
            Font::FromBytes("assets/fonts/Broken.ttf", bytes);
            ADD_FAILURE() << bytes.size() << " bytes were taken for a font";
        } catch (const FontError& error) {
            EXPECT_NE(std::string(error.what()).find("assets/fonts/Broken.ttf"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(TextTest, LongTextWrapsAtSpacesWithinItsWidth) {
    Text& text = MakeText("Open the chest to win a new skin", {300, 1000});
    const auto& lines = text.Layout().Lines();
    // Guards the loops below, which would prove nothing about wrapping if the text stayed on one
    // line.
    ASSERT_GT(lines.size(), 1u);
    for (const auto& line : lines)
        EXPECT_LE(line.width, 300.0f + 1e-3f);
    // Words stay whole: every break is at a space.
    const auto& glyphs = text.Layout().Glyphs();
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i].line != glyphs[i - 1].line) {
            // The space at a break stays as the last glyph of the upper line, so the glyph before
            // each line change must be a space.
            EXPECT_EQ(glyphs[i - 1].code, U' ');
        }
    }
    EXPECT_EQ(Visible(text), "Openthechesttowinanewskin");

    // A word longer than a line breaks inside it; line feeds always break.
    Text& narrow = MakeText("Supercalifragilistic", {120, 1000});
    EXPECT_GT(narrow.Layout().Lines().size(), 1u);
    Text& lines3 = MakeText("a\nb\n\nc", {500, 1000});
    // Two line feeds in a row leave an empty line that still counts: a, b, nothing, c.
    EXPECT_EQ(lines3.Layout().Lines().size(), 4u);
    EXPECT_EQ(Visible(lines3), "abc");
}

TEST_F(TextTest, TruncationDropsLinesBelowTheRectangle) {
    const Font& font = *Font::Default();
    const float line = font.LineHeight(40);
    // Room for two and a half lines: the third would be cut, so it is dropped whole together with
    // the fourth.
    Text& text = MakeText("one\ntwo\nthree\nfour", {500, line * 2.5f});
    EXPECT_EQ(text.Layout().Lines().size(), 2u);
    EXPECT_FALSE(text.Layout().Fits());
    text.verticalOverflow = Text::VerticalOverflow::Overflow;
    EXPECT_EQ(text.Layout().Lines().size(), 4u);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    Text& text = MakeText("Level 12", {600, 200});
    text.alignment = TextAnchor::MiddleCenter;
    const auto& line = text.Layout().Lines().at(0);
    EXPECT_NEAR(line.x + line.width / 2, 0, 1e-3f) << "centred on the pivot";
    // A line reaches from baseline + ascent down to baseline - descent; this is the midpoint of
    // the two.
    EXPECT_NEAR(line.baseline + (line.ascent - line.descent) / 2, 0, 1e-3f);
    text.alignment = TextAnchor::LowerRight;
    // The line is fetched again because the alignment has changed; the earlier reference is not
    // used after this.
    const auto& right = text.Layout().Lines().at(0);
    // The rectangle is 600 by 200 about its pivot, so its right edge is at 300 and its lower edge
    // at -100.
    EXPECT_NEAR(right.x + right.width, 300, 1e-3f);
    EXPECT_NEAR(right.baseline - right.descent, -100, 1e-3f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text& text = MakeText("Congratulations", {300, 100}, 80);
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 10;
    text.resizeTextMaxSize = 80;
    // With wrapping off, the whole word has to fit on one line, so the width decides the size.
    text.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    const TextLayout& layout = text.Layout();
    const float size = layout.FontSize();
    EXPECT_LT(size, 80);
    EXPECT_LE(layout.TextSize().x, 300.0f);
    // The size was copied out before this change. Setting it one higher by hand, with best fit
    // off, shows that the search did not stop early.
    text.fontSize = size + 1;
    text.resizeTextForBestFit = false;
    EXPECT_GT(text.Layout().TextSize().x, 300.0f) << "one size up no longer fits";
}

TEST_F(TextTest, MarkupIsParsedIntoStylesAndLinks) {
    const RichText parsed = RichText::Parse(
        "Read the <link=\"privacy\"><color=#3366FF>policy</color></link> <b>now</b> <size=20>s</size> "
        "<u>x</u>",
        true);
    std::u32string plain;
    for (const auto& c : parsed.chars)
        plain += c.code;
    EXPECT_EQ(plain, U"Read the policy now s <u>x</u>") << "unknown tags stay as written";
    ASSERT_EQ(parsed.links.size(), 1u);
    EXPECT_EQ(parsed.links[0], "privacy");
    // Indices count the characters left after parsing: 9 is the p of policy, 8 the space before
    // it, 16 the n of now and 20 the s.
    const auto style = [&](std::size_t i) { return parsed.styles[parsed.chars[i].style]; };
    EXPECT_EQ(style(9).link, 0);
    EXPECT_TRUE(style(9).hasColor);
    EXPECT_EQ(style(9).color, Color::Hex(0x3366FF));
    // -1 marks a character outside any link; other values index `links`.
    EXPECT_EQ(style(8).link, -1);
    EXPECT_TRUE(style(16).bold);
    EXPECT_EQ(style(20).size, 20);

    Color c;
    EXPECT_TRUE(RichText::ParseColor("red", c));
    EXPECT_EQ(c, Color(1, 0, 0, 1));
    EXPECT_TRUE(RichText::ParseColor("#FF000080", c));
    // The last pair of digits is alpha: 0x80 is 128 of 255, about 0.5.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("nocolour", c));

    const RichText off = RichText::Parse("<b>x</b>", false);
    // Three characters for the opening tag, one for the x and four for the closing tag.
    EXPECT_EQ(off.chars.size(), 8u) << "markup switched off shows the tags";
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // The invalid byte becomes one replacement character and decoding goes on with the next byte.
    EXPECT_EQ(RichText::DecodeUtf8("a\xFF"
                                   "b\xC3\xA9"),
              U"a\uFFFDb\u00E9");
    // The first two bytes of a three-byte sequence give one replacement character each.
    EXPECT_EQ(RichText::DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD") << "cut short";
}

TEST_F(TextTest, LinksAreFoundAtScreenPoints) {
    Text& text = MakeText("By playing you accept our <link=\"privacy\">privacy policy</link>.", {2000, 100});
    text.alignment = TextAnchor::MiddleLeft;
    Frame();
    // Find where the link's letters are, then ask at their middle.
    const TextLayout& layout = text.Layout();
    const auto& glyphs = layout.Glyphs();
    const auto first = std::find_if(glyphs.begin(), glyphs.end(),
                                    [&](const auto& g) { return text.Parsed().styles[g.style].link == 0; });
    ASSERT_NE(first, glyphs.end());
    const Vec3 origin = text.Node().Position();
    // Pen positions are relative to the pivot, so the node's position is added. Half the advance
    // and 10 above the baseline hit the body of the letter.
    const Vec2 onLink{origin.x + first->pen.x + first->advance * 0.5f, origin.y + first->pen.y + 10};
    EXPECT_EQ(text.LinkAt(onLink), std::optional<std::string>("privacy"));
    // The rectangle is 2000 wide and left-aligned, so its text starts 1000 left of the pivot; 990
    // is just inside the first word.
    EXPECT_EQ(text.LinkAt({origin.x - 990, onLink.y}), std::nullopt) << "on plain words";
    EXPECT_EQ(text.LinkAt({onLink.x, onLink.y + 300}), std::nullopt) << "above the line";
}

}  // namespace
}  // namespace bw::test
