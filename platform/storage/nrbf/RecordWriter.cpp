/*
 * Writes records back to bytes in the field order that RecordReader expects. RecordWriter::Write
 * passes the top-level records one by one to WriteRecord, which handles the small records itself
 * and gives classes and arrays to WriteClass and WriteArray; these call WriteRecord again for
 * nested values. All of them append to the same ByteWriter, so the order of calls is the order of
 * the bytes. When a check raises GraphError, no bytes are returned.
 */
#include "platform/storage/nrbf/RecordWriter.h"

#include <string>

#include "platform/storage/nrbf/ByteWriter.h"
#include "platform/storage/nrbf/GraphError.h"
#include "platform/storage/nrbf/PrimitiveCodec.h"

namespace bw::nrbf {

namespace {

void WriteType(ByteWriter& out, RecordType type) {
    out.Byte(static_cast<std::uint8_t>(type));
}

// Has to stay in step with ReadAdditionalInfo: the reader decides by kind alone whether bytes
// follow, so a case changed on one side shifts all that comes after.
void WriteAdditionalInfo(ByteWriter& out, const MemberTypeInfo& info) {
    switch (info.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.Byte(static_cast<std::uint8_t>(info.primitive));
            break;
        case BinaryType::SystemClass:
            out.LengthPrefixedString(info.className);
            break;
        case BinaryType::Class:
            out.LengthPrefixedString(info.className);
            out.Int32(info.libraryId);
            break;
        default:
            break;
    }
}

// Counts are signed 32-bit numbers in the records; a larger size is refused here because the cast
// would change its value.
std::int32_t Count(std::size_t size, const char* what) {
    if (size > INT32_MAX)
        throw GraphError(std::string(what) + " of " + std::to_string(size) + " does not fit a record");
    return static_cast<std::int32_t>(size);
}

void WriteRecord(ByteWriter& out, const Record& record);

void WriteClass(ByteWriter& out, const ClassRecord& record) {
    WriteType(out, record.type);
    out.Int32(record.objectId);
    // A ClassWithId record goes out as its two ids and its values; the name, members and types in
    // the struct are ignored.
    if (record.type == RecordType::ClassWithId) {
        out.Int32(record.metadataId);
    } else {
        out.LengthPrefixedString(record.name);
        out.Int32(Count(record.memberNames.size(), "a member count"));
        for (const std::string& name : record.memberNames)
            out.LengthPrefixedString(name);
        const bool typed = record.type == RecordType::SystemClassWithMembersAndTypes ||
                           record.type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            // Only the number of names is written, and the reader takes the number of types from
            // it, so lists of unequal length would make it misread what follows.
            if (record.memberTypes.size() != record.memberNames.size()) {
                throw GraphError("class record " + record.name + " has " +
                                 std::to_string(record.memberNames.size()) + " member names but " +
                                 std::to_string(record.memberTypes.size()) + " member types");
            }
            for (const MemberTypeInfo& info : record.memberTypes)
                out.Byte(static_cast<std::uint8_t>(info.kind));
            for (const MemberTypeInfo& info : record.memberTypes)
                WriteAdditionalInfo(out, info);
        }
        if (record.type == RecordType::ClassWithMembers ||
            record.type == RecordType::ClassWithMembersAndTypes) {
            out.Int32(record.libraryId);
        }
    }
    for (const Record& value : record.values)
        WriteRecord(out, value);
}

void WriteArray(ByteWriter& out, const ArrayRecord& record) {
    WriteType(out, record.type);
    out.Int32(record.objectId);
    std::int64_t count = 1;
    for (std::int32_t length : record.lengths)
        count *= length;
    if (record.type == RecordType::BinaryArray) {
        out.Byte(static_cast<std::uint8_t>(record.arrayType));
        out.Int32(Count(record.lengths.size(), "a rank"));
        for (std::int32_t length : record.lengths)
            out.Int32(length);
        // No count goes with the bounds. The list has to be empty for array types without offsets
        // and hold one entry per dimension for the others.
        for (std::int32_t bound : record.lowerBounds)
            out.Int32(bound);
        out.Byte(static_cast<std::uint8_t>(record.elementType.kind));
        WriteAdditionalInfo(out, record.elementType);
    } else {
        if (record.lengths.size() != 1) throw GraphError("a single-dimension array record needs one length");
        out.Int32(record.lengths[0]);
        if (record.type == RecordType::ArraySinglePrimitive)
            out.Byte(static_cast<std::uint8_t>(record.elementType.primitive));
    }
    // The kind decides here for ArraySinglePrimitive too, so that record needs elementType.kind
    // set to Primitive, as ReadSingleArray does.
    if (record.elementType.kind == BinaryType::Primitive) {
        // Lengths 2 and 3 ask for 6 values. The values carry no count of their own, so one too few
        // or too many would shift the records behind them.
        if (static_cast<std::int64_t>(record.primitives.size()) != count) {
            throw GraphError("a primitive array of " + std::to_string(count) + " elements holds " +
                             std::to_string(record.primitives.size()) + " values");
        }
        PrimitiveCodec::WriteArray(out, record.elementType.primitive, record.primitives);
    } else {
        for (const Record& value : record.values)
            WriteRecord(out, value);
    }
}

// The cases are indexes into Record::body in the order of its alternatives; the default stands for
// the last one, EndRecord.
void WriteRecord(ByteWriter& out, const Record& record) {
    switch (record.body.index()) {
        case 0: {
            const HeaderRecord& header = std::get<HeaderRecord>(record.body);
            WriteType(out, RecordType::SerializedStreamHeader);
            out.Int32(header.rootId);
            out.Int32(header.headerId);
            out.Int32(header.majorVersion);
            out.Int32(header.minorVersion);
            break;
        }
        case 1: {
            const LibraryRecord& library = std::get<LibraryRecord>(record.body);
            WriteType(out, RecordType::BinaryLibrary);
            out.Int32(library.libraryId);
            out.LengthPrefixedString(library.name);
            break;
        }
        case 2:
            WriteClass(out, std::get<ClassRecord>(record.body));
            break;
        case 3: {
            const StringRecord& string = std::get<StringRecord>(record.body);
            WriteType(out, RecordType::BinaryObjectString);
            out.Int32(string.objectId);
            out.LengthPrefixedString(string.value);
            break;
        }
        case 4:
            WriteArray(out, std::get<ArrayRecord>(record.body));
            break;
        case 5: {
            const PrimitiveRecord& primitive = std::get<PrimitiveRecord>(record.body);
            // An untyped value is written bare, without a record type; the reader knows what it is
            // from the class layout.
            if (primitive.typed) {
                WriteType(out, RecordType::MemberPrimitiveTyped);
                out.Byte(static_cast<std::uint8_t>(TypeOf(primitive.value)));
            }
            PrimitiveCodec::Write(out, primitive.value);
            break;
        }
        case 6:
            WriteType(out, RecordType::MemberReference);
            out.Int32(std::get<ReferenceRecord>(record.body).idRef);
            break;
        case 7: {
            const NullRecord& null = std::get<NullRecord>(record.body);
            WriteType(out, null.type);
            // The count is a single byte here, so a run of 300 needs ObjectNullMultiple with its
            // four-byte count. A plain ObjectNull is the type byte alone.
            if (null.type == RecordType::ObjectNullMultiple256) {
                if (null.count < 1 || null.count > 255)
                    throw GraphError("ObjectNullMultiple256 holds 1 to 255 nulls");
                out.Byte(static_cast<std::uint8_t>(null.count));
            } else if (null.type == RecordType::ObjectNullMultiple) {
                out.Int32(null.count);
            }
            break;
        }
        default:
            WriteType(out, RecordType::MessageEnd);
            break;
    }
}

}  // namespace

// Adds no records of its own: the header first and MessageEnd last have to be in the stream
// already. The offsets kept in the records play no part.
std::vector<std::uint8_t> RecordWriter::Write(const RecordStream& stream) {
    ByteWriter out;
    for (const Record& record : stream.records)
        WriteRecord(out, record);
    return out.Take();
}

}  // namespace bw::nrbf
