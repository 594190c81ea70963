// Damaged streams of every kind fail with FormatError naming where and what, and never crash,
// hang or allocate for counts the bytes cannot hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/nrbf/Nrbf.h"
#include "tests/platform/storage/nrbf/NrbfTestSupport.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbftest::Bytes;

// Builds small damaged NRBF streams byte by byte and checks that nrbf::Read throws FormatError
// with the expected message, offset and record name. Cases holds the table, and ReadError turns
// the exception into a value to inspect. Two tests damage whole streams, from RichStream and from
// the samples folder, by cutting them short or changing single bytes. The last three exercise the
// limits on implied nulls, nesting depth and memory. Offsets in the table follow from the layout:
// Header writes 17 bytes, one type byte and four Int32, so the next record starts at byte 17.
const std::string Lib = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Reads and returns the error, or fails the test when there is none or it is of another type.
nrbf::FormatError ReadError(const std::vector<std::uint8_t>& bytes, const nrbf::ReadLimits& limits = {}) {
    // Only FormatError is caught here; another exception type leaves the function and reaches
    // GoogleTest, which by default reports it as a failure of the running test.
    try {
        nrbf::Read(bytes, limits);
    } catch (const nrbf::FormatError& error) {
        return error;
    }
    ADD_FAILURE() << "the stream read without an error";
    return nrbf::FormatError(0, "", 0, "none");
}

// A class Game.Box { Int32 n; String s; Object o; } with its library.
Bytes BoxStart(std::int32_t id = 1) {
    Bytes b;
    b.Header(id).Library(2, Lib);
    // After the names come the binary type bytes of the three members, Primitive, String and
    // Object, and only then the extra byte that Primitive needs, 8 for Int32; the last Int32 is
    // the library id. The values are left to the caller: a following I32(1) is n, and the byte
    // after it starts the record for s.
    b.U8(5).I32(id).Str("Game.Box").I32(3).Str("n").Str("s").Str("o").Raw({0, 1, 2}).U8(8).I32(2);
    return b;
}

// An offset of 0 or an empty record name switches that check off; problem is searched for as a
// substring of the message.
struct DamageCase {
    const char* name;
    Bytes bytes;
    const char* problem;      // part of the message
    std::size_t offset;       // where the fault is reported
    const char* record = "";  // the record named, when one is
};

