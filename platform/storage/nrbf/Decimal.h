#pragma once
// A .NET decimal: a 96-bit unsigned mantissa, a sign and a scale of 0..28 decimal places.
// Streams carry it as its invariant-culture text ("-12.50"); parsing and printing keep the
// scale (trailing zeros included), so a value read and written again gives the same text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw::nrbf {

class Decimal {
  public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    // [+|-]digits[.digits]; nullopt when the text is not such a number or does not fit
    // (more than 28 decimal places, a mantissa of more than 96 bits).
    static std::optional<Decimal> Parse(std::string_view text);
    // `scale` is clamped to 0..28.
    static Decimal FromParts(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative,
                             int scale);
    static Decimal FromInt64(std::int64_t value);

    std::string ToString() const;
    double ToDouble() const;

    std::uint32_t Low() const { return _low; }
    std::uint32_t Mid() const { return _mid; }
    std::uint32_t High() const { return _high; }
    bool Negative() const { return _negative; }
    int Scale() const { return _scale; }

    // Equal when mantissa, sign and scale are equal (1.0 and 1.00 differ, as their texts do).
    friend bool operator==(const Decimal&, const Decimal&) = default;

  private:
    std::uint32_t _low = 0;
    std::uint32_t _mid = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace bw::nrbf
