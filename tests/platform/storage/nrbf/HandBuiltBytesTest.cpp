// Byte vectors written by hand from the format's documentation: the reader understands them
// and the writer produces them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/RecordReader.h"
#include "tests/platform/storage/nrbf/NrbfTestSupport.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbftest::Bytes;

const std::string GameLibrary = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

TEST(HandBuiltBytesTest, ForwardReferencesCyclesAndSharedLayouts) {
    // class Game.Node { Game.Node next; String label; } with two objects that point at each
    // other; the first refers to the second before the second is written.
    Bytes b;
    b.Header(1).Library(2, GameLibrary);
    b.U8(5)
        .I32(1)
        .Str("Game.Node")
        .I32(2)
        .Str("next")
        .Str("label")
        .Raw({4, 1})
        .Str("Game.Node")
        .I32(2)
        .I32(2);
    b.U8(9).I32(3);               // next: the object written below
    b.U8(6).I32(4).Str("first");  // label, in place
    b.U8(1).I32(3).I32(1);        // ClassWithId: the second node takes the first's layout
    b.U8(9).I32(1);               // next: back to the root
    b.U8(9).I32(4);               // label: the same string
    b.End();
    b.Raw({0xDE, 0xAD});  // left behind by an earlier, longer save

    const nrbf::Graph graph = nrbf::Read(b.Get());
    const nrbf::ClassNode& first = graph.ClassAt(graph.Root());
    const nrbf::ClassNode& second = graph.ClassOf(first.Get("next"));
    EXPECT_EQ(second.name, "Game.Node");
    EXPECT_EQ(second.library, GameLibrary);
    EXPECT_EQ(*second.Find("next")->type, nrbf::TypeInfo::Class("Game.Node", GameLibrary));
    EXPECT_EQ(second.Get("next").AsNode(), graph.Root());
    EXPECT_EQ(second.Get("label").AsNode(), first.Get("label").AsNode());
    EXPECT_EQ(graph.TextOf(second.Get("label")), "first");
    EXPECT_EQ(graph.FileId(first.Get("next").AsNode()), 3);
    // And the formatter's writer gives back exactly these bytes, without the trailing two.
    EXPECT_EQ(nrbf::Write(graph), std::vector<std::uint8_t>(b.Get().begin(), b.Get().end() - 2));
}

TEST(HandBuiltBytesTest, WriterBytesForARepeatedString) {
    nrbf::Graph graph;
    const nrbf::NodeRef hi = graph.MakeString("hi");
    graph.SetRoot(graph.MakeClass("Game.Pair", GameLibrary, {{"a", hi}, {"b", hi}, {"n", 7}}));
    Bytes expected;
    expected.Header(1).Library(2, GameLibrary);
    expected.U8(5).I32(1).Str("Game.Pair").I32(3).Str("a").Str("b").Str("n").Raw({1, 1, 0, 8}).I32(2);
    expected.U8(6).I32(3).Str("hi").U8(9).I32(3).I32(7).End();
    EXPECT_EQ(nrbf::Write(graph), expected.Get());
}

TEST(HandBuiltBytesTest, ClassesWithoutMemberTypesCarryTypedValues) {
    // A system class without member types: every value is a record of its own.
    Bytes b;
    b.Header(1);
    b.U8(2).I32(1).Str("System.Pair").I32(3).Str("x").Str("y").Str("z");
    b.U8(8).U8(8).I32(-9);  // MemberPrimitiveTyped Int32
    b.U8(8).U8(6).U64(0);   // MemberPrimitiveTyped Double 0.0
    b.U8(6).I32(2).Str("text");
    b.End();
    const nrbf::Graph graph = nrbf::Read(b.Get());
    const nrbf::ClassNode& pair = graph.ClassAt(graph.Root());
    EXPECT_FALSE(pair.typed);
    EXPECT_TRUE(pair.library.empty());
    EXPECT_EQ(pair.Get<std::int32_t>("x"), -9);
    EXPECT_EQ(pair.Get<double>("y"), 0.0);
    EXPECT_EQ(graph.TextOf(pair.Get("z")), "text");
    EXPECT_EQ(nrbf::Write(graph), b.Get());
}

