#pragma once
// bw::FloatFromChars and bw::FloatToChars: std::from_chars and the shortest std::to_chars for
// a float or a double, always in the C locale (a '.' decimal point, no leading spaces or '+',
// "inf" and "nan" read as such), for standard libraries that have them for integers only.
// Where the standard library has the floating-point overloads, they are those overloads.

#include <charconv>

namespace bw {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The shortest text that reads back as exactly `value`.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);

namespace detail {
// The portable reading behind FloatFromChars where std::from_chars has no floating-point
// overloads; public so that it is tested on every standard library.
std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, float& value);
std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, double& value);
std::to_chars_result FloatToCharsPortable(char* first, char* last, float value);
std::to_chars_result FloatToCharsPortable(char* first, char* last, double value);
}  // namespace detail

}  // namespace bw
