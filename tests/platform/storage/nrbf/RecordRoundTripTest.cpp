// Every record kind and every primitive type written as bytes and read back unchanged.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/storage/nrbf/GraphDecoder.h"
#include "platform/storage/nrbf/RecordReader.h"
#include "platform/storage/nrbf/RecordWriter.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::MemberTypeInfo;
using nrbf::PrimitiveType;
using nrbf::Record;
using nrbf::RecordType;

// Builds record streams in memory, writes them with RecordWriter, reads the bytes back with
// RecordReader and compares the two sides. The small builders fill in record structs and leave the
// offset at 0; the reader sets real offsets. EveryRecordKind joins such records into one stream
// whose parts refer to each other by object id, so ids, lengths and values have to stay in step
// there. GraphDecoder then turns the records that were read into a graph, which shows how
// references, null runs and shared layouts come out.
Record Prim(nrbf::Primitive value, bool typed = false) {
    return Record{nrbf::PrimitiveRecord{value, typed}, 0};
}
Record Ref(std::int32_t id) {
    return Record{nrbf::ReferenceRecord{id}, 0};
}
// The default count of 1 suits ObjectNull; the two ObjectNullMultiple kinds stand for count
// elements and need it given.
Record Null(RecordType type = RecordType::ObjectNull, std::int32_t count = 1) {
    return Record{nrbf::NullRecord{type, count}, 0};
}
Record Str(std::int32_t id, std::string text) {
    return Record{nrbf::StringRecord{id, std::move(text)}, 0};
}
// Which arguments matter depends on kind: primitive for Primitive and PrimitiveArray, name for
// SystemClass and Class, and library for Class only, where it must be the id of a LibraryRecord.
MemberTypeInfo Type(BinaryType kind, PrimitiveType primitive = PrimitiveType::None, std::string name = {},
                    std::int32_t library = 0) {
    return MemberTypeInfo{kind, primitive, std::move(name), library};
}

// Types stay empty for the record kinds without member types, and library is 0 for system classes.
// The values go in member order, one for each name. The metadata id is not set, so a ClassWithId
// is filled in by hand.
nrbf::ClassRecord Class(RecordType type, std::int32_t id, std::string name, std::vector<std::string> members,
                        std::vector<MemberTypeInfo> types, std::int32_t library, std::vector<Record> values) {
    nrbf::ClassRecord record;
    record.type = type;
    record.objectId = id;
    record.name = std::move(name);
    record.memberNames = std::move(members);
    record.memberTypes = std::move(types);
    record.libraryId = library;
    record.values = std::move(values);
    return record;
}

// Leaves the contents to the caller: values for arrays of records, primitives for arrays of raw
// primitive values. Together they must fill the product of lengths, with null runs counted in
// full.
nrbf::ArrayRecord Array(RecordType type, std::int32_t id, std::vector<std::int32_t> lengths,
                        MemberTypeInfo element, BinaryArrayType arrayType = BinaryArrayType::Single,
                        std::vector<std::int32_t> lowerBounds = {}) {
    nrbf::ArrayRecord record;
    record.type = type;
    record.objectId = id;
    record.lengths = std::move(lengths);
    record.elementType = std::move(element);
    record.arrayType = arrayType;
    record.lowerBounds = std::move(lowerBounds);
    return record;
}

