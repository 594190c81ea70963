#pragma once
// Primitive values in their wire form: fixed-size little-endian numbers, Boolean as one byte,
// Char as the UTF-8 encoding of one UTF-16 unit, Decimal as its text, TimeSpan as 64-bit
// ticks, DateTime as ticks and kind.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/ByteReader.h"
#include "platform/storage/nrbf/ByteWriter.h"
#include "platform/storage/nrbf/Primitive.h"

namespace bw::nrbf {

class PrimitiveCodec {
  public:
    // `type` must be a value primitive type (not None, Null or String).
    static Primitive Read(ByteReader& reader, PrimitiveType type, std::string_view what);
    // `count` values of `type`, after checking that the bytes left can hold them.
    static std::vector<Primitive> ReadArray(ByteReader& reader, PrimitiveType type, std::size_t count,
                                            std::string_view what);

    // GraphError for a Char that is half of a surrogate pair (it has no UTF-8 form of its own).
    static void Write(ByteWriter& writer, const Primitive& value);
    // All values must be of `type`; Char arrays are encoded as one UTF-16 text, so a surrogate
    // pair becomes one four-byte sequence and a lone half becomes U+FFFD.
    static void WriteArray(ByteWriter& writer, PrimitiveType type, const std::vector<Primitive>& values);
};

}  // namespace bw::nrbf
