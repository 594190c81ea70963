#pragma once
// bw::FloatFromChars: std::from_chars for a float, always in the C locale (a '.' decimal point,
// no leading spaces or '+', "inf" and "nan" read as such), for standard libraries that have
// std::from_chars for integers only. Where the standard library has the float overload, it is
// that overload.

#include <charconv>

namespace bw {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

namespace detail {
// The portable reading behind FloatFromChars where std::from_chars has no float overload;
// public so that it is tested on every standard library.
std::from_chars_result FloatFromCharsPortable(const char* first, const char* last, float& value);
}  // namespace detail

}  // namespace bw