// One stream with every record kind of the format, every binary type and every array shape.
nrbf::RecordStream EveryRecordKind() {
    nrbf::RecordStream stream;
    // Takes the body by value, so a named record passed in is copied and later changes to it do
    // not reach the stream.
    auto add = [&](auto body) { stream.records.push_back(Record{std::move(body), 0}); };
    add(nrbf::HeaderRecord{1, -1, 1, 0});
    add(nrbf::LibraryRecord{2, "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"});
    // Eight members, one for each binary type, with names, types and values in the same order.
    // Ref(4) to Ref(7) point forward to records added below, so the decoder has to resolve ids
    // that come later.
    add(Class(
        RecordType::ClassWithMembersAndTypes, 1, "Game.All", {"p", "s", "o", "sc", "c", "oa", "sa", "pa"},
        {Type(BinaryType::Primitive, PrimitiveType::Int32), Type(BinaryType::String),
         Type(BinaryType::Object), Type(BinaryType::SystemClass, PrimitiveType::None, "System.Version"),
         Type(BinaryType::Class, PrimitiveType::None, "Game.Item", 2), Type(BinaryType::ObjectArray),
         Type(BinaryType::StringArray), Type(BinaryType::PrimitiveArray, PrimitiveType::Byte)},
        2,
        {Prim(std::int32_t{-5}), Str(3, "text"), Prim(2.5, true), Null(), Ref(4), Ref(5), Ref(6), Ref(7)}));
    // No member types are written for this kind, so a primitive value has to carry its own type,
    // hence the true passed to Prim.
    add(Class(RecordType::ClassWithMembers, 4, "Game.Item", {"a", "b", "c"}, {}, 2,
              {Prim(std::int64_t{1} << 40, true), Null(), Ref(3)}));
    add(Class(RecordType::SystemClassWithMembers, 8, "System.Untyped", {"x"}, {}, 0, {Prim(true, true)}));
    add(Class(RecordType::SystemClassWithMembersAndTypes, 9, "System.Version", {"major", "minor"},
              {Type(BinaryType::Primitive, PrimitiveType::Int32),
               Type(BinaryType::Primitive, PrimitiveType::Int32)},
              0, {Prim(std::int32_t{4}), Prim(std::int32_t{0})}));
    nrbf::ClassRecord withId;
    withId.type = RecordType::ClassWithId;
    withId.objectId = 10;
    // Object 9, the System.Version above, supplies the names and types, so it has to come earlier
    // in the stream. Its members are Int32, which is why the two values are raw.
    withId.metadataId = 9;
    withId.values = {Prim(std::int32_t{5}), Prim(std::int32_t{1})};
    add(withId);

    nrbf::ArrayRecord objects = Array(RecordType::ArraySingleObject, 5, {5}, Type(BinaryType::Object));
    // Five elements from five records: the Char is 1, the null run 2, the two references 1 each,
    // and the library record none, as it only stands before the value that follows it.
    objects.values = {Prim(nrbf::Char{u'\u00e9'}, true), Null(RecordType::ObjectNullMultiple256, 2), Ref(1),
                      Record{nrbf::LibraryRecord{11, "Other, Version=2.0.0.0"}, 0}, Ref(10)};
    add(objects);
    nrbf::ArrayRecord strings = Array(RecordType::ArraySingleString, 6, {300}, Type(BinaryType::String));
    // 1 + 298 + 1 = 300 elements. A run of 298 does not fit the one-byte count of
    // ObjectNullMultiple256, and a text of 200 bytes needs a length prefix of two bytes.
    strings.values = {Str(12, std::string(200, 'x')), Null(RecordType::ObjectNullMultiple, 298), Ref(12)};
    add(strings);
    nrbf::ArrayRecord bytes =
        Array(RecordType::ArraySinglePrimitive, 7, {3}, Type(BinaryType::Primitive, PrimitiveType::Byte));
    bytes.primitives = {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{255}};
    add(bytes);

    nrbf::ArrayRecord grid =
        Array(RecordType::BinaryArray, 13, {2, 3}, Type(BinaryType::Primitive, PrimitiveType::Int16),
              BinaryArrayType::Rectangular);
    for (std::int16_t i = 0; i < 6; ++i)
        grid.primitives.push_back(i);
    add(grid);
    nrbf::ArrayRecord offsetGrid = Array(RecordType::BinaryArray, 14, {2, 1},
                                         Type(BinaryType::Class, PrimitiveType::None, "Game.Item", 2),
                                         BinaryArrayType::RectangularOffset, {1, -3});
    // Lengths 2 and 1 make two elements; the lower bounds 1 and -3 shift the indexes but not the
    // number of values.
    offsetGrid.values = {Ref(4), Null()};
    add(offsetGrid);
    nrbf::ArrayRecord jagged =
        Array(RecordType::BinaryArray, 15, {2}, Type(BinaryType::PrimitiveArray, PrimitiveType::Byte),
              BinaryArrayType::Jagged);
    jagged.values = {Ref(7), Null()};
    add(jagged);
    nrbf::ArrayRecord jaggedOffset = Array(RecordType::BinaryArray, 16, {1}, Type(BinaryType::StringArray),
                                           BinaryArrayType::JaggedOffset, {5});
    jaggedOffset.values = {Ref(6)};
    add(jaggedOffset);
    nrbf::ArrayRecord singleOffset =
        Array(RecordType::BinaryArray, 17, {2}, Type(BinaryType::Primitive, PrimitiveType::Decimal),
              BinaryArrayType::SingleOffset, {-1});
    singleOffset.primitives = {*nrbf::Decimal::Parse("-1.50"),
                               *nrbf::Decimal::Parse("79228162514264337593543950335")};
    add(singleOffset);
    nrbf::ArrayRecord singleClass =
        Array(RecordType::BinaryArray, 18, {1},
              Type(BinaryType::SystemClass, PrimitiveType::None, "System.Version"));
    // A value type in place in an array, then one that names its layout.
    singleClass.values = {
        Record{Class(RecordType::SystemClassWithMembersAndTypes, -19, "System.Pair", {"v"},
                     {Type(BinaryType::Primitive, PrimitiveType::UInt16)}, 0, {Prim(std::uint16_t{9})}),
               0}};
    add(singleClass);
    add(nrbf::EndRecord{});
    return stream;
}

