// Floats read from text in the C locale, the same with the standard library's reading and with
// the portable one the WebAssembly build uses.

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/FloatChars.h"

namespace {

using Reader = std::from_chars_result (*)(const char*, const char*, float&);

// One row of the table: consumed counts the characters from the start of text up to the returned
// pointer, and value is what the output variable must hold afterwards, on failure too.
struct FloatCase {
    std::string text;
    std::errc error;
    std::size_t consumed;
    float value;
};

const FloatCase Cases[] = {
    {"1.5", std::errc{}, 3, 1.5f},
    {"-0.25", std::errc{}, 5, -0.25f},
    {"42", std::errc{}, 2, 42.0f},
    {".5", std::errc{}, 2, 0.5f},
    {"5.", std::errc{}, 2, 5.0f},
    {"1e3", std::errc{}, 3, 1000.0f},
    {"2.5E-1", std::errc{}, 6, 0.25f},
    {"1e", std::errc{}, 1, 1.0f},     // an exponent without digits is left unread
    {"3.5,4", std::errc{}, 3, 3.5f},  // reading stops at the first character that does not belong
    {"12px", std::errc{}, 2, 12.0f},
    {"", std::errc::invalid_argument, 0, 7.0f},
    {"-", std::errc::invalid_argument, 0, 7.0f},
    {".", std::errc::invalid_argument, 0, 7.0f},
    {"+1", std::errc::invalid_argument, 0, 7.0f},  // no leading '+', as std::from_chars
    {" 1", std::errc::invalid_argument, 0, 7.0f},  // no leading space
    {"abc", std::errc::invalid_argument, 0, 7.0f},
    {"1e999", std::errc::result_out_of_range, 5, 7.0f},  // the value is left as it was
};

// Runs the whole table through one reader; name tells the two readers apart in failure messages.
void ExpectReads(Reader read, const char* name) {
    for (const FloatCase& c : Cases) {
        // Seeds the output with 7, the value the failing rows expect, so a reader that writes on
        // an error is caught. No successful row expects 7, so a reader that forgets to write is
        // caught as well.
        float value = 7.0f;
        const auto result = read(c.text.data(), c.text.data() + c.text.size(), value);
        SCOPED_TRACE(std::string(name) + " reading \"" + c.text + "\"");
        EXPECT_EQ(result.ec, c.error);
        // The pointer is compared as an offset: "12px" must stop at 2, "-" must stay at 0, and
        // "1e999" must move past all 5 characters even though its value is out of range.
        EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text.data()), c.consumed);
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

// Both readers go through the same table, so a difference between them shows up as a failure
// naming the reader and the text.
TEST(FloatChars, ReadsLikeFromCharsInBothReadings) {
    ExpectReads(&bw::FloatFromChars, "FloatFromChars");
    ExpectReads(&bw::detail::FloatFromCharsPortable, "the portable reading");
}

TEST(FloatChars, InfinityAndNanReadInBothReadings) {
    // Naming Reader explicitly picks the float overload of each function, since both also have one
    // for double.
    for (Reader read : {Reader{&bw::FloatFromChars}, Reader{&bw::detail::FloatFromCharsPortable}}) {
        float value = 0;
        const std::string inf = "-inf";
        auto result = read(inf.data(), inf.data() + inf.size(), value);
        EXPECT_EQ(result.ec, std::errc{});
        // The sign is checked separately because isinf accepts either infinity.
        EXPECT_TRUE(std::isinf(value) && value < 0);
        const std::string nan = "nan";
        result = read(nan.data(), nan.data() + nan.size(), value);
        EXPECT_EQ(result.ec, std::errc{});
        // NaN compares unequal even to itself, so only isnan can confirm it.
        EXPECT_TRUE(std::isnan(value));
    }
}

// Doubles keep what a float cannot hold: its precision and its range.
TEST(FloatChars, DoublesReadTheirWholePrecisionAndRangeInBothReadings) {
    using DoubleReader = std::from_chars_result (*)(const char*, const char*, double&);
    for (DoubleReader read :
         {DoubleReader{&bw::FloatFromChars}, DoubleReader{&bw::detail::FloatFromCharsPortable}}) {
        // Has no consumed field because each text here must be read to its end, the out-of-range
        // one included.
        struct DoubleCase {
            std::string text;
            std::errc error;
            double value;
        };
        // 16777217 is 2^24 + 1, which a float would round to 16777216; going through a float on
        // the way would therefore change the result.
        const DoubleCase cases[] = {
            {"0.1", std::errc{}, 0.1},
            {"16777217", std::errc{}, 16777217.0},  // one past a float's exact whole numbers
            {"-1e300", std::errc{}, -1e300},
            {"1e400", std::errc::result_out_of_range, 7.0},
        };
        for (const DoubleCase& c : cases) {
            double value = 7.0;
            const auto result = read(c.text.data(), c.text.data() + c.text.size(), value);
            SCOPED_TRACE(c.text);
            EXPECT_EQ(result.ec, c.error);
            EXPECT_EQ(result.ptr, c.text.data() + c.text.size());
            // Compared exactly, not within a tolerance, so a reading that is off by the last bit
            // fails.
            EXPECT_EQ(value, c.value);
        }
    }
}

// The shortest text that reads back as the same number, from both writings.
TEST(FloatChars, WritesTheShortestTextThatReadsBackInBothWritings) {
    using FloatWriter = std::to_chars_result (*)(char*, char*, float);
    using DoubleWriter = std::to_chars_result (*)(char*, char*, double);
    const std::pair<float, std::string> floats[] = {
        {0.1f, "0.1"}, {3.0f, "3"}, {-2.5f, "-2.5"}, {16777216.0f, ""}};
    const std::pair<double, std::string> doubles[] = {
        {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {-1e300, ""}};
    for (FloatWriter write :
         {FloatWriter{&bw::FloatToChars}, FloatWriter{&bw::detail::FloatToCharsPortable}}) {
        for (const auto& [number, expected] : floats) {
            char buffer[64];
            const auto result = write(buffer, buffer + sizeof buffer, number);
            // Stops the test on failure, because the text below is built from result.ptr.
            ASSERT_EQ(result.ec, std::errc{});
            // to_chars style writers add no terminating zero, so the end of the text comes from
            // result.ptr.
            const std::string text(buffer, result.ptr);
            // Rows with no expected text leave the spelling open and check only that the number
            // survives the round trip.
            if (!expected.empty()) {
                EXPECT_EQ(text, expected);
            }
            float back = 0;
            // Both writers are read back by the same reader, so a failure here points at the
            // writing.
            bw::FloatFromChars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, number) << text;
        }
    }
    for (DoubleWriter write :
         {DoubleWriter{&bw::FloatToChars}, DoubleWriter{&bw::detail::FloatToCharsPortable}}) {
        for (const auto& [number, expected] : doubles) {
            char buffer[64];
            const auto result = write(buffer, buffer + sizeof buffer, number);
            ASSERT_EQ(result.ec, std::errc{});
            const std::string text(buffer, result.ptr);
            if (!expected.empty()) {
                EXPECT_EQ(text, expected);
            }
            double back = 0;
            // The type of back selects the double overload, which keeps the full precision the
            // comparison needs.
            bw::FloatFromChars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, number) << text;
        }
    }
    // Two characters cannot hold 0.125 in any spelling that reads back the same, so the writer
    // must report the error rather than cut the text short.
    char small[2];
    EXPECT_EQ(bw::detail::FloatToCharsPortable(small, small + sizeof small, 0.125).ec,
              std::errc::value_too_large);
}

// A locale whose decimal point is a comma, as German or French ones have.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FloatChars, TheProgramsLocaleDoesNotChangeTheDecimalPoint) {
    // The new locale takes ownership of the facet, so nothing deletes it here. The call returns
    // the locale that was global before, which is kept for putting back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    float value = 0;
    const std::string text = "2.75";
    const auto result = bw::detail::FloatFromCharsPortable(text.data(), text.data() + text.size(), value);
    // Restored before the checks, so that neither they nor later tests run under the comma locale.
    std::locale::global(previous);
    EXPECT_EQ(result.ec, std::errc{});
    EXPECT_EQ(result.ptr, text.data() + text.size());
    EXPECT_FLOAT_EQ(value, 2.75f);
}

}  // namespace
