/*
 * Turns UTF-8 text with inline tags into a list of characters that each carry an index into a
 * table of styles. Parse decodes the text first and then walks its code points. Tags change the
 * counters and stacks of what is open, and the resulting style is looked up or added through
 * StyleIndex. Whatever is not a recognised tag stays in the text as ordinary characters.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/core/FloatChars.h"

namespace bw {
namespace {

// Picks one to four bytes by the size of the code point: U+20AC becomes E2 82 AC. Parse uses it to
// turn a decoded tag back into bytes for comparing names and reading values.
std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte characters pass
// through intact.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Strips one matching pair of quotes. The size check keeps a lone quote from counting as both
// ends. The result is a view into the argument's storage and must not outlive it.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The lead byte gives the number of continuation bytes and the top bits of the code point; each
// continuation byte adds six more. Bad input never stops the decoding, it yields U+FFFD.
std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The last byte of the sequence is at i + extra, so a sequence cut off by the end of the
        // text is invalid.
        bool valid = i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // Smallest code point for each count of continuation bytes. Longer encodings than needed
        // are refused: C0 80 decodes to 0, below 0x80.
        static constexpr std::array<char32_t, 4> minimum{0, 0x80, 0x800, 0x10000};
        if (!valid || c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += U'\uFFFD';
            // Skips just one byte, so a good character after a broken lead byte survives: C3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Accepts # with six or eight hex digits, or a colour name in either case. `color` is written only
// on success.
bool RichText::ParseColor(std::string_view value, Color& color) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha stays 1 when six digits are given: #FF8000 gives 1, 128 / 255 (about 0.5), 0 and
        // 1.
        std::array<float, 4> channels{1, 1, 1, 1};
        for (std::size_t k = 0; k < hex.size() / 2; ++k) {
            const int hi = HexDigit(hex[2 * k]);
            const int lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    static const std::array<std::pair<std::string_view, unsigned>, 23> names{{
        {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
        {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
    }};
    const std::string name = Lower(value);
    for (const auto& [n, hex] : names) {
        if (n == name) {
            color = Color::Hex(hex);
            return true;
        }
    }
    return false;
}

// Returns the index of an equal style or appends a new one, so text that goes back to an earlier
// look shares its entry. The search is linear, but Parse runs it once per accepted tag, not per
// character.
std::uint16_t RichText::StyleIndex(const Style& style) {
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (styles[i] == style) return static_cast<std::uint16_t>(i);
    }
    styles.push_back(style);
    return static_cast<std::uint16_t>(styles.size() - 1);
}

RichText RichText::Parse(std::string_view text, bool markup) {
    RichText result;
    const std::u32string codes = DecodeUtf8(text);
    result.chars.reserve(codes.size());
    // Index 0 must exist before any character is added: plain text and everything ahead of the
    // first tag refer to it.
    result.styles.push_back(Style{});
    if (!markup) {
        for (char32_t c : codes)
            result.chars.push_back({c, 0});
        return result;
    }

    // Counters rather than flags, so nested bold tags end only with the last closing one.
    int bold = 0;
    int italic = 0;
    // The last entry of each stack applies, so closing an inner tag brings back the outer value:
    // after red, blue and one /color, text is red again. Each kind has its own stack, so tags of
    // different kinds may overlap.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    Style current;
    std::uint16_t currentIndex = 0;
    // Rebuilds the whole style from what is open; it has to run after a tag changes the state and
    // before the next character is stored.
    auto restyle = [&] {
        current.bold = bold > 0;
        current.italic = italic > 0;
        current.hasColor = !colors.empty();
        current.color = colors.empty() ? Color{} : colors.back();
        current.size = sizes.empty() ? 0.0f : sizes.back();
        current.link = links.empty() ? -1 : links.back();
        currentIndex = result.StyleIndex(current);
    };

    std::size_t i = 0;
    while (i < codes.size()) {
        const char32_t c = codes[i];
        if (c == U'<') {
            const std::size_t close = codes.find(U'>', i + 1);
            // Without a closing bracket the '<' is ordinary text.
            if (close != std::u32string::npos) {
                const std::string tag = ToUtf8(std::u32string_view(codes).substr(i + 1, close - i - 1));
                const std::size_t eq = tag.find('=');
                const std::string name = Lower(tag.substr(0, eq));
                const std::string_view value =
                    eq == std::string::npos ? std::string_view{} : std::string_view(tag).substr(eq + 1);
                bool known = true;
                if (name == "b" && eq == std::string::npos) {
                    ++bold;
                } else if (name == "/b") {
                    // A stray closing tag changes nothing but still counts as known, so it is not
                    // shown.
                    if (bold > 0) --bold;
                } else if (name == "i" && eq == std::string::npos) {
                    ++italic;
                } else if (name == "/i") {
                    if (italic > 0) --italic;
                } else if (name == "color" && eq != std::string::npos) {
                    Color parsed;
                    known = ParseColor(value, parsed);
                    if (known) colors.push_back(parsed);
                } else if (name == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else if (name == "size" && eq != std::string::npos) {
                    float size = 0;
                    const std::string_view v = Unquote(value);
                    const auto parsed = FloatFromChars(v.data(), v.data() + v.size(), size);
                    // The whole value must be a number above 0, so "12px" leaves the tag visible
                    // as text. Refusing 0 keeps it free to mean that no size is set.
                    known = parsed.ec == std::errc{} && parsed.ptr == v.data() + v.size() && size > 0;
                    if (known) sizes.push_back(size);
                } else if (name == "/size") {
                    if (!sizes.empty()) sizes.pop_back();
                } else if (name == "link" && eq != std::string::npos) {
                    // Targets are only ever appended, so the index held by a style stays valid
                    // after its link closes.
                    result.links.emplace_back(Unquote(value));
                    links.push_back(static_cast<int>(result.links.size() - 1));
                } else if (name == "/link") {
                    if (!links.empty()) links.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    restyle();
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is stored and the scan goes on right behind it, so a tag
        // inside is still found: "<x<b>" shows "<x" and turns bold on.
        result.chars.push_back({c, currentIndex});
        ++i;
    }
    return result;
}

}  // namespace bw