TEST(HandBuiltBytesTest, LengthPrefixesOfSeveralBytes) {
    for (const std::size_t length :
         {std::size_t{127}, std::size_t{128}, std::size_t{200}, std::size_t{16384}}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'q');
        Bytes b;
        b.Header(1).U8(6).I32(1);
        // Seven bits per byte, low bits first, the high bit set on all but the last.
        if (length < 128) {
            b.U8(static_cast<std::uint8_t>(length));
        } else if (length < 16384) {
            b.U8(static_cast<std::uint8_t>(0x80 | (length & 0x7F)))
                .U8(static_cast<std::uint8_t>(length >> 7));
        } else {
            b.U8(static_cast<std::uint8_t>(0x80 | (length & 0x7F)))
                .U8(static_cast<std::uint8_t>(0x80 | ((length >> 7) & 0x7F)))
                .U8(static_cast<std::uint8_t>(length >> 14));
        }
        b.End();
        std::vector<std::uint8_t> bytes = b.Get();
        bytes.insert(bytes.end() - 1, text.begin(), text.end());
        const nrbf::Graph graph = nrbf::Read(bytes);
        EXPECT_EQ(graph.StringAt(graph.Root()), text);
        EXPECT_EQ(nrbf::Write(graph), bytes);
    }
}

TEST(HandBuiltBytesTest, RectangularArrayWithLowerBounds) {
    // Int32[1..2, -1..1]: BinaryArray, RectangularOffset, rank 2, lengths 2 and 3, lower
    // bounds 1 and -1, Primitive Int32, six raw values in row-major order.
    Bytes b;
    b.Header(1).U8(7).I32(1).U8(5).I32(2).I32(2).I32(3).I32(1).I32(-1).U8(0).U8(8);
    for (std::int32_t v = 10; v < 16; ++v)
        b.I32(v);
    b.End();
    const nrbf::Graph graph = nrbf::Read(b.Get());
    const nrbf::ArrayNode& grid = graph.ArrayAt(graph.Root());
    EXPECT_EQ(grid.shape, nrbf::ArrayShape::Rectangular);
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid.lowerBounds, (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(grid.elements[4].Get<std::int32_t>(), 14);  // [2, 0]
    EXPECT_EQ(grid.TypeName(), "System.Int32[,]");
    EXPECT_EQ(nrbf::Write(graph), b.Get());
}

TEST(HandBuiltBytesTest, JaggedArrayOfStringArrays) {
    // String[][] with two rows, the second null; the first row a string array with a null run.
    Bytes b;
    b.Header(1).U8(7).I32(1).U8(1).I32(1).I32(2).U8(6);
    b.U8(9).I32(2).U8(10);
    b.U8(17).I32(2).I32(4).U8(6).I32(3).Str("a").U8(13).U8(2).U8(9).I32(3);
    b.End();
    const nrbf::Graph graph = nrbf::Read(b.Get());
    const nrbf::ArrayNode& rows = graph.ArrayAt(graph.Root());
    EXPECT_EQ(rows.shape, nrbf::ArrayShape::Jagged);
    EXPECT_EQ(rows.elementType, nrbf::TypeInfo::StringArray());
    EXPECT_TRUE(rows.elements[1].IsNull());
    const nrbf::ArrayNode& row = graph.ArrayOf(rows.elements[0]);
    ASSERT_EQ(row.elements.size(), 4u);
    EXPECT_EQ(graph.TextOf(row.elements[0]), "a");
    EXPECT_FALSE(graph.TextOf(row.elements[2]));
    EXPECT_EQ(graph.TextOf(row.elements[3]), "a");
    EXPECT_EQ(nrbf::Write(graph), b.Get());
}

}  // namespace
