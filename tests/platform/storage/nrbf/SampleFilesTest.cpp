// Real files written by .NET's binary formatter: what they hold reads back, reading stops at
// MessageEnd, and writing the graph again gives the formatter's own bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/RecordReader.h"
#include "platform/storage/nrbf/TypeNames.h"
#include "tests/platform/storage/nrbf/NrbfTestSupport.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbftest::ReadBytes;
using nrbftest::SamplesFolder;

// Each test loads sample files as bytes and checks them at one or more of three levels.
// RecordReader::Read gives the flat records and the offset where the message ends, nrbf::Read
// builds a graph of nodes, and nrbf::Write turns a graph back into bytes. Values that refer to
// other nodes are followed from the root through ClassOf, ArrayOf, TextOf or ListItems. The
// library names serve both the reading checks and the graphs built by hand, so they have to match
// the files character for character.
const std::string ProgramLibrary = "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string GrayLibrary = "GrayScaleInfo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string ChipLibrary =
    "Nova.LCT.GigabitSystem.ProtocolEnum, Version=1.0.1604.2001, Culture=neutral, PublicKeyToken=null";

class SampleFilesTest : public ::testing::Test {
  protected:
    // Returns the whole file, including bytes behind the message. A missing or empty file is
    // recorded with EXPECT, because gtest's ASSERT macros only work in functions returning void;
    // the test then goes on with an empty vector.
    static std::vector<std::uint8_t> Load(const std::string& name) {
        std::vector<std::uint8_t> bytes = ReadBytes(SamplesFolder() / name);
        EXPECT_FALSE(bytes.empty()) << name;
        return bytes;
    }
};

// endOffset counts the bytes up to and including the MessageEnd record. For primitives.dat that is
// 352 of 3021, so 2669 bytes follow that must not be parsed; for string_array.dat both numbers are
// 90 and nothing follows.
TEST_F(SampleFilesTest, ReadingStopsAtMessageEndAndIgnoresWhatFollows) {
    struct Case {
        const char* file;
        std::size_t endOffset;
        std::size_t size;
    };
    const Case cases[] = {
        {"primitives.dat", 352, 3021},
        {"primitive_arrays.dat", 889, 1264},
        {"empty_string.dat", 158, 159},
        {"string_array.dat", 90, 90},
        {"CSharpBinaryFormatterDeserializer_test.bin", 1474, 1474},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> bytes = Load(c.file);
        // Ties the offsets in the table to the exact sample: a replaced or unloaded file stops
        // here instead of giving a confusing offset mismatch.
        ASSERT_EQ(bytes.size(), c.size);
        const nrbf::RecordStream stream = nrbf::RecordReader::Read(bytes);
        EXPECT_EQ(stream.endOffset, c.endOffset);
        EXPECT_EQ(stream.records.back().Type(), nrbf::RecordType::MessageEnd);
    }
}

// A full round trip through the graph, not only through the records: whatever the writer needs to
// repeat the bytes, such as member types and shared objects, has to survive in the nodes.
TEST_F(SampleFilesTest, WritingWhatWasReadGivesTheFormattersBytes) {
    for (const char* file : {"primitives.dat", "primitive_arrays.dat", "empty_string.dat", "string_array.dat",
                             "CSharpBinaryFormatterDeserializer_test.bin"}) {
        SCOPED_TRACE(file);
        const std::vector<std::uint8_t> bytes = Load(file);
        const nrbf::RecordStream stream = nrbf::RecordReader::Read(bytes);
        // Only the message itself can be compared, since the writer produces nothing for the bytes
        // behind MessageEnd. For empty_string.dat this drops 1 of 159 bytes.
        const std::vector<std::uint8_t> expected(bytes.begin(),
                                                 bytes.begin() + static_cast<long>(stream.endOffset));
        EXPECT_EQ(nrbf::Write(nrbf::Read(bytes)), expected);
    }
}

