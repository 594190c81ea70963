/*
 * Turns a span of bytes into the list of records it spells, in one forward pass. Run reads the
 * header, then loops over the top-level records until MessageEnd. Objects go through ReadObject,
 * which recurses by way of ReadValue when a member or element holds another object, so nested
 * records end up among the values of their parent. The parser keeps the library ids, object ids
 * and class layouts met so far, because later records refer back to them by id. The order of steps
 * therefore matters: an id is registered before anything that may name it is read.
 */
#include "platform/storage/nrbf/RecordReader.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/storage/nrbf/ByteReader.h"
#include "platform/storage/nrbf/PrimitiveCodec.h"

namespace bw::nrbf {

namespace {

// The types that ReadObject can take, at the top level or as a nested value. A type added here
// also needs a case in ReadObject, whose default reads the record as a class with its own member
// list.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Only these array types store lower bounds after their lengths. Reading bounds for the others
// would take the element type for a number.
bool HasOffsets(BinaryArrayType type) {
    return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
           type == BinaryArrayType::RectangularOffset;
}

// "value of member "name"" (the name cut at 60 bytes), for messages.
std::string MemberLabel(const std::string& name) {
    std::string label = "value of member \"";
    label.append(name, 0, 60);
    label += '"';
    return label;
}

// The state of one pass. Ids, layouts and the null total pile up over the whole stream, so a
// Parser serves a single Run.
class Parser {
  public:
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : _in(bytes), _limits(limits) {}

    // The only ways out are MessageEnd and an error; input that simply stops fails when the next
    // record type is read.
    RecordStream Run() {
        RecordStream stream;
        ReadHeader(stream);
        while (true) {
            const std::size_t start = _in.Offset();
            // The type is not known yet, so an error in the type byte is placed at this offset
            // without a record name.
            _in.SetRecord({}, start);
            const RecordType type = ReadRecordType("record type");
            if (type == RecordType::MessageEnd) {
                stream.records.push_back(Record{EndRecord{}, start});
                // Taken after the type byte, so it is the offset of the first byte behind the
                // stream.
                stream.endOffset = _in.Offset();
                return stream;
            }
            if (type == RecordType::BinaryLibrary) {
                stream.records.push_back(ReadLibrary(start));
            } else if (IsObjectRecord(type)) {
                stream.records.push_back(ReadObject(type, start, 0));
            } else {
                _in.FailAt(start, "a " + std::string(Name(type)) +
                                      " record cannot stand at the top level of a stream");
            }
        }
    }

  private:
    // Keeps the record that errors name, and restores the enclosing one when a nested record ends.
    class RecordScope {
      public:
        RecordScope(ByteReader& in, RecordType type, std::size_t start)
            : _in(in), _name(in.RecordName()), _start(in.RecordStart()) {
            in.SetRecord(Name(type), start);
        }
        ~RecordScope() { _in.SetRecord(_name, _start); }
        RecordScope(const RecordScope&) = delete;
        RecordScope& operator=(const RecordScope&) = delete;

      private:
        ByteReader& _in;
        std::string_view _name;
        std::size_t _start;
    };

    // What ReadMemberValues needs to read one object of a class. It is kept apart from the
    // ClassRecord, which is moved out to the caller while later ClassWithId records still need the
    // layout.
    struct ClassLayout {
        std::vector<MemberTypeInfo> types;  // empty for classes without member types
        std::vector<std::string> labels;    // "value of member "x"", for errors
        // When false, all member values come as records, and `types` is empty and must not be
        // indexed.
        bool typed = false;
    };

    // The byte is checked before the cast, so the switches of the callers meet known types only.
    RecordType ReadRecordType(std::string_view what) {
        const std::size_t at = _in.Offset();
        const std::uint8_t value = _in.Byte(what);
        if (!IsKnownRecordType(value)) _in.FailAt(at, "unknown record type " + std::to_string(value));
        return static_cast<RecordType>(value);
    }

