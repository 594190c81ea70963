// Decimal values keep their text: parsing and printing agree with .NET's invariant form.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/storage/nrbf/Decimal.h"

namespace {

using bw::nrbf::Decimal;

// Runs texts through Decimal::Parse and back through ToString, then checks the parts, conversions
// and equality of single values. The table pairs each text with its printed form, or with nullopt
// where Parse must return nothing.
TEST(DecimalTest, TextsReadAndPrintAsDotNetWritesThem) {
    struct Case {
        const char* text = nullptr;
        std::optional<std::string> printed;  // nullopt: not a Decimal
    };
    // The largest magnitude is 2^96 - 1, so the text one higher is refused. At most 28 decimals
    // are allowed: the text with 28 reads, the one with 29 does not.
    const Case cases[] = {
        {"0", "0"},
        {"-0.50", "-0.50"},
        {"+5", "5"},
        {"007.25", "7.25"},
        {".5", "0.5"},
        {"5.", "5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-7.9228162514264337593543950335", "-7.9228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"79228162514264337593543950336", std::nullopt},
        {"0.00000000000000000000000000001", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e5", std::nullopt},
        {" 1", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> value = Decimal::Parse(c.text);
        ASSERT_EQ(value.has_value(), c.printed.has_value()) << c.text;
        if (value) {
            EXPECT_EQ(value->ToString(), *c.printed) << c.text;
        }
    }
}

TEST(DecimalTest, PartsAndNumbers) {
    const Decimal max = *Decimal::Parse("79228162514264337593543950335");
    EXPECT_EQ(max.Low(), 0xFFFFFFFFu);
    EXPECT_EQ(max.Mid(), 0xFFFFFFFFu);
    EXPECT_EQ(max.High(), 0xFFFFFFFFu);
    EXPECT_EQ(Decimal::FromInt64(INT64_MIN).ToString(), "-9223372036854775808");
    // The number is 1250 / 10^3, and the scale keeps the last zero.
    EXPECT_EQ(Decimal::FromParts(1250, 0, 0, true, 3).ToString(), "-1.250");
    EXPECT_DOUBLE_EQ(Decimal::Parse("-12.5")->ToDouble(), -12.5);
    // Equality compares the scale too: 10 with scale 1 differs from 100 with scale 2.
    EXPECT_NE(*Decimal::Parse("1.0"), *Decimal::Parse("1.00"));
}

}  // namespace