TEST_F(SampleFilesTest, PrimitivesHoldEveryPrimitiveType) {
    const nrbf::Graph graph = nrbf::Read(Load("primitives.dat"));
    const nrbf::ClassNode& root = graph.ClassAt(graph.Root());
    EXPECT_EQ(root.name, "TestData.Primitives");
    EXPECT_EQ(root.library, ProgramLibrary);
    EXPECT_TRUE(root.NameMatches("Primitives"));
    // One member for each value read below, from bool_v to timespan_v, so an added or lost member
    // shows up even if the named ones are right.
    ASSERT_EQ(root.members.size(), 14u);
    EXPECT_EQ(root.Get<bool>("bool_v"), true);
    EXPECT_EQ(root.Get<std::uint8_t>("byte_v"), 75);
    EXPECT_EQ(root.Get<std::int8_t>("sbyte_v"), -39);
    EXPECT_EQ(root.Get<std::int16_t>("short_v"), -30754);
    // Beyond the signed 16-bit range: read as a short, the same two bytes would give 61937 - 65536
    // = -3599.
    EXPECT_EQ(root.Get<std::uint16_t>("ushort_v"), 61937);
    EXPECT_EQ(root.Get<std::int32_t>("int_v"), -2019964829);
    EXPECT_EQ(root.Get<std::uint32_t>("uint_v"), 4082738291u);
    EXPECT_EQ(root.Get<std::int64_t>("long_v"), -9122372936854775843);
    // Larger than the signed 64-bit maximum of 9223372036854775807, hence the ull suffix; a reader
    // that went through int64 would give a negative number.
    EXPECT_EQ(root.Get<std::uint64_t>("ulong_v"), 17446744973709521615ull);
    EXPECT_FLOAT_EQ(root.Get<float>("float_v"), 745.01f);
    EXPECT_DOUBLE_EQ(root.Get<double>("double_v"), 829.0192);
    // 13 digits before the point and 15 after it make 28 significant digits, more than a double
    // can hold, so the value has to stay decimal all the way to the text.
    EXPECT_EQ(root.Get<nrbf::Decimal>("decimal_v").ToString(), "4310865659943.575646355933126");
    EXPECT_EQ(root.Get<nrbf::Decimal>("decimal_v").Scale(), 15);
    const nrbf::DateTime date = root.Get<nrbf::DateTime>("datetime_v");
    // Ticks are 100 ns, so this is about 101 seconds after the start of year 1. Kind shares the
    // stored 64 bits with the ticks; a Local date whose kind bits were left in would give a far
    // larger number.
    EXPECT_EQ(date.Ticks(), 1010101010);
    EXPECT_EQ(date.Kind(), nrbf::DateTimeKind::Local);
    EXPECT_EQ(root.Get<nrbf::TimeSpan>("timespan_v").ticks, 324161010);
}

TEST_F(SampleFilesTest, PrimitiveArraysHoldFourteenArrays) {
    const nrbf::Graph graph = nrbf::Read(Load("primitive_arrays.dat"));
    const nrbf::ClassNode& root = graph.ClassAt(graph.Root());
    EXPECT_EQ(root.name, "TestData.PrimitiveArrays");
    ASSERT_EQ(root.members.size(), 14u);
    // Decimal, DateTime and TimeSpan arrays are declared as system classes, the others by kind.
    EXPECT_EQ(*root.Find("ints")->type, nrbf::TypeInfo::PrimitiveArray(nrbf::PrimitiveType::Int32));
    // The brackets are part of the class name, because the member is declared by the name of the
    // array type and not by an element kind.
    EXPECT_EQ(*root.Find("decimals")->type, nrbf::TypeInfo::SystemClass("System.Decimal[]"));
    EXPECT_EQ(*root.Find("timespans")->type, nrbf::TypeInfo::SystemClass("System.TimeSpan[]"));

    // Get without a type returns the Value as it stands, here a reference; ArrayOf follows it to
    // the array node in the graph.
    const nrbf::ArrayNode& bools = graph.ArrayOf(root.Get("bools"));
    ASSERT_EQ(bools.elements.size(), 5u);
    EXPECT_EQ(bools.elements[0].Get<bool>(), true);
    EXPECT_EQ(bools.elements[1].Get<bool>(), false);
    const nrbf::ArrayNode& longs = graph.ArrayOf(root.Get("longs"));
    // The sample holds 0 to 4 in order, so each element equals its index.
    for (std::int64_t i = 0; i < 5; ++i)
        EXPECT_EQ(longs.elements[static_cast<std::size_t>(i)].Get<std::int64_t>(), i);
    const nrbf::ArrayNode& floats = graph.ArrayOf(root.Get("floats"));
    EXPECT_FLOAT_EQ(floats.elements[4].Get<float>(), 14.827f);
    const nrbf::ArrayNode& doubles = graph.ArrayOf(root.Get("doubles"));
    EXPECT_DOUBLE_EQ(doubles.elements[0].Get<double>(), 8.29);
    const nrbf::ArrayNode& decimals = graph.ArrayOf(root.Get("decimals"));
    EXPECT_EQ(decimals.elements[3].Get<nrbf::Decimal>().ToString(), "103.10101010101");
    const nrbf::ArrayNode& dates = graph.ArrayOf(root.Get("datetimes"));
    // A small tick count, 0.100003 seconds, next to a kind that is not zero: both parts have to
    // come apart for array elements just as they do for a single member.
    EXPECT_EQ(dates.elements[2].Get<nrbf::DateTime>().Ticks(), 1000030);
    EXPECT_EQ(dates.elements[2].Get<nrbf::DateTime>().Kind(), nrbf::DateTimeKind::Local);
    const nrbf::ArrayNode& spans = graph.ArrayOf(root.Get("timespans"));
    EXPECT_EQ(spans.elements[4].Get<nrbf::TimeSpan>().ticks, 40);
}

