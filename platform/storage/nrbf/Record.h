#pragma once
// The records of an MS-NRBF stream, as they stand in the bytes: the vocabulary between the
// byte level (RecordReader, RecordWriter) and the object graph (GraphDecoder, GraphEncoder).
// Values inside a class or array record are records too, in stream order, including any
// BinaryLibrary records written between them; raw primitive values are PrimitiveRecords.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/nrbf/FormatEnums.h"
#include "platform/storage/nrbf/Primitive.h"

namespace bw::nrbf {

// Member type information as a record carries it: a class of a library names the library by
// its id.
struct MemberTypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::int32_t libraryId = 0;                     // Class
    friend bool operator==(const MemberTypeInfo&, const MemberTypeInfo&) = default;
};

struct Record;

struct HeaderRecord {
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
};

struct LibraryRecord {
    std::int32_t libraryId = 0;
    std::string name;
};

// ClassWithId, SystemClassWithMembers, ClassWithMembers, SystemClassWithMembersAndTypes and
// ClassWithMembersAndTypes.
struct ClassRecord {
    RecordType type = RecordType::ClassWithMembersAndTypes;
    std::int32_t objectId = 0;
    std::int32_t metadataId = 0;  // ClassWithId: the object whose record gave the class layout
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberTypeInfo> memberTypes;  // the records "...AndTypes"
    std::int32_t libraryId = 0;               // ClassWithMembers and ClassWithMembersAndTypes
    std::vector<Record> values;
};

struct StringRecord {
    std::int32_t objectId = 0;
    std::string value;
};

// BinaryArray, ArraySinglePrimitive, ArraySingleObject and ArraySingleString.
struct ArrayRecord {
    RecordType type = RecordType::BinaryArray;
    std::int32_t objectId = 0;
    BinaryArrayType arrayType = BinaryArrayType::Single;  // BinaryArray
    std::vector<std::int32_t> lengths;                    // one per dimension
    std::vector<std::int32_t> lowerBounds;                // the offset array types
    MemberTypeInfo elementType;                           // BinaryArray, ArraySinglePrimitive
    std::vector<Primitive> primitives;                    // elements of a primitive element type
    std::vector<Record> values;                           // elements of any other type
};

// MemberPrimitiveTyped, or a raw value (MemberPrimitiveUnTyped) when not typed.
struct PrimitiveRecord {
    Primitive value;
    bool typed = false;
};

struct ReferenceRecord {
    std::int32_t idRef = 0;
};

// ObjectNull, ObjectNullMultiple256 and ObjectNullMultiple.
struct NullRecord {
    RecordType type = RecordType::ObjectNull;
    std::int32_t count = 1;
};

struct EndRecord {};

struct Record {
    Record() = default;
    template <class Body>
    Record(Body recordBody, std::size_t at = 0) : body(std::move(recordBody)), offset(at) {}

    std::variant<HeaderRecord, LibraryRecord, ClassRecord, StringRecord, ArrayRecord, PrimitiveRecord,
                 ReferenceRecord, NullRecord, EndRecord>
        body;
    std::size_t offset = 0;  // where the record starts in the stream it was read from

    RecordType Type() const;
};

struct RecordStream {
    std::vector<Record> records;  // the header first, MessageEnd last
    std::size_t endOffset = 0;    // the byte after MessageEnd
};

}  // namespace bw::nrbf