    // Reads the type byte itself instead of calling ReadRecordType, so that a foreign file is
    // reported as not being NRBF at all. It has to run before the loop in Run, which refuses a
    // header record.
    void ReadHeader(RecordStream& stream) {
        const std::uint8_t first = _in.Byte("record type");
        if (first != 0) {
            const std::string what = IsKnownRecordType(first)
                                         ? std::string(Name(static_cast<RecordType>(first)))
                                         : "type " + std::to_string(first);
            _in.FailAt(0, "not an NRBF stream: the first record is " + what + ", not SerializedStreamHeader");
        }
        RecordScope scope(_in, RecordType::SerializedStreamHeader, 0);
        HeaderRecord header;
        header.rootId = _in.Int32("root id");
        header.headerId = _in.Int32("header id");
        // The two version numbers are judged together and the error points at the first: byte 9,
        // after the type byte and two ids of four bytes.
        const std::size_t versionAt = _in.Offset();
        header.majorVersion = _in.Int32("major version");
        header.minorVersion = _in.Int32("minor version");
        if (header.majorVersion != 1 || header.minorVersion != 0) {
            _in.FailAt(versionAt, "format version " + std::to_string(header.majorVersion) + "." +
                                      std::to_string(header.minorVersion) + " is not 1.0");
        }
        stream.records.push_back(Record{header, 0});
    }

    Record ReadLibrary(std::size_t start) {
        RecordScope scope(_in, RecordType::BinaryLibrary, start);
        LibraryRecord library;
        library.libraryId = _in.Int32("library id");
        // insert gives false for an id that is already in the set. With two definitions, a class
        // naming the id would have an ambiguous library. The error points at start + 1 because the
        // id follows the type byte.
        if (!_libraries.insert(library.libraryId).second) {
            _in.FailAt(start + 1, "library id " + std::to_string(library.libraryId) + " is defined twice");
        }
        library.name = _in.LengthPrefixedString("library name");
        return Record{std::move(library), start};
    }

    // Strings, arrays and classes share one id space, so an id can be used once per stream
    // whatever the record type. Negative ids pass.
    std::int32_t ReadObjectId(std::size_t recordStart) {
        const std::size_t at = _in.Offset();
        const std::int32_t id = _in.Int32("object id");
        if (id == 0) _in.FailAt(at, "object id 0 is not allowed");
        // emplace leaves an existing entry alone, so for a duplicate it->second is the offset of
        // the record that used the id first.
        const auto [it, inserted] = _objectIds.emplace(id, recordStart);
        if (!inserted) {
            _in.FailAt(at, "object id " + std::to_string(id) + " is already used by the record at byte " +
                               std::to_string(it->second));
        }
        return id;
    }

    // For counts whose items take at least bytesPerItem bytes each, so that a count the input
    // cannot hold is refused before memory is reserved for it. Dividing the bytes left avoids a
    // product that could overflow: with 10 bytes left and 4 per item, 10 / 4 = 2, so 2 passes and
    // 3 fails.
    std::int32_t ReadCount(std::string_view what, std::size_t bytesPerItem) {
        const std::size_t at = _in.Offset();
        const std::int32_t count = _in.Int32(what);
        if (count < 0) _in.FailAt(at, std::string(what) + " " + std::to_string(count) + " is negative");
        if (static_cast<std::size_t>(count) > _in.Remaining() / bytesPerItem) {
            _in.FailAt(at, std::string(what) + " " + std::to_string(count) + " needs more than the " +
                               std::to_string(_in.Remaining()) + " bytes left");
        }
        return count;
    }

    PrimitiveType ReadPrimitiveType(std::string_view what) {
        const std::size_t at = _in.Offset();
        const std::uint8_t value = _in.Byte(what);
        if (!IsValuePrimitiveType(value))
            _in.FailAt(
                at, std::string(what) + " " + std::to_string(value) + " is not a primitive type of values");
        return static_cast<PrimitiveType>(value);
    }

