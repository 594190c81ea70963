// Text from outside made safe for a terminal and a one-line log.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/PrintableText.h"

namespace {

// Runs a table of raw strings through bw::PrintableText and compares each result with the expected
// text: ordinary letters and symbols pass unchanged, while control characters, malformed UTF-8
// bytes and the backslash come out as visible escapes.
TEST(PrintableTextTest, ControlCharactersBecomeVisibleEscapesAndLettersStay) {
    struct Case {
        // A std::string, so that the nul case can carry its zero byte by stating the length 8.
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"MissionsForDayContainer", "MissionsForDayContainer"},
        {"Уровень ✓ 🙂", "Уровень ✓ 🙂"},
        {"two\nlines", "two\\nlines"},
        {"tab\tand\rreturn", "tab\\tand\\rreturn"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "2J",
         "c1 \\u009b2J"},
        {"cut \xe2\x9c", "cut \\xe2\\x9c"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"back\\slash", "back\\\\slash"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bw::PrintableText(c.text), c.printed);
    }
}

}  // namespace
