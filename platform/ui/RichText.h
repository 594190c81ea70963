#pragma once
// Text with markup, split into characters and the styles they are drawn in. Understood tags:
// <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N> and
// <link="id"> (or <link=id>), each closed by its </tag>. Anything else between angle
// brackets is shown as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bw {

class RichText {
  public:
    struct Style {
        bool bold = false;
        bool italic = false;
        bool hasColor = false;
        Color color;
        // 0: the text's own size.
        float size = 0;
        // Index into `links`, or -1.
        int link = -1;
        friend bool operator==(const Style&, const Style&) = default;
    };
    struct Char {
        char32_t code;
        std::uint16_t style;
    };

    // Plain text when `markup` is false. Invalid UTF-8 shows as U+FFFD.
    static RichText Parse(std::string_view text, bool markup);
    static std::u32string DecodeUtf8(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...); false if neither.
    static bool ParseColor(std::string_view value, Color& color);

    std::vector<Char> chars;
    std::vector<Style> styles;
    std::vector<std::string> links;

  private:
    std::uint16_t StyleIndex(const Style& style);
};

}  // namespace bw