    // A library is known once its record has been read, so it has to come before the class that
    // names it. ReadValue makes room for this by accepting libraries in front of a value.
    std::int32_t ReadLibraryRef(std::string_view what) {
        const std::size_t at = _in.Offset();
        const std::int32_t id = _in.Int32(what);
        if (!_libraries.contains(id)) {
            _in.FailAt(
                at, std::string(what) + " " + std::to_string(id) + " names no earlier BinaryLibrary record");
        }
        return id;
    }

    BinaryType ReadBinaryType(std::string_view what) {
        const std::size_t at = _in.Offset();
        const std::uint8_t value = _in.Byte(what);
        if (!IsKnownBinaryType(value))
            _in.FailAt(at, std::string(what) + " " + std::to_string(value) + " is not a binary type");
        return static_cast<BinaryType>(value);
    }

    // The additional type information that follows the binary types.
    void ReadAdditionalInfo(MemberTypeInfo& info, const std::string& what) {
        // String, Object and the arrays of them have no further information and take the default.
        // Reading a byte for them would shift everything that follows.
        switch (info.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                info.primitive = ReadPrimitiveType("primitive type of " + what);
                break;
            case BinaryType::SystemClass:
                info.className = _in.LengthPrefixedString("class name of " + what);
                break;
            case BinaryType::Class:
                info.className = _in.LengthPrefixedString("class name of " + what);
                info.libraryId = ReadLibraryRef("library id of " + what);
                break;
            default:
                break;
        }
    }

    // Top-level records have depth 0, so maxDepth counts the levels below them: with a limit of 2,
    // depth 2 passes and depth 3 fails. The limit keeps the recursion through ReadValue from using
    // up the call stack.
    void CheckDepth(int depth, std::size_t start) {
        if (depth > _limits.maxDepth) {
            _in.FailAt(start, "records nest deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
    }

    Record ReadObject(RecordType type, std::size_t start, int depth) {
        CheckDepth(depth, start);
        // Set after the depth check, so the error for a record that nests too deep names the
        // enclosing record.
        RecordScope scope(_in, type, start);
        switch (type) {
            case RecordType::BinaryObjectString: {
                StringRecord record;
                record.objectId = ReadObjectId(start);
                record.value = _in.LengthPrefixedString("string value");
                return Record{std::move(record), start};
            }
            case RecordType::ClassWithId:
                return ReadClassWithId(start, depth);
            case RecordType::BinaryArray:
                return ReadBinaryArray(start, depth);
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadSingleArray(type, start, depth);
            // The class records that bring their own member names. The default can stand for them
            // because both callers test IsObjectRecord first.
            default:
                return ReadClass(type, start, depth);
        }
    }

    // Reads the fields in stream order; the record type decides whether member types and a library
    // id are among them. On the way it stores the layout that later ClassWithId records use.
    Record ReadClass(RecordType type, std::size_t start, int depth) {
        ClassRecord record;
        record.type = type;
        record.objectId = ReadObjectId(start);
        record.name = _in.LengthPrefixedString("class name");
        // A name takes at least the one byte of its length prefix, which bounds the count before
        // the reserve below.
        const std::int32_t count = ReadCount("member count", 1);
        record.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            record.memberNames.push_back(_in.LengthPrefixedString("name of member " + std::to_string(i)));
        }
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            // Each binary type is one byte, so input that is too short fails before the resize.
            _in.Require(static_cast<std::size_t>(count), "binary types of the members");
            record.memberTypes.resize(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < record.memberTypes.size(); ++i) {
                record.memberTypes[i].kind = ReadBinaryType("binary type of member " + record.memberNames[i]);
            }
            // A second loop, because the stream gives the kinds of all members first and their
            // details afterwards. For an Int32, a String and a user class that is three kind
            // bytes, then a primitive type, nothing, and a class name with a library id.
            for (std::size_t i = 0; i < record.memberTypes.size(); ++i) {
                ReadAdditionalInfo(record.memberTypes[i], "member " + record.memberNames[i]);
            }
        }
        // System classes store no library id, so libraryId keeps its default for them.
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            record.libraryId = ReadLibraryRef("library id");
        }
        // A deque keeps references to its elements valid when it grows at the end. This is needed
        // because nested classes add layouts while this one is still in use, and because _layouts
        // holds pointers to the elements.
        ClassLayout& layout = _layoutStore.emplace_back();
        layout.types = record.memberTypes;
        layout.typed = typed;
        layout.labels.reserve(record.memberNames.size());
        for (const std::string& name : record.memberNames)
            layout.labels.push_back(MemberLabel(name));
        // Registered before the values are read, since a member may hold another object of the
        // same class, such as the next node of a linked list, as a ClassWithId naming this id.
        // ReadObjectId has ruled out duplicates, so the emplace does insert.
        _layouts.emplace(record.objectId, &layout);
        ReadMemberValues(layout, record.values, depth);
        return Record{std::move(record), start};
    }