TEST_F(SampleFilesTest, EmptyStringIsAnEmptyStringObject) {
    const nrbf::Graph graph = nrbf::Read(Load("empty_string.dat"));
    const nrbf::ClassNode& root = graph.ClassAt(graph.Root());
    EXPECT_EQ(root.name, "TestData.Entity");
    // TextOf returns an optional, so an empty text and a null stay different: this must be a
    // string of length 0, not nullopt.
    EXPECT_EQ(graph.TextOf(root.Get("entityName")), std::optional<std::string>(""));
    EXPECT_EQ(root.Get<std::int32_t>("level"), 1);
    EXPECT_EQ(root.Get<std::uint64_t>("xp"), 2u);
}

TEST_F(SampleFilesTest, StringArrayKeepsNullsAndSharedStrings) {
    const nrbf::Graph graph = nrbf::Read(Load("string_array.dat"));
    const nrbf::ArrayNode& array = graph.ArrayAt(graph.Root());
    EXPECT_EQ(array.elementType, nrbf::TypeInfo::String());
    // Has to be an ASSERT, as the loop and the identity checks below index up to element 8.
    ASSERT_EQ(array.elements.size(), 9u);
    // Slot 2 is a single null and slots 4 to 6 are a run of three. The format can store such a run
    // as one record, so the reader has to expand it again or the later strings would move forward.
    const std::vector<std::optional<std::string>> expected{"Hello World",
                                                           "This is a test string",
                                                           std::nullopt,
                                                           "",
                                                           std::nullopt,
                                                           std::nullopt,
                                                           std::nullopt,
                                                           "Hello World",
                                                           ""};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(graph.TextOf(array.elements[i]), expected[i]) << i;
    // The repeated strings are the same objects, not copies.
    EXPECT_EQ(array.elements[7].AsNode(), array.elements[0].AsNode());
    EXPECT_EQ(array.elements[8].AsNode(), array.elements[3].AsNode());
}

TEST_F(SampleFilesTest, GenericListOfUserClassWithNestedListsAndEnums) {
    const nrbf::Graph graph = nrbf::Read(Load("CSharpBinaryFormatterDeserializer_test.bin"));
    const nrbf::ClassNode& list = graph.ClassAt(graph.Root());
    EXPECT_TRUE(nrbf::TypeNames::IsListName(list.name));
    // The list is a system class and carries no library of its own. The library of its element
    // type is found inside the generic argument of the type name, which is why the name is parsed
    // next.
    EXPECT_TRUE(list.library.empty());
    const auto arguments = nrbf::TypeNames::GenericArguments(list.name);
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0].name, "GrayScaleInfo.GrayScaleInfoBase");
    EXPECT_EQ(arguments[0].library, GrayLibrary);

    const std::vector<nrbf::Value> items = graph.ListItems(graph.Root());
    ASSERT_EQ(items.size(), 2u);
    // The array behind the list is longer than the list: 4 slots for 2 items. ListItems leaves out
    // the 2 unused slots, so code that reads _items directly would meet them.
    EXPECT_EQ(graph.ArrayOf(list.Get("_items")).elements.size(), 4u);

    struct Expected {
        std::int32_t chip;
        std::int32_t partNumPerRef;
        std::int32_t selected;
        // Pairs of _grayBit and _oeWidthValue, in list order.
        std::vector<std::pair<std::int32_t, std::int32_t>> bits;
    };
    const Expected expected[] = {
        {2, -2, 4, {{3, 4}, {22, 5}, {2, 1}}},
        {0, 32, 0, {{-1, 4}, {-1, 5}, {-1, 1}}},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // ClassOf takes the Value and follows it to its node, whereas ClassAt above takes the node
        // reference that Root gives.
        const nrbf::ClassNode& info = graph.ClassOf(items[i]);
        EXPECT_TRUE(info.NameMatches("GrayScaleInfoBase"));
        const nrbf::ClassNode& chip = graph.ClassOf(info.Get("_configChipType"));
        EXPECT_TRUE(chip.nested);
        EXPECT_EQ(chip.library, ChipLibrary);
        // .NET stores the number of an enum in a field called value__, so the enum is read as a
        // class with that one member.
        EXPECT_EQ(chip.Get<std::int32_t>("value__"), expected[i].chip);
        EXPECT_EQ(info.Get<std::int32_t>("_partNumPerRef"), expected[i].partNumPerRef);
        // Members are found by the spelling in the stream, so this name has to stay exactly as it
        // is.
        EXPECT_EQ(info.Get<std::int32_t>("_seleteGrayBit"), expected[i].selected);
        const std::vector<nrbf::Value> bits = graph.ListItems(info.Get("_grayBitInfoList"));
        ASSERT_EQ(bits.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(graph.ClassOf(bits[k]).Get<std::int32_t>("_grayBit"), expected[i].bits[k].first);
            EXPECT_EQ(graph.ClassOf(bits[k]).Get<std::int32_t>("_oeWidthValue"), expected[i].bits[k].second);
        }
    }
}

