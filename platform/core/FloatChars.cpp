#include "platform/core/FloatChars.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace bw {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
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

}  // namespace

namespace detail {

std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, float& value) {
    const std::string_view all(first, static_cast<std::size_t>(last - first));
    const bool negative = !all.empty() && all.front() == '-';
    const std::string_view text = all.substr(negative ? 1 : 0);
    const char* start = text.data();
    const float sign = negative ? -1.0f : 1.0f;

    if (StartsWithNoCase(text, "inf")) {
        value = sign * std::numeric_limits<float>::infinity();
        return {start + (StartsWithNoCase(text, "infinity") ? 8 : 3), std::errc{}};
    }
    if (StartsWithNoCase(text, "nan")) {
        std::size_t length = 3;
        // "nan(chars)" with letters, digits and underscores between the brackets.
        if (text.size() > 3 && text[3] == '(') {
            std::size_t j = 4;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            if (j < text.size() && text[j] == ')') length = j + 1;
        }
        value = std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
        return {start + length, std::errc{}};
    }

    const std::size_t length = DecimalLength(text);
    if (length == 0) return {first, std::errc::invalid_argument};
    std::istringstream stream(std::string(text.substr(0, length)));
    stream.imbue(std::locale::classic());
    float read = 0;
    stream >> read;
    // A well-formed number the stream cannot hold is out of a float's range.
    if (stream.fail() || !std::isfinite(read)) return {start + length, std::errc::result_out_of_range};
    value = sign * read;
    return {start + length, std::errc{}};
}

}  // namespace detail

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return detail::FloatFromCharsPortable(first, last, value);
#endif
}

}  // namespace bw
