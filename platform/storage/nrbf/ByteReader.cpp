/*
 * Reads forward through one span by checking the bytes left, then moving the shared offset.
 * Fixed-size reads go through Require before they touch the offset, so a failed one leaves the
 * cursor where it was. Failures end in FailAt, which adds the record last given to SetRecord.
 */
#include "platform/storage/nrbf/ByteReader.h"

#include "platform/storage/nrbf/FormatError.h"

namespace bw::nrbf {

void ByteReader::FailAt(std::size_t offset, const std::string& problem) const {
    // The record name is a view, so the text given to SetRecord must still exist when an error is
    // raised.
    throw FormatError(offset, _recordName, _recordStart, problem);
}

void ByteReader::Require(std::size_t count, std::string_view what) const {
    // Compared with the bytes left, not added to the offset, so a huge count cannot wrap around.
    if (count > Remaining()) {
        Fail("truncated: " + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
             std::to_string(Remaining()) + " left");
    }
}

std::uint8_t ByteReader::Byte(std::string_view what) {
    Require(1, what);
    return _bytes[_offset++];
}

std::uint8_t ByteReader::PeekByte(std::string_view what) const {
    Require(1, what);
    return _bytes[_offset];
}

std::int32_t ByteReader::Int32(std::string_view what) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4, what)));
}

std::uint64_t ByteReader::Unsigned(int size, std::string_view what) {
    Require(static_cast<std::size_t>(size), what);
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t{_bytes[_offset + static_cast<std::size_t>(i)]} << (8 * i);
    _offset += static_cast<std::size_t>(size);
    return value;
}

std::string ByteReader::LengthPrefixedString(std::string_view what) {
    const std::size_t start = _offset;
    // Up to five bytes of seven bits each, low bits first; the fifth may only hold three.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t byte = Byte(what);
        // This also rejects a fifth byte with its continuation bit set, which ends the loop after
        // five bytes.
        if (i == 4 && byte > 0x07)
            FailAt(start, "the length of " + std::string(what) + " does not fit 31 bits");
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= std::uint32_t{byte & 0x7Fu} << (7 * i);
        if ((byte & 0x80) == 0) break;
    }
    if (length > Remaining()) {
        FailAt(start, "truncated: " + std::string(what) + " says it has " + std::to_string(length) +
                          " bytes, " + std::to_string(Remaining()) + " left");
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _offset), length);
    _offset += length;
    return text;
}

}  // namespace bw::nrbf