// The same graphs built from C++ with the helpers (member types left to the writer) give the
// formatter's bytes: the ids, the record choice and the library order follow its rules.
TEST_F(SampleFilesTest, GraphsBuiltInCodeMatchTheFormattersBytes) {
    {
        // The C++ type of each value picks the member type, as no types are given: the plain 1
        // becomes an Int32, while xp needs std::uint64_t to match the unsigned 64-bit member in
        // the file.
        nrbf::Graph graph;
        graph.SetRoot(
            graph.MakeClass("TestData.Entity", ProgramLibrary,
                            {{"entityName", graph.MakeString("")}, {"level", 1}, {"xp", std::uint64_t{2}}}));
        const std::vector<std::uint8_t> bytes = Load("empty_string.dat");
        // 158 is the end offset of this file in the first test; the one byte behind it is not part
        // of the message.
        EXPECT_EQ(nrbf::Write(graph), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 158));
    }
    {
        nrbf::Graph graph;
        // Made once and used in slots 0 and 7, as the empty string is in slots 3 and 8, so that
        // the writer sees one shared object and refers back to it.
        const nrbf::NodeRef hello = graph.MakeString("Hello World");
        const nrbf::NodeRef empty = graph.MakeString("");
        graph.SetRoot(graph.MakeArray(nrbf::TypeInfo::String(),
                                      {hello, graph.MakeString("This is a test string"), nullptr, empty,
                                       nullptr, nullptr, nullptr, hello, empty}));
        EXPECT_EQ(nrbf::Write(graph), Load("string_array.dat"));
    }
    {
        const nrbf::TypeInfo bitInfo = nrbf::TypeInfo::Class("GrayScaleInfo.GrayBitInfo", GrayLibrary);
        const nrbf::TypeInfo baseInfo = nrbf::TypeInfo::Class("GrayScaleInfo.GrayScaleInfoBase", GrayLibrary);
        nrbf::Graph graph;
        // Builds one list of bit and width pairs and returns its node. It captures the graph by
        // reference, so the nodes land in the graph that is written below.
        auto bits = [&](const std::vector<std::pair<std::int32_t, std::int32_t>>& values) {
            std::vector<nrbf::Value> items;
            items.reserve(values.size());
            for (const auto& [bit, width] : values) {
                items.push_back(graph.MakeClass(bitInfo.className, GrayLibrary,
                                                {{"_grayBit", bit}, {"_oeWidthValue", width}}));
            }
            return graph.MakeList(bitInfo, std::move(items));
        };
        // Builds one list item with its members in stream order, which differs from the parameter
        // order only in the names' grouping. The last two names carry a class name and a plus
        // sign, .NET's way of naming private fields inherited from a base class.
        auto base = [&](std::int32_t chip, std::int32_t part, nrbf::NodeRef list, std::int32_t selected,
                        std::int32_t bit, std::int32_t width) {
            return graph.MakeClass(
                baseInfo.className, GrayLibrary,
                {{"_configChipType",
                  graph.MakeEnum("Nova.LCT.GigabitSystem.Common.ChipType", ChipLibrary, std::int32_t{chip})},
                 {"_partNumPerRef", part},
                 {"_grayBitInfoList", list},
                 {"_seleteGrayBit", selected},
                 {"GrayBitInfo+_grayBit", bit},
                 {"GrayBitInfo+_oeWidthValue", width}});
        };
        // The inner lists exist before the object that holds them, and the root comes last. The
        // bytes must match all the same, so object ids cannot simply follow the order in which
        // nodes were made.
        const nrbf::NodeRef first = base(2, -2, bits({{3, 4}, {22, 5}, {2, 1}}), 4, 2, 3);
        const nrbf::NodeRef second = base(0, 32, bits({{-1, 4}, {-1, 5}, {-1, 1}}), 0, 0, 0);
        // The file has 4 slots behind these 2 items, so MakeList has to leave the same spare room
        // for the bytes to agree.
        graph.SetRoot(graph.MakeList(baseInfo, {first, second}));
        EXPECT_EQ(nrbf::Write(graph), Load("CSharpBinaryFormatterDeserializer_test.bin"));
    }
}

}  // namespace