std::vector<DamageCase> Cases() {
    std::vector<DamageCase> cases;
    cases.push_back({"empty input", Bytes(), "truncated", 0});
    cases.push_back({"not a stream", Bytes().Raw({'{', '}'}), "not an NRBF stream", 0});
    cases.push_back({"header starts with another record", Bytes().U8(11), "first record is MessageEnd", 0});
    cases.push_back({"format version 2.0", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(),
                     "format version 2.0", 9, "SerializedStreamHeader"});
    cases.push_back({"unknown record type", Bytes().Header().U8(19).End(), "unknown record type 19", 17});
    cases.push_back({"record type 255", Bytes().Header().U8(255), "unknown record type 255", 17});
    cases.push_back(
        {"a second header", Bytes().Header().Header().End(), "cannot stand at the top level", 17});
    cases.push_back(
        {"top-level reference", Bytes().Header().U8(9).I32(1).End(), "cannot stand at the top level", 17});
    cases.push_back(
        {"method call record", Bytes().Header().U8(21).End(), "cannot stand at the top level", 17});
    cases.push_back({"no MessageEnd", Bytes().Header().U8(6).I32(1).Str("a"), "truncated", 24});
    cases.push_back({"string longer than the bytes",
                     Bytes().Header().U8(6).I32(1).U8(40).Raw({'a', 'b'}).End(), "says it has 40 bytes", 22,
                     "BinaryObjectString"});
    // Five prefix bytes carry 7 bits each; the fifth adds its bits from position 28 up, so 0x7F
    // there reaches bit 34, beyond a positive Int32.
    cases.push_back({"string length over 31 bits",
                     Bytes().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).End(),
                     "does not fit 31 bits", 22, "BinaryObjectString"});
    cases.push_back({"object id 0", Bytes().Header(0).U8(6).I32(0).Str("a").End(), "object id 0", 18,
                     "BinaryObjectString"});
    // The first record fills bytes 17 to 23, so the second starts at 24 and its id stands at 25.
    // The message names the earlier holder of the id by its type byte, 17.
    cases.push_back({"duplicate object id",
                     Bytes().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End(),
                     "already used by the record at byte 17", 25, "BinaryObjectString"});
    cases.push_back({"duplicate library id", Bytes().Header().Library(2, "A").Library(2, "B").End(),
                     "defined twice", 25, "BinaryLibrary"});
    // References may point forward, so an unknown id can be judged only after the rest of the
    // stream is read; the error must still name the MemberReference record.
    cases.push_back({"dangling reference", BoxStart().I32(1).U8(9).I32(77).U8(10).End(), "names object 77", 0,
                     "MemberReference"});
    cases.push_back({"root never defined", Bytes().Header(5).U8(6).I32(1).Str("a").End(), "root object id 5",
                     1, "SerializedStreamHeader"});
    // The count stands at 17 + 1 + 4 + 9 = 31, where 9 is the length prefix and the eight letters
    // of System.X. Each member needs bytes for its name, so this count cannot fit what is left.
    cases.push_back({"huge member count", Bytes().Header().U8(4).I32(1).Str("System.X").I32(0x7FFFFFFF).End(),
                     "member count 2147483647", 31, "SystemClassWithMembersAndTypes"});
    cases.push_back({"negative member count", Bytes().Header().U8(2).I32(1).Str("System.X").I32(-1).End(),
                     "is negative", 31, "SystemClassWithMembers"});
    cases.push_back({"bad binary type",
                     Bytes().Header().U8(4).I32(1).Str("System.X").I32(1).Str("a").U8(8).End(), "binary type",
                     37, "SystemClassWithMembersAndTypes"});
    cases.push_back({"primitive type 4",
                     Bytes().Header().U8(4).I32(1).Str("System.X").I32(1).Str("a").U8(0).U8(4).End(),
                     "not a primitive type", 38, "SystemClassWithMembersAndTypes"});
    cases.push_back({"primitive member of type String",
                     Bytes().Header().U8(4).I32(1).Str("System.X").I32(1).Str("a").U8(0).U8(18).End(),
                     "not a primitive type", 38, "SystemClassWithMembersAndTypes"});
    cases.push_back({"class of an unknown library",
                     Bytes().Header().U8(5).I32(1).Str("Game.X").I32(0).I32(9).End(), "library id 9", 33,
                     "ClassWithMembersAndTypes"});
    cases.push_back(
        {"member class type of an unknown library",
         Bytes().Header().U8(4).I32(1).Str("System.X").I32(1).Str("a").U8(4).Str("Game.Y").I32(3).End(),
         "library id of member a 3", 45, "SystemClassWithMembersAndTypes"});
    cases.push_back({"ClassWithId of no layout", Bytes().Header().U8(1).I32(1).I32(4).End(), "metadata id 4",
                     22, "ClassWithId"});
    cases.push_back({"run of nulls as a member", BoxStart().I32(1).U8(13).U8(2).U8(10).End(),
                     "only stand inside an array", 0, "ObjectNullMultiple256"});
    cases.push_back(
        {"MessageEnd as a member value", BoxStart().I32(1).U8(11), "cannot stand as the value of member", 0});
    cases.push_back(
        {"header as a member value", BoxStart().I32(1).Header(), "cannot stand as the value of member", 0});
    cases.push_back({"MemberPrimitiveTyped of type Null", BoxStart().I32(1).U8(10).U8(8).U8(17).End(),
                     "not a primitive type", 0, "MemberPrimitiveTyped"});
    // An array of records cannot be judged by its length alone, since one null run may fill many
    // elements. Reading therefore gets as far as the first element, byte 26, where MessageEnd
    // stands.
    cases.push_back({"huge array length", Bytes().Header().U8(16).I32(1).I32(0x7FFFFFFF).End(),
                     "cannot stand as the array element", 26, ""});
    // Primitive values have a least size, so here the length alone is enough: Int64 takes 8 bytes
    // per value and one byte is left. The offset is where the first value would start.
    cases.push_back({"huge primitive array length",
                     Bytes().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(9).End(),
                     "2147483647 Int64 values need at least", 27, "ArraySinglePrimitive"});
    cases.push_back({"negative array length", Bytes().Header().U8(17).I32(1).I32(-2).End(), "is negative", 22,
                     "ArraySingleString"});
    cases.push_back({"primitive array longer than the bytes",
                     Bytes().Header().U8(15).I32(1).I32(5).U8(8).Raw({0, 0, 0, 0}).End(), "5 Int32 values",
                     27, "ArraySinglePrimitive"});
    cases.push_back({"primitive array of Null", Bytes().Header().U8(15).I32(1).I32(0).U8(17).End(),
                     "not a primitive type", 26, "ArraySinglePrimitive"});
    // A run that does not fit is reported at its own start, byte 26, under the name of the array.
    // A bad count, as in the next case, is reported at the count, byte 27, under the name of the
    // run.
    cases.push_back({"null run past the end of the array",
                     Bytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(), "runs past the end", 26,
                     "ArraySingleObject"});
    cases.push_back({"null run of zero", Bytes().Header().U8(16).I32(1).I32(2).U8(14).I32(0).End(),
                     "not positive", 27, "ObjectNullMultiple"});
    cases.push_back({"huge null run", Bytes().Header().U8(16).I32(1).I32(5).U8(14).I32(0x7FFFFFFF).End(),
                     "runs past the end", 26, "ArraySingleObject"});
    cases.push_back(
        {"unknown array type", Bytes().Header().U8(7).I32(1).U8(6).End(), "array type 6", 22, "BinaryArray"});
    cases.push_back({"rank 2 for a single array",
                     Bytes().Header().U8(7).I32(1).U8(0).I32(2).I32(1).I32(1).U8(2).End(),
                     "rank 2 does not fit a Single array", 23, "BinaryArray"});
    cases.push_back({"huge rank", Bytes().Header().U8(7).I32(1).U8(2).I32(0x40000000).End(),
                     "rank 1073741824", 23, "BinaryArray"});
    // 65536 * 65536 = 2^32, which would wrap to 0 in 32 bits. The first length fits by itself, so
    // the error is at the second, 27 + 4 = 31.
    cases.push_back({"lengths multiply past 2^31",
                     Bytes().Header().U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).U8(2).End(),
                     "more than 2^31 - 1", 31, "BinaryArray"});
    // Array type 3 is SingleOffset. With 5 elements the last index would be 2147483647 + 4, which
    // no Int32 holds.
    cases.push_back({"lower bound overflows",
                     Bytes().Header().U8(7).I32(1).U8(3).I32(1).I32(5).I32(0x7FFFFFFF).U8(2).End(),
                     "lower bound", 31, "BinaryArray"});
    cases.push_back({"bad UTF-8 Char", BoxStart().U8(0).U8(0).End(), "", 0});
    {
        Bytes b;
        // 0xC3 opens a two-byte sequence whose second byte must have the form 10xxxxxx; 0x28 does
        // not. The value begins at 26 + 2 = 28, after the record type and the primitive type.
        b.Header().U8(16).I32(1).I32(1).U8(8).U8(3).U8(0xC3).U8(0x28).End();
        cases.push_back({"Char with a bad continuation byte", b, "not UTF-8", 28, "MemberPrimitiveTyped"});
    }
    {
        Bytes b;
        b.Header().U8(16).I32(1).I32(1).U8(8).U8(3).Raw({0xF0, 0x9F, 0x98, 0x80}).End();
        cases.push_back(
            {"Char outside one UTF-16 unit", b, "outside one UTF-16 unit", 28, "MemberPrimitiveTyped"});
    }
    {
        Bytes b;
        b.Header().U8(16).I32(1).I32(1).U8(8).U8(5).Str("1e5").End();
        cases.push_back(
            {"Decimal that is no decimal", b, "\"1e5\" is not a Decimal", 28, "MemberPrimitiveTyped"});
    }
    {
        Bytes b;
        // The top two bits hold the kind and are 0 here; the other 62 are all set, giving
        // 4611686018427387903 ticks, while .NET stops at 3155378975999999999.
        b.Header().U8(16).I32(1).I32(1).U8(8).U8(13).U64(0x3FFFFFFFFFFFFFFFull).End();
        cases.push_back({"DateTime past the year 9999", b, "past the year 9999", 28, "MemberPrimitiveTyped"});
    }
    {
        // The layout of a ClassWithId names more values than the bytes left.
        Bytes b;
        b.Header().U8(2).I32(1).Str("System.X").I32(3).Str("a").Str("b").Str("c").U8(10).U8(10).U8(10);
        // Takes over the three-member layout of object 1. Without member types each value is a
        // record of at least one byte, hence 3 bytes needed and none left.
        b.U8(1).I32(2).I32(1);
        cases.push_back({"ClassWithId values past the end", b, "the member values needs 3 bytes", b.Size(),
                         "ClassWithId"});
    }
    return cases;
}

