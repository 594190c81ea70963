/*
 * Rewrites text in one pass from left to right, copying what prints and escaping the rest. Bytes
 * below 0x80 are settled one at a time; from 0x80 up, Utf8Sequence decides whether a whole
 * sequence is consumed or just its first byte is escaped.
 */
#include "platform/core/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace bw {
namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

// The length of the UTF-8 sequence that starts at `at` (0 when it is not a valid one) and the
// code point it encodes.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Bytes 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only start overlong
    // forms, so neither is accepted as a lead.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // Stops a sequence cut off by the end of the text before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: c3 a9 gives (3 << 6) | 0x29 = 0xe9.
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    // Overlong forms, surrogates and code points past Unicode are not letters.
    const std::uint32_t lowest = length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u;
    if (code < lowest || (code >= 0xd800u && code <= 0xdfffu) || code > 0x10ffffu) return 0;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            // Doubling the backslash keeps a literal backslash followed by n distinct from an
            // escaped newline.
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x80) {
            AppendByteEscape(out, c);
        } else {
            std::uint32_t code = 0;
            const std::size_t length = Utf8Sequence(text, i, code);
            if (length == 0) {
                // Only this byte is consumed, so scanning resumes right after it: c3 41 becomes
                // \xc3A, and the A is kept.
                AppendByteEscape(out, c);
            } else if (code >= 0x80u && code <= 0x9fu) {
                // The C1 controls (a terminal's CSI among them).
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
                out += escape;
                i += length;
                continue;
            } else {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        ++i;
    }
    return out;
}

}  // namespace bw
