/*
 * Converts decimals to and from text, integers and doubles. Parse feeds digits one by one into a
 * three-limb mantissa with MultiplyAdd, and ToString takes them out again with DivideByTen. The
 * scale is kept apart from the mantissa, so "1.50" is stored as 150 with scale 2 and prints with
 * its trailing zero.
 */
#include "platform/storage/nrbf/Decimal.h"

#include <algorithm>
#include <array>

namespace bw::nrbf {

namespace {

using Limbs = std::array<std::uint32_t, 3>;  // little-endian 32-bit parts of the mantissa

// limbs = limbs * 10 + digit; false when the result needs more than 96 bits.
bool MultiplyAdd(Limbs& limbs, std::uint32_t digit) {
    // The digit enters as the first carry. On overflow the limbs have already been changed, so the
    // caller must discard them.
    std::uint64_t carry = digit;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    return carry == 0;
}

// limbs /= 10; returns the remainder.
std::uint32_t DivideByTen(Limbs& limbs) {
    std::uint64_t remainder = 0;
    // Long division from the highest limb down. The remainder stays below 10, so each quotient
    // fits 32 bits.
    for (int i = 2; i >= 0; --i) {
        const std::uint64_t current = (remainder << 32) | limbs[static_cast<std::size_t>(i)];
        limbs[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(current / 10);
        remainder = current % 10;
    }
    return static_cast<std::uint32_t>(remainder);
}

bool IsZero(const Limbs& limbs) {
    return limbs[0] == 0 && limbs[1] == 0 && limbs[2] == 0;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    Limbs limbs{0, 0, 0};
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (!MultiplyAdd(limbs, static_cast<std::uint32_t>(c - '0'))) return std::nullopt;
        ++digits;
        // Trailing zeros count too: a 29th decimal place fails even when it is 0.
        if (point && ++scale > MaxScale) return std::nullopt;
    }
    // One digit on either side of the point is enough: "-" and "." fail, while ".5" passes.
    if (digits == 0) return std::nullopt;
    return FromParts(limbs[0], limbs[1], limbs[2], negative, scale);
}

Decimal Decimal::FromParts(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative,
                           int scale) {
    Decimal value;
    value._low = low;
    value._mid = mid;
    value._high = high;
    value._negative = negative;
    value._scale = static_cast<std::uint8_t>(std::clamp(scale, 0, MaxScale));
    return value;
}

Decimal Decimal::FromInt64(std::int64_t value) {
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest int64, whose magnitude 2^63 has no signed
    // form.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromParts(static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32), 0,
                     negative, 0);
}

std::string Decimal::ToString() const {
    Limbs limbs{_low, _mid, _high};
    std::string digits;
    // Digits come out lowest first; running the body once gives zero its "0".
    do {
        digits.push_back(static_cast<char>('0' + DivideByTen(limbs)));
    } while (!IsZero(limbs));
    // Pads so that a digit stands before the point: mantissa 5 with scale 2 becomes 5, 0, 0 and
    // prints as "0.05".
    while (digits.size() < static_cast<std::size_t>(_scale) + 1)
        digits.push_back('0');
    std::string text;
    if (_negative) text.push_back('-');
    for (std::size_t i = digits.size(); i-- > 0;) {
        text.push_back(digits[i]);
        // Index i is also the number of digits still to come, so the point goes in when exactly
        // the decimal places are left.
        if (i == _scale && i != 0) text.push_back('.');
    }
    return text;
}

double Decimal::ToDouble() const {
    // Joins the limbs from the highest down, each step multiplying by 2^32. A double holds 53
    // significant bits, so large mantissas are rounded.
    double mantissa = static_cast<double>(_high);
    mantissa = mantissa * 4294967296.0 + static_cast<double>(_mid);
    mantissa = mantissa * 4294967296.0 + static_cast<double>(_low);
    for (int i = 0; i < _scale; ++i)
        mantissa /= 10.0;
    return _negative ? -mantissa : mantissa;
}

}  // namespace bw::nrbf