TEST(DamagedInputTest, EachDamageFailsWithAnErrorNamingWhereAndWhat) {
    for (const DamageCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const nrbf::FormatError error = ReadError(c.bytes);
        EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        if (c.offset != 0) {
            EXPECT_EQ(error.Offset(), c.offset) << error.what();
        }
        if (*c.record) {
            EXPECT_EQ(error.Record(), c.record) << error.what();
        }
        // Applies also to cases that list no offset: the message text and Offset() must agree.
        EXPECT_NE(std::string(error.what()).find("at byte " + std::to_string(error.Offset())),
                  std::string::npos);
    }
}

// A stream with records of every kind nested in each other, written by our own writer.
std::vector<std::uint8_t> RichStream() {
    nrbf::Graph graph;
    const nrbf::TypeInfo item = nrbf::TypeInfo::Class("Game.Item", Lib);
    std::vector<nrbf::Value> items;
    items.reserve(3);
    for (int i = 0; i < 3; ++i) {
        items.push_back(graph.MakeClass(item.className, Lib,
                                        {{"name", graph.MakeString("item" + std::to_string(i))},
                                         {"kind", graph.MakeEnum("Game.Kind", Lib, std::int32_t{i})},
                                         {"price", nrbf::Decimal::FromInt64(std::int64_t{i} * 10)}}));
    }
    nrbf::ArrayNode grid;
    grid.shape = nrbf::ArrayShape::Rectangular;
    grid.elementType = nrbf::TypeInfo::Primitive(nrbf::PrimitiveType::Double);
    grid.lengths = {2, 2};
    grid.lowerBounds = {1, 0};
    grid.elements = {1.0, 2.0, 3.0, 4.0};
    // The same list goes in under two names below, and items[0] is used again in objects, so the
    // stream holds references as well as records.
    const nrbf::NodeRef list = graph.MakeList(item, items);
    graph.SetRoot(graph.MakeClass(
        "Game.Save", Lib,
        {{"items", list},
         {"again", list},
         {"grid", graph.Add(std::move(grid))},
         {"objects",
          graph.MakeArray(nrbf::TypeInfo::Object(), {std::int32_t{1}, nullptr, nullptr, items[0]})},
         {"when", nrbf::DateTime::FromTicks(637000000000000000, nrbf::DateTimeKind::Utc)},
         {"letter", nrbf::Char{u'\u00e9'}}}));
    return nrbf::Write(graph);
}