    // The stream holds only the object id, the metadata id and the values here. The layout comes
    // from the earlier record, and the returned record has no class name or member names of its
    // own.
    Record ReadClassWithId(std::size_t start, int depth) {
        ClassRecord record;
        record.type = RecordType::ClassWithId;
        record.objectId = ReadObjectId(start);
        const std::size_t at = _in.Offset();
        record.metadataId = _in.Int32("metadata id");
        const auto layout = _layouts.find(record.metadataId);
        if (layout == _layouts.end()) {
            _in.FailAt(at, "metadata id " + std::to_string(record.metadataId) +
                               " names no earlier record that gave a class layout");
        }
        // Later ClassWithId records may name this object for the same layout.
        const ClassLayout& shared = *layout->second;
        // The layout is taken from the iterator before this emplace, which may rehash the map and
        // invalidate the iterator. The layout itself does not move.
        _layouts.emplace(record.objectId, &shared);
        ReadMemberValues(shared, record.values, depth);
        return Record{std::move(record), start};
    }

    // Appends the values in member order. Libraries found in front of a value land in `values`
    // too, so an index into it need not be the index of the member.
    void ReadMemberValues(const ClassLayout& layout, std::vector<Record>& values, int depth) {
        // Every value takes at least one byte.
        _in.Require(layout.labels.size(), "the member values");
        // A ClassWithId has no member count of its own, so without the check above a few bytes
        // naming a large class could reserve space for all its members.
        values.reserve(layout.labels.size());
        for (std::size_t i = 0; i < layout.labels.size(); ++i) {
            // A member declared as primitive is stored bare, with no record type in front: an
            // Int32 is just its four bytes. Without declared types the reader could not know the
            // width, so those values come as records.
            if (layout.typed && layout.types[i].kind == BinaryType::Primitive) {
                const std::size_t at = _in.Offset();
                Primitive value = PrimitiveCodec::Read(_in, layout.types[i].primitive, layout.labels[i]);
                // The flag is false for a bare value and true for one from a MemberPrimitiveTyped
                // record.
                values.push_back(Record{PrimitiveRecord{value, false}, at});
            } else {
                ReadValue(values, false, depth, layout.labels[i]);
            }
        }
    }

