#pragma once
// The enumerations of the MS-NRBF wire format: record kinds, member kinds, primitive kinds and
// array shapes, with their names as the format documents them (for messages and dumps).

#include <cstdint>
#include <string_view>

namespace bw::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
    // Not a wire value: a raw primitive value inside a class or array record, which the format
    // calls MemberPrimitiveUnTyped and writes without a record type byte.
    MemberPrimitiveUnTyped = 0xFF,
};

// What the type information of a member or an array element says about its values.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// None is not a wire value: it stands for "no primitive type" in type descriptions of other kinds.
enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

std::string_view Name(RecordType type);
std::string_view Name(BinaryType type);
std::string_view Name(PrimitiveType type);
std::string_view Name(BinaryArrayType type);

// Whether a byte read from a stream is one of the values the format defines.
bool IsKnownRecordType(std::uint8_t value);
bool IsKnownBinaryType(std::uint8_t value);
bool IsKnownBinaryArrayType(std::uint8_t value);
// A primitive type that a value can carry (every wire value but Null and String).
bool IsValuePrimitiveType(std::uint8_t value);

// Bytes a value of the type takes when its size is fixed; 0 for Char and Decimal, whose size
// depends on the value.
int FixedSize(PrimitiveType type);

}  // namespace bw::nrbf