// Flattens the tree depth first, a container before its contents, so that nesting and order count
// in the comparison. Elements of primitive arrays do not appear, as they are not records.
std::vector<RecordType> Types(const std::vector<Record>& records) {
    std::vector<RecordType> types;
    for (const Record& record : records) {
        types.push_back(record.Type());
        if (const auto* cls = std::get_if<nrbf::ClassRecord>(&record.body)) {
            const auto inner = Types(cls->values);
            types.insert(types.end(), inner.begin(), inner.end());
        } else if (const auto* array = std::get_if<nrbf::ArrayRecord>(&record.body)) {
            const auto inner = Types(array->values);
            types.insert(types.end(), inner.begin(), inner.end());
        }
    }
    return types;
}

TEST(RecordRoundTripTest, EveryRecordKindReadsBackAsWritten) {
    const nrbf::RecordStream stream = EveryRecordKind();
    const std::vector<std::uint8_t> bytes = nrbf::RecordWriter::Write(stream);
    const nrbf::RecordStream read = nrbf::RecordReader::Read(bytes);
    EXPECT_EQ(read.endOffset, bytes.size());
    EXPECT_EQ(Types(read.records), Types(stream.records));
    // Comparing types says nothing about values; writing the records that were read and getting
    // the same bytes covers ids, names, counts and values as well.
    EXPECT_EQ(nrbf::RecordWriter::Write(read), bytes);

    // Offsets point at each record's type byte.
    for (const Record& record : read.records) {
        if (record.Type() != RecordType::SerializedStreamHeader) {
            EXPECT_EQ(bytes[record.offset], static_cast<std::uint8_t>(record.Type()));
        }
    }
    // Index 11 counts top-level records from the header at 0, so adding a record before offsetGrid
    // in EveryRecordKind moves it.
    const auto& offsetGrid = std::get<nrbf::ArrayRecord>(read.records[11].body);
    EXPECT_EQ(offsetGrid.lowerBounds, (std::vector<std::int32_t>{1, -3}));

    // The records make a graph: references resolve, null runs expand, layouts are shared.
    const nrbf::Graph graph = nrbf::GraphDecoder::Decode(read);
    const nrbf::ClassNode& root = graph.ClassAt(graph.Root());
    EXPECT_EQ(root.Get<std::int32_t>("p"), -5);
    EXPECT_EQ(graph.TextOf(root.Get("s")), "text");
    EXPECT_EQ(root.Get<double>("o"), 2.5);
    EXPECT_TRUE(root.Get("sc").IsNull());
    const nrbf::ClassNode& item = graph.ClassOf(root.Get("c"));
    EXPECT_FALSE(item.typed);
    // The string written in place as member s and the Ref(3) in Game.Item must end up as one node,
    // not as two equal texts.
    EXPECT_EQ(item.Get("c").AsNode(), root.Get("s").AsNode());
    const nrbf::ArrayNode& objects = graph.ArrayOf(root.Get("oa"));
    ASSERT_EQ(objects.elements.size(), 5u);
    EXPECT_EQ(objects.elements[0].Get<nrbf::Char>().code, u'\u00e9');
    EXPECT_TRUE(objects.elements[1].IsNull() && objects.elements[2].IsNull());
    // After the run is expanded to elements 1 and 2, the root reference is element 3 and object 10
    // is element 4; the library record between them takes no index.
    EXPECT_EQ(objects.elements[3].AsNode(), graph.Root());
    EXPECT_EQ(graph.ClassOf(objects.elements[4]).Get<std::int32_t>("major"), 5);
    EXPECT_EQ(graph.ClassOf(objects.elements[4]).name, "System.Version");
    EXPECT_EQ(graph.ArrayOf(root.Get("sa")).elements.size(), 300u);
}