    // One value record (with any BinaryLibrary records in front of it) into `out`; returns how
    // many elements it stands for.
    std::int64_t ReadValue(std::vector<Record>& out, bool inArray, int depth, std::string_view what) {
        // Only BinaryLibrary goes round again: it stands for no element, so the value behind it is
        // still to be read.
        while (true) {
            const std::size_t start = _in.Offset();
            const RecordType type = ReadRecordType(what);
            switch (type) {
                case RecordType::BinaryLibrary:
                    out.push_back(ReadLibrary(start));
                    continue;
                case RecordType::ObjectNull:
                    out.push_back(Record{NullRecord{type, 1}, start});
                    return 1;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    RecordScope scope(_in, type, start);
                    // A member takes exactly one value, while a run may cover several.
                    if (!inArray)
                        _in.FailAt(start, "a run of nulls can only stand inside an array, not as the " +
                                              std::string(what));
                    // The two run records differ in the width of the count: one byte, so at most
                    // 255, or four bytes.
                    const std::int32_t count = type == RecordType::ObjectNullMultiple256
                                                   ? static_cast<std::int32_t>(_in.Byte("null count"))
                                                   : _in.Int32("null count");
                    // Zero would cover nothing, and a negative count would make the number of
                    // elements left in ReadElements grow.
                    if (count < 1)
                        _in.FailAt(start + 1, "null count " + std::to_string(count) + " is not positive");
                    out.push_back(Record{NullRecord{type, count}, start});
                    return count;
                }
                case RecordType::MemberReference: {
                    RecordScope scope(_in, type, start);
                    // Not looked up in _objectIds, because the object may come later in the
                    // stream. Reading succeeds even if no record has this id.
                    const std::int32_t id = _in.Int32("referenced object id");
                    out.push_back(Record{ReferenceRecord{id}, start});
                    return 1;
                }
                case RecordType::MemberPrimitiveTyped: {
                    RecordScope scope(_in, type, start);
                    const PrimitiveType primitive = ReadPrimitiveType("primitive type");
                    Primitive value = PrimitiveCodec::Read(_in, primitive, "value");
                    out.push_back(Record{PrimitiveRecord{value, true}, start});
                    return 1;
                }
                default:
                    if (!IsObjectRecord(type)) {
                        _in.FailAt(start, "a " + std::string(Name(type)) + " record cannot stand as the " +
                                              std::string(what));
                    }
                    // The one place where the depth grows.
                    out.push_back(ReadObject(type, start, depth + 1));
                    return 1;
            }
        }
    }

    // Reads until `count` elements are covered, which can take far fewer records. For 5 elements
    // given as a string, a run of 3 nulls and a string, `left` goes 5, 4, 1, 0.
    void ReadElements(std::vector<Record>& out, std::int64_t count, int depth) {
        std::int64_t left = count;
        while (left > 0) {
            const std::size_t start = _in.Offset();
            const std::int64_t covered = ReadValue(out, true, depth, "array element");
            // With 2 elements left, a run of 3 fails here; otherwise `left` would turn negative
            // and the loop would end with more elements than the array has.
            if (covered > left) {
                _in.FailAt(start, "a run of " + std::to_string(covered) +
                                      " nulls runs past the end of the array (" + std::to_string(left) +
                                      " elements left)");
            }
            // A run of a few bytes can claim up to 2^31 - 1 elements, so runs are added up over
            // the whole stream. A single null has used input of its own and is not counted. With a
            // limit of 1000, two runs of 600 in different arrays fail at the second.
            if (covered > 1) {
                _impliedNulls += static_cast<std::size_t>(covered);
                if (_impliedNulls > _limits.maxImpliedNulls) {
                    _in.FailAt(start, "null runs stand for more than " +
                                          std::to_string(_limits.maxImpliedNulls) + " elements");
                }
            }
            left -= covered;
        }
    }

    // Primitive elements go to `primitives` and others to `values`, so only one of the two is
    // filled.
    Record ReadSingleArray(RecordType type, std::size_t start, int depth) {
        ArrayRecord record;
        record.type = type;
        record.objectId = ReadObjectId(start);
        // Not checked against the bytes left here: runs of nulls stand for many elements in a
        // few bytes. Primitive values are checked when they are read.
        const std::size_t at = _in.Offset();
        const std::int32_t length = _in.Int32("array length");
        if (length < 0) _in.FailAt(at, "array length " + std::to_string(length) + " is negative");
        record.lengths = {length};
        if (type == RecordType::ArraySinglePrimitive) {
            record.elementType.kind = BinaryType::Primitive;
            record.elementType.primitive = ReadPrimitiveType("element type");
            record.primitives = PrimitiveCodec::ReadArray(_in, record.elementType.primitive,
                                                          static_cast<std::size_t>(length), "array element");
        } else {
            // No element type is stored for these arrays; the record type implies it.
            record.elementType.kind =
                type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            ReadElements(record.values, length, depth);
        }
        return Record{std::move(record), start};
    }

