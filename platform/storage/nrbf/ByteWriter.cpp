/*
 * Appends numbers lowest byte first, and strings as a length in seven-bit groups followed by their
 * bytes, to one growing buffer.
 */
#include "platform/storage/nrbf/ByteWriter.h"

#include <string>

#include "platform/storage/nrbf/GraphError.h"

namespace bw::nrbf {

void ByteWriter::Unsigned(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::LengthPrefixedString(std::string_view text) {
    if (text.size() > 0x7FFFFFFF)
        throw GraphError("a string of " + std::to_string(text.size()) + " bytes is too long");
    std::uint64_t length = text.size();
    // The body runs at least once, so an empty string still writes a 0 length byte. A length of
    // 300 becomes 0xAC 0x02.
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        _bytes.push_back(byte);
    } while (length != 0);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

}  // namespace bw::nrbf