TEST(RecordRoundTripTest, EveryPrimitiveTypeKeepsItsValue) {
    using L8 = std::numeric_limits<std::int8_t>;
    using L16 = std::numeric_limits<std::int16_t>;
    using L32 = std::numeric_limits<std::int32_t>;
    using L64 = std::numeric_limits<std::int64_t>;
    // Limits of each type plus values that compare oddly, such as -0.0f and NaN. The three Chars
    // take one, two and three bytes in UTF-8.
    const std::vector<nrbf::Primitive> values{
        true,
        false,
        std::uint8_t{255},
        std::int8_t{L8::min()},
        std::int16_t{L16::min()},
        std::uint16_t{65535},
        std::int32_t{L32::min()},
        std::uint32_t{4294967295u},
        std::int64_t{L64::min()},
        std::uint64_t{18446744073709551615ull},
        -0.0f,
        std::numeric_limits<float>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        1e308,
        nrbf::Char{u'A'},
        nrbf::Char{u'\u00e9'},
        nrbf::Char{u'\u20ac'},
        *nrbf::Decimal::Parse("-79228162514264337593543950335"),
        *nrbf::Decimal::Parse("0.0000000000000000000000000001"),
        nrbf::TimeSpan{L64::min()},
        nrbf::DateTime::FromTicks(nrbf::DateTime::MaxTicks, nrbf::DateTimeKind::Utc),
        nrbf::DateTime::FromTicks(0, nrbf::DateTimeKind::LocalAmbiguousDst),
    };
    for (const nrbf::Primitive& value : values) {
        SCOPED_TRACE(nrbf::ToString(value));
        const PrimitiveType type = nrbf::TypeOf(value);
        nrbf::RecordStream stream;
        // The default header has to name object 1 as the root, since the class below is looked up
        // through graph.Root().
        stream.records.push_back(Record{nrbf::HeaderRecord{}, 0});
        // Raw in a typed class, typed in an object array, and in a primitive array.
        stream.records.push_back(Record{Class(RecordType::SystemClassWithMembersAndTypes, 1, "System.Box",
                                              {"v"}, {Type(BinaryType::Primitive, type)}, 0, {Prim(value)}),
                                        0});
        nrbf::ArrayRecord objects = Array(RecordType::ArraySingleObject, 2, {1}, Type(BinaryType::Object));
        objects.values = {Prim(value, true)};
        stream.records.push_back(Record{objects, 0});
        nrbf::ArrayRecord primitives =
            Array(RecordType::ArraySinglePrimitive, 3, {1}, Type(BinaryType::Primitive, type));
        primitives.primitives = {value};
        stream.records.push_back(Record{primitives, 0});
        stream.records.push_back(Record{nrbf::EndRecord{}, 0});

        const std::vector<std::uint8_t> bytes = nrbf::RecordWriter::Write(stream);
        const nrbf::Graph graph = nrbf::GraphDecoder::Decode(nrbf::RecordReader::Read(bytes));
        const nrbf::Primitive& raw = graph.ClassAt(graph.Root()).Get("v").AsPrimitive();
        // Nodes are numbered from 0 in the order of their records, so ids 1, 2 and 3 become nodes
        // 0, 1 and 2.
        const nrbf::Primitive& typed = graph.ArrayAt(nrbf::NodeRef{1}).elements[0].AsPrimitive();
        const nrbf::Primitive& element = graph.ArrayAt(nrbf::NodeRef{2}).elements[0].AsPrimitive();
        for (const nrbf::Primitive* read : {&raw, &typed, &element}) {
            ASSERT_EQ(nrbf::TypeOf(*read), type);
            // NaN is unequal to itself, so for it only the type is checked.
            if (const double* d = std::get_if<double>(read); d && std::isnan(*d)) continue;
            EXPECT_EQ(*read, value);
        }
        // -0.0f == 0.0f holds, so EXPECT_EQ above would miss a lost sign. For types other than
        // float both sides fall back to 1.0f and the check passes trivially.
        EXPECT_EQ(std::signbit(std::get_if<float>(&raw) ? *std::get_if<float>(&raw) : 1.0f),
                  std::signbit(std::get_if<float>(&value) ? *std::get_if<float>(&value) : 1.0f));
    }
}