TEST(DamagedInputTest, EveryTruncationFails) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> streams{{"rich stream", RichStream()}};
    for (const auto& entry : std::filesystem::directory_iterator(nrbftest::SamplesFolder())) {
        if (entry.path().extension() != ".md") {
            streams.emplace_back(entry.path().filename().string(), nrbftest::ReadBytes(entry.path()));
        }
    }
    ASSERT_GT(streams.size(), 1u) << "no sample files in " << nrbftest::SamplesFolder();
    for (const auto& [name, bytes] : streams) {
        SCOPED_TRACE(name);
        // endOffset is the position after MessageEnd, and later bytes are ignored. A shorter cut
        // lacks at least MessageEnd and must fail; a cut at end itself would read, hence size <
        // end.
        const std::size_t end = nrbf::ReadWithRecords(bytes).records.endOffset;
        for (std::size_t size = 0; size < end; ++size) {
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
            EXPECT_THROW(nrbf::Read(cut), nrbf::FormatError) << "cut at " << size;
        }
    }
}

// Every byte of real streams changed to other values: the reader either reads a graph or
// raises FormatError; nothing else escapes.
TEST(DamagedInputTest, ChangedBytesNeverEscapeAsAnythingButFormatError) {
    std::vector<std::vector<std::uint8_t>> streams{RichStream()};
    for (const char* file :
         {"primitives.dat", "string_array.dat", "CSharpBinaryFormatterDeserializer_test.bin"}) {
        streams.push_back(nrbftest::ReadBytes(nrbftest::SamplesFolder() / file));
        ASSERT_FALSE(streams.back().empty()) << file;
    }
    for (const std::vector<std::uint8_t>& original : streams) {
        const std::size_t end = nrbf::ReadWithRecords(original).records.endOffset;
        for (std::size_t at = 0; at < end; ++at) {
            // A replacement may equal the old byte; the stream is then intact and simply reads.
            // The cast wraps 0xFF + 1 to 0.
            for (const std::uint8_t change : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x80},
                                              static_cast<std::uint8_t>(original[at] + 1)}) {
                std::vector<std::uint8_t> bytes(original.begin(), original.begin() + static_cast<long>(end));
                bytes[at] = change;
                try {
                    const nrbf::Graph graph = nrbf::Read(bytes);
                    // What reads must also write, or fail as a graph that cannot be written.
                    try {
                        nrbf::Write(graph);
                    } catch (const nrbf::GraphError&) {
                    }
                } catch (const nrbf::FormatError&) {
                } catch (const std::exception& other) {
                    ADD_FAILURE() << "byte " << at << " set to " << int(change) << ": " << other.what();
                }
            }
        }
    }
}

