/*
 * Converts primitive values between the byte stream and the Primitive variant, in both directions.
 * Reading is driven by a type the caller supplies, while writing takes the type from the value
 * itself. Single characters and Char arrays share one pair of UTF-8 helpers, and the array methods
 * add the joining and splitting of surrogate pairs on top. Bad input is reported through the
 * reader's FailAt or Fail, and values that cannot be written raise GraphError. No state is kept
 * here between calls; the position lives in the reader or writer passed in.
 */
#include "platform/storage/nrbf/PrimitiveCodec.h"

#include <string>

#include "platform/core/BitCast.h"
#include "platform/storage/nrbf/GraphError.h"

namespace bw::nrbf {

namespace {

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// One UTF-8 sequence as a code point.
char32_t ReadCodePoint(ByteReader& reader, std::string_view what) {
    // Kept so that a failure in a later byte is still reported at the lead byte of the sequence.
    const std::size_t start = reader.Offset();
    const std::uint8_t lead = reader.Byte(what);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // C0 and C1 could only begin overlong two-byte forms, so the range starts at C2. Bytes 80 to
    // BF are continuation bytes and cannot lead, and leads from F5 up would pass 10FFFF. All of
    // these reach the else branch, which relies on FailAt not returning.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        reader.FailAt(start, std::string(what) + " is not UTF-8 (lead byte " + std::to_string(lead) + ")");
    }
    for (int i = 0; i < extra; ++i) {
        const std::uint8_t next = reader.Byte(what);
        if ((next & 0xC0) != 0x80)
            reader.FailAt(start, std::string(what) + " is not UTF-8 (bad continuation byte)");
        // Each continuation byte adds six low bits. For E2 82 AC the lead gives 2, then 0x82, then
        // 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule out every bad form. E0 80 80 decodes to 0, below the
    // minimum 0x800 for three bytes; F4 90 80 80 decodes to 0x110000; ED A0 80 decodes to the
    // surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || IsSurrogate(code)) {
        reader.FailAt(start, std::string(what) + " is not UTF-8 (bad code point)");
    }
    return code;
}

// Picks the shortest UTF-8 form, which is the only one ReadCodePoint accepts. It does not check
// its input, so callers must keep surrogates out. 0x1F600 becomes F0 9F 98 80.
void WriteCodePoint(ByteWriter& writer, char32_t code) {
    if (code < 0x80) {
        writer.Byte(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        writer.Byte(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        writer.Byte(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else {
        writer.Byte(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        writer.Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

// Ticks() masks off the two kind bits and so cannot be negative, which leaves only the upper bound
// to test. The raw value is returned whole, so the kind survives a read and a write.
DateTime CheckedDateTime(ByteReader& reader, std::uint64_t raw, std::size_t start) {
    const DateTime value{raw};
    if (value.Ticks() > DateTime::MaxTicks) {
        reader.FailAt(start, "DateTime ticks " + std::to_string(value.Ticks()) + " are past the year 9999");
    }
    return value;
}

}  // namespace

// The static type of each returned expression selects the variant alternative, so the casts decide
// what TypeOf later reports and which branch Write takes. Signed types reinterpret the bits: an
// Int16 stored as FE FF is 0xFFFE and becomes -2.
Primitive PrimitiveCodec::Read(ByteReader& reader, PrimitiveType type, std::string_view what) {
    const std::size_t start = reader.Offset();
    switch (type) {
        case PrimitiveType::Boolean:
            // Any nonzero byte counts as true. Write emits 1 for it, so a stored 2 does not come
            // back as the same byte.
            return reader.Byte(what) != 0;
        case PrimitiveType::Byte:
            return reader.Byte(what);
        case PrimitiveType::SByte:
            return static_cast<std::int8_t>(reader.Byte(what));
        case PrimitiveType::Int16:
            return static_cast<std::int16_t>(reader.Unsigned(2, what));
        case PrimitiveType::UInt16:
            return static_cast<std::uint16_t>(reader.Unsigned(2, what));
        case PrimitiveType::Int32:
            return static_cast<std::int32_t>(reader.Unsigned(4, what));
        case PrimitiveType::UInt32:
            return static_cast<std::uint32_t>(reader.Unsigned(4, what));
        case PrimitiveType::Int64:
            return static_cast<std::int64_t>(reader.Unsigned(8, what));
        case PrimitiveType::UInt64:
            return reader.Unsigned(8, what);
        case PrimitiveType::Single:
            return BitCast<float>(static_cast<std::uint32_t>(reader.Unsigned(4, what)));
        case PrimitiveType::Double:
            return BitCast<double>(reader.Unsigned(8, what));
        case PrimitiveType::TimeSpan:
            return TimeSpan{static_cast<std::int64_t>(reader.Unsigned(8, what))};
        case PrimitiveType::DateTime:
            return CheckedDateTime(reader, reader.Unsigned(8, what), start);
        case PrimitiveType::Char: {
            const char32_t code = ReadCodePoint(reader, what);
            // A code point this large needs two UTF-16 units, and a single Char holds one.
            // ReadArray can accept it because it has a second element to fill.
            if (code > 0xFFFF)
                reader.FailAt(start, std::string(what) + " is a character outside one UTF-16 unit");
            return Char{static_cast<char16_t>(code)};
        }
        case PrimitiveType::Decimal: {
            const std::string text = reader.LengthPrefixedString(what);
            const std::optional<Decimal> value = Decimal::Parse(text);
            // Only the first 40 characters are quoted, which keeps the message short when the text
            // is long.
            if (!value)
                reader.FailAt(start, std::string(what) + " \"" + text.substr(0, 40) + "\" is not a Decimal");
            return *value;
        }
        default:
            reader.FailAt(start,
                          std::string(what) + " has no value of primitive type " + std::string(Name(type)));
    }
}

std::vector<Primitive> PrimitiveCodec::ReadArray(ByteReader& reader, PrimitiveType type, std::size_t count,
                                                 std::string_view what) {
    // Every value takes at least one byte; fixed-size ones exactly their size.
    const std::size_t size = FixedSize(type) > 0 ? static_cast<std::size_t>(FixedSize(type)) : 1;
    // Dividing the bytes left avoids the overflow that count times size could cause. With 10 bytes
    // left and Int32, 10 / 4 is 2, so a count of 3 fails. The test must come before reserve, or a
    // damaged count could ask for a huge allocation.
    if (count > reader.Remaining() / size) {
        reader.Fail("truncated: " + std::to_string(count) + " " + std::string(Name(type)) +
                    " values need at least " + std::to_string(count) + " x " + std::to_string(size) +
                    " bytes, " + std::to_string(reader.Remaining()) + " left");
    }
    std::vector<Primitive> values;
    values.reserve(count);
    if (type != PrimitiveType::Char) {
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(Read(reader, type, what));
        return values;
    }
    // A four-byte sequence is a surrogate pair: two elements.
    while (values.size() < count) {
        const std::size_t start = reader.Offset();
        const char32_t code = ReadCodePoint(reader, what);
        if (code <= 0xFFFF) {
            values.push_back(Char{static_cast<char16_t>(code)});
            continue;
        }
        // The count is in UTF-16 units, so a pair needs two free elements. Failing here keeps the
        // result at exactly count elements.
        if (values.size() + 2 > count)
            reader.FailAt(start, "a surrogate pair runs past the end of the Char array");
        // Splits the 20 bits above 0x10000 into two halves of ten. For 0x1F600 the offset is
        // 0xF600, giving 0xD83D and 0xDE00.
        const char32_t offset = code - 0x10000;
        values.push_back(Char{static_cast<char16_t>(0xD800 + (offset >> 10))});
        values.push_back(Char{static_cast<char16_t>(0xDC00 + (offset & 0x3FF))});
    }
    return values;
}

// Mirrors Read case by case, so a change to the layout of one type must be made in both. Signed
// values are first cast to the unsigned type of the same width, so that a negative number is not
// sign-extended beyond its byte count.
void PrimitiveCodec::Write(ByteWriter& writer, const Primitive& value) {
    switch (TypeOf(value)) {
        case PrimitiveType::Boolean:
            writer.Byte(std::get<bool>(value) ? 1 : 0);
            break;
        case PrimitiveType::Byte:
            writer.Byte(std::get<std::uint8_t>(value));
            break;
        case PrimitiveType::SByte:
            writer.Byte(static_cast<std::uint8_t>(std::get<std::int8_t>(value)));
            break;
        case PrimitiveType::Int16:
            writer.Unsigned(static_cast<std::uint16_t>(std::get<std::int16_t>(value)), 2);
            break;
        case PrimitiveType::UInt16:
            writer.Unsigned(std::get<std::uint16_t>(value), 2);
            break;
        case PrimitiveType::Int32:
            writer.Unsigned(static_cast<std::uint32_t>(std::get<std::int32_t>(value)), 4);
            break;
        case PrimitiveType::UInt32:
            writer.Unsigned(std::get<std::uint32_t>(value), 4);
            break;
        case PrimitiveType::Int64:
            writer.Unsigned(static_cast<std::uint64_t>(std::get<std::int64_t>(value)), 8);
            break;
        case PrimitiveType::UInt64:
            writer.Unsigned(std::get<std::uint64_t>(value), 8);
            break;
        case PrimitiveType::Single:
            writer.Unsigned(BitCast<std::uint32_t>(std::get<float>(value)), 4);
            break;
        case PrimitiveType::Double:
            writer.Unsigned(BitCast<std::uint64_t>(std::get<double>(value)), 8);
            break;
        case PrimitiveType::TimeSpan:
            writer.Unsigned(static_cast<std::uint64_t>(std::get<TimeSpan>(value).ticks), 8);
            break;
        case PrimitiveType::DateTime:
            writer.Unsigned(std::get<DateTime>(value).raw, 8);
            break;
        case PrimitiveType::Decimal:
            writer.LengthPrefixedString(std::get<Decimal>(value).ToString());
            break;
        case PrimitiveType::Char: {
            const char16_t code = std::get<Char>(value).code;
            // Tested before anything is written for this value. Only WriteArray sees the
            // neighbouring element that could complete the pair.
            if (IsSurrogate(code)) {
                throw GraphError("the Char U+" + std::to_string(static_cast<unsigned>(code)) +
                                 " is half of a surrogate pair and cannot be written alone");
            }
            WriteCodePoint(writer, code);
            break;
        }
        default:
            throw GraphError("not a primitive value");
    }
}

// Writes the elements only, not their count. Types are checked one element at a time, so when a
// mismatch throws, the earlier elements are already in the writer.
void PrimitiveCodec::WriteArray(ByteWriter& writer, PrimitiveType type,
                                const std::vector<Primitive>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (TypeOf(values[i]) != type) {
            throw GraphError("element " + std::to_string(i) + " of a " + std::string(Name(type)) +
                             " array is " + std::string(Name(TypeOf(values[i]))));
        }
        if (type != PrimitiveType::Char) {
            Write(writer, values[i]);
            continue;
        }
        const char16_t code = std::get<Char>(values[i]).code;
        // The next element's type is tested before std::get reads it. If it is not a Char, the
        // loop goes on and the check at the top reports it as a GraphError on the next pass.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < values.size() &&
            TypeOf(values[i + 1]) == PrimitiveType::Char) {
            const char16_t low = std::get<Char>(values[i + 1]).code;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Reverses the split in ReadArray: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
                // 0x200, which is 0x1F600.
                WriteCodePoint(writer,
                               0x10000 + ((char32_t{code} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
                // Skips the low half, which has just been written as part of the pair; the loop's
                // own increment passes the high half.
                ++i;
                continue;
            }
        }
        // The replacement is itself one UTF-16 unit, so an array with lone halves still reads back
        // with the same number of elements.
        WriteCodePoint(writer, IsSurrogate(code) ? char32_t{0xFFFD} : char32_t{code});
    }
}

}  // namespace bw::nrbf