    // The general array form: array type, rank, lengths, lower bounds if the type has them,
    // element type, elements. As the lengths come before the element type, they are only held to
    // the 32-bit range at first.
    Record ReadBinaryArray(std::size_t start, int depth) {
        ArrayRecord record;
        record.type = RecordType::BinaryArray;
        record.objectId = ReadObjectId(start);
        const std::size_t typeAt = _in.Offset();
        const std::uint8_t arrayType = _in.Byte("array type");
        if (!IsKnownBinaryArrayType(arrayType))
            _in.FailAt(typeAt, "array type " + std::to_string(arrayType) + " is unknown");
        record.arrayType = static_cast<BinaryArrayType>(arrayType);
        const std::size_t rankAt = _in.Offset();
        // A four-byte length follows for each dimension, which bounds the rank by the bytes left.
        const std::int32_t rank = ReadCount("rank", 4);
        const bool rectangular = record.arrayType == BinaryArrayType::Rectangular ||
                                 record.arrayType == BinaryArrayType::RectangularOffset;
        // Single and jagged arrays have one dimension; a jagged array nests through elements that
        // are arrays themselves.
        if (rank < 1 || (!rectangular && rank != 1)) {
            _in.FailAt(rankAt, "rank " + std::to_string(rank) + " does not fit a " +
                                   std::string(Name(record.arrayType)) + " array");
        }
        std::int64_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::size_t at = _in.Offset();
            const std::int32_t length = _in.Int32("array length");
            if (length < 0) _in.FailAt(at, "array length " + std::to_string(length) + " is negative");
            // Checked after each factor, so both factors are at most 2^31 - 1 and the 64-bit
            // product cannot overflow. Lengths 65536 and 32768 give 2^31 and fail.
            count *= length;
            if (count > INT32_MAX) _in.FailAt(at, "the array has more than 2^31 - 1 elements");
            record.lengths.push_back(length);
        }
        if (HasOffsets(record.arrayType)) {
            for (std::int32_t i = 0; i < rank; ++i) {
                const std::size_t at = _in.Offset();
                const std::int32_t bound = _in.Int32("lower bound");
                // The last index is bound + length - 1, worked out in 64 bits because the sum can
                // leave the 32-bit range. Bound 2147483647 passes with length 1 and fails with
                // length 2; negative bounds are allowed.
                if (std::int64_t{bound} + record.lengths[static_cast<std::size_t>(i)] - 1 > INT32_MAX) {
                    _in.FailAt(at, "lower bound " + std::to_string(bound) + " puts indexes past 2^31 - 1");
                }
                record.lowerBounds.push_back(bound);
            }
        }
        record.elementType.kind = ReadBinaryType("element binary type");
        ReadAdditionalInfo(record.elementType, "the elements");
        // Only Primitive elements are stored bare. Elements of kind PrimitiveArray are records, so
        // ReadElements takes them.
        if (record.elementType.kind == BinaryType::Primitive) {
            record.primitives = PrimitiveCodec::ReadArray(_in, record.elementType.primitive,
                                                          static_cast<std::size_t>(count), "array element");
        } else {
            ReadElements(record.values, count, depth);
        }
        return Record{std::move(record), start};
    }

    ByteReader _in;
    ReadLimits _limits;
    std::unordered_set<std::int32_t> _libraries;
    std::unordered_map<std::int32_t, std::size_t> _objectIds;  // id → offset of its record
    // Owns the layouts; several ids in _layouts can point to the same one.
    std::deque<ClassLayout> _layoutStore;
    std::unordered_map<std::int32_t, const ClassLayout*> _layouts;  // object id → the layout of its class
    // Never reset between arrays, as the limit is for the whole stream.
    std::size_t _impliedNulls = 0;
};

}  // namespace

RecordStream RecordReader::Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    // A fresh Parser for each call, so ids from one stream cannot clash with those of another.
    return Parser(bytes, limits).Run();
}

}  // namespace bw::nrbf