TEST(RecordRoundTripTest, CharArraysCarrySurrogatePairsAsOneSequence) {
    nrbf::ArrayRecord chars =
        Array(RecordType::ArraySinglePrimitive, 1, {4}, Type(BinaryType::Primitive, PrimitiveType::Char));
    // "a", then U+1F600 as a surrogate pair, then "€".
    chars.primitives = {nrbf::Char{u'a'}, nrbf::Char{0xD83D}, nrbf::Char{0xDE00}, nrbf::Char{u'\u20ac'}};
    nrbf::RecordStream stream;
    stream.records = {Record{nrbf::HeaderRecord{}, 0}, Record{chars, 0}, Record{nrbf::EndRecord{}, 0}};
    const std::vector<std::uint8_t> bytes = nrbf::RecordWriter::Write(stream);
    // Skips the 17 header bytes and the 10 before the values, 1 type + 4 id + 4 length + 1
    // primitive type, and drops MessageEnd. The length counts UTF-16 units: 4 Chars here take 1 +
    // 4 + 3 = 8 bytes.
    const std::vector<std::uint8_t> payload(bytes.begin() + 17 + 10, bytes.end() - 1);
    EXPECT_EQ(payload, (std::vector<std::uint8_t>{'a', 0xF0, 0x9F, 0x98, 0x80, 0xE2, 0x82, 0xAC}));
    const nrbf::RecordStream read = nrbf::RecordReader::Read(bytes);
    // The four-byte sequence has to split again into the halves 0xD83D and 0xDE00, two elements of
    // the array.
    EXPECT_EQ(std::get<nrbf::ArrayRecord>(read.records[1].body).primitives, chars.primitives);

    // A lone half has no UTF-8 form: in an array it becomes U+FFFD, alone it cannot be written.
    chars.lengths = {1};
    chars.primitives = {nrbf::Char{0xD800}};
    // The record in the stream is a copy of chars, so it has to be replaced after the change.
    stream.records[1] = Record{chars, 0};
    const nrbf::RecordStream replaced = nrbf::RecordReader::Read(nrbf::RecordWriter::Write(stream));
    EXPECT_EQ(std::get<nrbf::ArrayRecord>(replaced.records[1].body).primitives[0],
              nrbf::Primitive(nrbf::Char{0xFFFD}));
    stream.records[1] = Prim(nrbf::Char{0xDC00}, true);
    EXPECT_THROW(nrbf::RecordWriter::Write(stream), nrbf::GraphError);
}

}  // namespace
