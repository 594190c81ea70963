/*
 * Converts float and double to and from text with the interface of std::from_chars and
 * std::to_chars, using those where the standard library has them for floating point and a portable
 * version elsewhere. The portable reader first measures how much of the text is a number, then has
 * a stream convert just that part. The portable writer tries more and more digits and checks each
 * attempt with the reader, so a change to the reader also affects what is written.
 */
#include "platform/core/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace bw {
namespace {

// Only `text` is folded to lower case, so `word` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the longest prefix of `text` that reads as a decimal number (digits with an
// optional point and exponent, no sign), 0 when there is none.
std::size_t DecimalLength(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    // A point needs a digit on at least one side: "5." and ".5" both have length 2, while "."
    // alone gives 0.
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction == 0) return 0;
        i = j;
        digits += fraction;
    }
    if (digits == 0) return 0;
    // The exponent is scanned with its own index, so that an incomplete one can be dropped:
    // "2.5e-3x" gives 6, but "2.5e+" gives 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        // An exponent without digits is not part of the number ("1e" reads as 1).
        if (j > exponentStart) i = j;
    }
    return i;
}

// On an error `value` is left as it was. The returned pointer is `first` when there is no number,
// and just past the number when it is out of range. A leading '+' is not accepted, as
// DecimalLength finds no digits there.
template <typename Number>
std::from_chars_result ReadPortable(const char* first, const char* last, Number& value) {
    const std::string_view all(first, static_cast<std::size_t>(last - first));
    const bool negative = !all.empty() && all.front() == '-';
    const std::string_view text = all.substr(negative ? 1 : 0);
    const char* start = text.data();
    const Number sign = negative ? Number(-1) : Number(1);

    // "infinite" reads as "inf" and leaves the pointer on the second 'i', since only the full
    // "infinity" takes 8 characters.
    if (StartsWithNoCase(text, "inf")) {
        value = sign * std::numeric_limits<Number>::infinity();
        return {start + (StartsWithNoCase(text, "infinity") ? 8 : 3), std::errc{}};
    }
    if (StartsWithNoCase(text, "nan")) {
        std::size_t length = 3;
        // "nan(chars)" with letters, digits and underscores between the brackets.
        if (text.size() > 3 && text[3] == '(') {
            std::size_t j = 4;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            // "nan(a1)" takes 7 characters; without the closing bracket only the first 3 count.
            if (j < text.size() && text[j] == ')') length = j + 1;
        }
        // Multiplying a NaN by -1 need not change its sign bit, so copysign sets it.
        value = std::copysign(std::numeric_limits<Number>::quiet_NaN(), sign);
        return {start + length, std::errc{}};
    }

    const std::size_t length = DecimalLength(text);
    if (length == 0) return {first, std::errc::invalid_argument};
    std::istringstream stream(std::string(text.substr(0, length)));
    // Under a global locale with a decimal comma the stream would stop at the point and read "1.5"
    // as 1.
    stream.imbue(std::locale::classic());
    Number read = 0;
    stream >> read;
    // A well-formed number the stream cannot hold is out of the type's range.
    if (stream.fail() || !std::isfinite(read)) return {start + length, std::errc::result_out_of_range};
    // The sign is applied by multiplying, which also turns "-0" into negative zero.
    value = sign * read;
    return {start + length, std::errc{}};
}

// The fewest significant digits (printf's %g) that read back as `value`; printf's decimal
// point follows the C library's locale, so it is put back to '.'.
template <typename Number>
std::to_chars_result WritePortable(char* first, char* last, Number value) {
    if (std::isnan(value)) {
        const std::string_view text = std::signbit(value) ? "-nan" : "nan";
        if (last - first < static_cast<std::ptrdiff_t>(text.size()))
            return {last, std::errc::value_too_large};
        return {std::copy(text.begin(), text.end(), first), std::errc{}};
    }
    if (std::isinf(value)) {
        const std::string_view text = value < 0 ? "-inf" : "inf";
        if (last - first < static_cast<std::ptrdiff_t>(text.size()))
            return {last, std::errc::value_too_large};
        return {std::copy(text.begin(), text.end(), first), std::errc{}};
    }
    // The longest text for a double has 24 characters: a sign, 17 digits, a point and an exponent
    // such as "e-308".
    char buffer[64];
    int length = 0;
    // Reading back 0.25 fails with one digit and succeeds with two, so "0.25" is the result. At
    // max_digits10 digits (9 for float, 17 for double) a value survives the round trip, which
    // bounds the loop.
    for (int digits = 1; digits <= std::numeric_limits<Number>::max_digits10; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        for (int i = 0; i < length; ++i) {
            const char c = buffer[i];
            // NaN and infinity have been dealt with above, so a character outside this set can
            // only be the locale's decimal point.
            if (!IsDigit(c) && c != '-' && c != '+' && c != 'e') buffer[i] = '.';
        }
        // If the reader reports an error, `back` stays 0 and can't match a nonzero value, so the
        // loop goes on to more digits.
        Number back = 0;
        ReadPortable(buffer, buffer + length, back);
        if (back == value) break;
    }
    // Nothing is written unless the whole text fits, and no terminating zero is added.
    if (length <= 0 || last - first < length) return {last, std::errc::value_too_large};
    return {std::copy(buffer, buffer + length, first), std::errc{}};
}

}  // namespace

namespace detail {

// These overloads make the file-local templates callable from outside, and are built even where
// the library's own conversions are used.
std::to_chars_result FloatToCharsPortable(char* first, char* last, float value) {
    return WritePortable(first, last, value);
}

std::to_chars_result FloatToCharsPortable(char* first, char* last, double value) {
    return WritePortable(first, last, value);
}

std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, float& value) {
    return ReadPortable(first, last, value);
}

std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, double& value) {
    return ReadPortable(first, last, value);
}

}  // namespace detail

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    // The macro is tested rather than the header, because a library can ship <charconv> with
    // integer conversions only.
    return std::from_chars(first, last, value);
#else
    return detail::FloatFromCharsPortable(first, last, value);
#endif
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return detail::FloatFromCharsPortable(first, last, value);
#endif
}

// Only libraries with the floating-point from_chars are taken to have the floating-point
// to_chars too: both came with the same release of each standard library.
std::to_chars_result FloatToChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return detail::FloatToCharsPortable(first, last, value);
#endif
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return detail::FloatToCharsPortable(first, last, value);
#endif
}

}  // namespace bw
