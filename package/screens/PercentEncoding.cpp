/*
 * Escapes text one byte at a time, so a multi-byte UTF-8 character becomes several %XX groups.
 */
#include "package/screens/PercentEncoding.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
        // Hex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // A slash, byte 0x2F, becomes %2F: the high half first, then the low half.
            encoded += Hex[c >> 4];
            encoded += Hex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