TEST(DamagedInputTest, NullRunsBeyondTheBudgetFail) {
    // 40 elements from four records: fine with room for 40, refused with room for 39.
    Bytes b;
    // The fourth run begins at 17 + 9 + 2 + 2 + 5 = 35. Before it 30 nulls are counted, and its 10
    // lift the total to 40, so under a limit of 39 this record is the one blamed. Both kinds of
    // run draw on one budget.
    b.Header().U8(16).I32(1).I32(40).U8(13).U8(10).U8(13).U8(10).U8(14).I32(10).U8(14).I32(10).End();
    nrbf::ReadLimits limits;
    limits.maxImpliedNulls = 40;
    EXPECT_EQ(nrbf::Read(b.Get(), limits).ArrayAt(nrbf::NodeRef{0}).elements.size(), 40u);
    limits.maxImpliedNulls = 39;
    const nrbf::FormatError error = ReadError(b, limits);
    EXPECT_NE(error.Problem().find("null runs stand for more than 39"), std::string::npos) << error.what();
    EXPECT_EQ(error.Offset(), 35u);
}

TEST(DamagedInputTest, NestingDeeperThanTheLimitFails) {
    // Value types in value types, each in place in the member of the one before.
    Bytes b;
    b.Header().Library(2, Lib);
    const int depth = 80;
    for (int i = 0; i < depth; ++i) {
        // Each level needs an id of its own: the outermost has 1, the root, and the inner ones -1
        // to -79, negative as for value types written in place. Type code 4 makes inner a Game.S
        // of library 2, so the next round's record is its value.
        b.U8(5).I32(i == 0 ? 1 : -i).Str("Game.S").I32(1).Str("inner").U8(4).Str("Game.S").I32(2).I32(2);
    }
    b.U8(10).End();
    nrbf::ReadLimits limits;
    limits.maxDepth = 100;
    EXPECT_NO_THROW(nrbf::Read(b.Get(), limits));
    limits.maxDepth = 50;
    EXPECT_NE(ReadError(b, limits).Problem().find("deeper than 50"), std::string::npos);
}

TEST(DamagedInputTest, ManyRecordsNamingOneLongLayoutAreRefused) {
    // One class with a name of 64 KiB members, then thousands of ten-byte records that repeat it.
    Bytes b;
    b.Header().U8(2).I32(1).Str("System.X").I32(1).Str(std::string(65536, 'm')).U8(10);
    b.U8(16).I32(2).I32(4000);
    // Ids run from 3 to 4002, clear of the class 1 and the array 2. A record is 1 + 4 + 4 + 1 = 10
    // bytes, 40000 in all, but each refers to a 65536-byte name: 4000 * 64 KiB = 250 MiB if every
    // object held a copy.
    for (int i = 0; i < 4000; ++i)
        b.U8(1).I32(3 + i).I32(1).U8(10);
    b.End();
    EXPECT_NE(ReadError(b).Problem().find("too much memory"), std::string::npos);
}

}  // namespace
