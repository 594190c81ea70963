// Graphs built in code: the writer follows .NET's binary formatter (ids, record choice,
// library order, strings, lists), and what it writes reads back as the same graph.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/nrbf/GraphEncoder.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/TypeNames.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using nrbf::TypeInfo;

// Classes built with the same library text share one library id in the stream, so Game counts once
// in the expected ids below.
const std::string Game = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string Extra = "Extra, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";

// A small save shaped like the daily missions: a container with a day index and an array of
// days, each with a label and a generic list of missions.
struct Save {
    nrbf::Graph graph;
    // The "skins" string, held as the group of the first mission and the text of the second.
    nrbf::NodeRef sharedText{};

    // The graph is built from the leaves up, because a node needs the references of the nodes it
    // holds. Stream ids do not follow this order: the encoder numbers objects as it reaches them
    // from the root.
    Save() {
        // One shape serves both missions and supplies the member names and types, so the values
        // passed with it must follow the order text, group, value. Since the layouts are equal,
        // the second mission can be written as a ClassWithId record.
        const nrbf::ClassShape mission{"Game.Mission",
                                       Game,
                                       {{"text", TypeInfo::String()},
                                        {"group", TypeInfo::String()},
                                        {"value", TypeInfo::Primitive(PrimitiveType::Int32)}}};
        const TypeInfo missionType = TypeInfo::Class(mission.name, Game);
        const nrbf::NodeRef m1 =
            graph.MakeClass(mission, {graph.MakeString("eat"), graph.MakeString("skins"), 1});
        // Taking the node back out of the first mission gives both missions the same string
        // object, not two strings with equal text.
        sharedText = graph.ClassAt(m1).Get("group").AsNode();
        // The second mission's text is the string the writer looked up last: no id is spent.
        const nrbf::NodeRef m2 = graph.MakeClass(mission, {sharedText, graph.MakeString("blades"), 2});
        const nrbf::NodeRef day1 = graph.MakeClass(
            "Game.Day", Game,
            {{"label", graph.MakeString("Day 1")}, {"missions", graph.MakeList(missionType, {m1})}});
        const nrbf::NodeRef day2 = graph.MakeClass(
            "Game.Day", Game,
            {{"label", graph.MakeString("Day 2")}, {"missions", graph.MakeList(missionType, {m2})}});
        graph.SetRoot(graph.MakeClass(
            "Game.Container", Game,
            {{"day", 0}, {"days", graph.MakeArray(TypeInfo::Class("Game.Day", Game), {day1, day2})}}));
    }
};

// The top-level records as (type, object id) pairs.
std::vector<std::pair<RecordType, std::int32_t>> TopLevel(const nrbf::RecordStream& stream) {
    std::vector<std::pair<RecordType, std::int32_t>> out;
    for (const nrbf::Record& record : stream.records) {
        // Records without an id of their own, such as MessageEnd, keep 0. Strings and references
        // held in a class or array are not visited, so their ids show up as gaps in the result.
        std::int32_t id = 0;
        if (const auto* cls = std::get_if<nrbf::ClassRecord>(&record.body)) id = cls->objectId;
        if (const auto* array = std::get_if<nrbf::ArrayRecord>(&record.body)) id = array->objectId;
        // Libraries draw their ids from the same counter as objects, so they belong in the same
        // column.
        if (const auto* library = std::get_if<nrbf::LibraryRecord>(&record.body)) id = library->libraryId;
        if (const auto* header = std::get_if<nrbf::HeaderRecord>(&record.body)) id = header->rootId;
        out.emplace_back(record.Type(), id);
    }
    return out;
}

TEST(GraphWriterTest, IdsAndRecordsFollowTheFormattersOrder) {
    Save save;
    const nrbf::RecordStream stream = nrbf::GraphEncoder::Encode(save.graph);
    // Root 1, its library 2, the array 3, the days 4 and 5 (the second names the first's
    // layout), their strings in place (6, 8) and lists (7, 9), the lists' arrays (10, 11), the
    // missions (12, 13) with their strings in place (14, 15; then 15 again without spending an
    // id, then 16).
    const std::vector<std::pair<RecordType, std::int32_t>> expected{
        {RecordType::SerializedStreamHeader, 1},
        {RecordType::BinaryLibrary, 2},
        {RecordType::ClassWithMembersAndTypes, 1},
        {RecordType::BinaryArray, 3},
        {RecordType::ClassWithMembersAndTypes, 4},
        {RecordType::ClassWithId, 5},
        {RecordType::SystemClassWithMembersAndTypes, 7},
        {RecordType::ClassWithId, 9},
        {RecordType::BinaryArray, 10},
        {RecordType::BinaryArray, 11},
        {RecordType::ClassWithMembersAndTypes, 12},
        {RecordType::ClassWithId, 13},
        {RecordType::MessageEnd, 0},
    };
    EXPECT_EQ(TopLevel(stream), expected);

    // Positions in stream.records match the expected list above: 4 and 5 are the days, 6 the first
    // list, 8 its array and 11 the second mission.
    const auto& day1 = std::get<nrbf::ClassRecord>(stream.records[4].body);
    ASSERT_EQ(day1.values.size(), 2u);
    EXPECT_EQ(std::get<nrbf::StringRecord>(day1.values[0].body).objectId, 6);
    // The string is written in place, but the list is queued and written later, so the day holds
    // only a reference to id 7.
    EXPECT_EQ(std::get<nrbf::ReferenceRecord>(day1.values[1].body).idRef, 7);
    // A ClassWithId record repeats no member names or types. It names the object id of an earlier
    // record with the same layout, here the first day's 4.
    EXPECT_EQ(std::get<nrbf::ClassRecord>(stream.records[5].body).metadataId, 4);

    const auto& list = std::get<nrbf::ClassRecord>(stream.records[6].body);
    // The list is a system class and has no library record, so the library of its element type has
    // to be spelled out inside the name.
    EXPECT_EQ(list.name, "System.Collections.Generic.List`1[[Game.Mission, " + Game + "]]");
    EXPECT_EQ(list.memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
    // Although the list itself names no library, the type of its _items member does:
    // Game.Mission[] comes from library 2.
    EXPECT_EQ(list.memberTypes[0],
              (nrbf::MemberTypeInfo{nrbf::BinaryType::Class, PrimitiveType::None, "Game.Mission[]", 2}));
    EXPECT_EQ(list.memberTypes[1].primitive, PrimitiveType::Int32);

    // The list's array: capacity 4 with one mission, the rest one run of nulls.
    const auto& items = std::get<nrbf::ArrayRecord>(stream.records[8].body);
    EXPECT_EQ(items.lengths, std::vector<std::int32_t>{4});
    EXPECT_EQ(items.elementType,
              (nrbf::MemberTypeInfo{nrbf::BinaryType::Class, PrimitiveType::None, "Game.Mission", 2}));
    // Two value records cover four elements: one reference and one run of three nulls. Code that
    // walks the values must count elements by run length, not by record.
    ASSERT_EQ(items.values.size(), 2u);
    EXPECT_EQ(std::get<nrbf::ReferenceRecord>(items.values[0].body).idRef, 12);
    EXPECT_EQ(std::get<nrbf::NullRecord>(items.values[1].body).type, RecordType::ObjectNullMultiple256);
    EXPECT_EQ(std::get<nrbf::NullRecord>(items.values[1].body).count, 3);

    const auto& mission2 = std::get<nrbf::ClassRecord>(stream.records[11].body);
    // String 15 was written in place in the first mission, so the second refers back to it. Its
    // own "blades" then takes the next free id, 16.
    EXPECT_EQ(std::get<nrbf::ReferenceRecord>(mission2.values[0].body).idRef, 15);
    EXPECT_EQ(std::get<nrbf::StringRecord>(mission2.values[1].body).objectId, 16);
}

TEST(GraphWriterTest, WhatIsWrittenReadsBackAsTheSameGraph) {
    Save save;
    const nrbf::Graph read = nrbf::Read(nrbf::Write(save.graph));
    const nrbf::ClassNode& root = read.ClassAt(read.Root());
    // The stored name is "Game.Container"; matching ignores the namespace.
    EXPECT_TRUE(root.NameMatches("Container"));
    EXPECT_EQ(root.Get<std::int32_t>("day"), 0);
    const nrbf::ArrayNode& days = read.ArrayOf(root.Get("days"));
    ASSERT_EQ(days.elements.size(), 2u);
    const nrbf::ClassNode& day2 = read.ClassOf(days.elements[1]);
    EXPECT_EQ(read.TextOf(day2.Get("label")), "Day 2");
    // The backing array has four elements, but ListItems stops at _size, so the three padding
    // nulls are not returned.
    const std::vector<nrbf::Value> missions = read.ListItems(day2.Get("missions"));
    ASSERT_EQ(missions.size(), 1u);
    const nrbf::ClassNode& mission = read.ClassOf(missions[0]);
    EXPECT_EQ(read.TextOf(mission.Get("text")), "skins");
    EXPECT_EQ(read.TextOf(mission.Get("group")), "blades");
    EXPECT_EQ(mission.Get<std::int32_t>("value"), 2);
    // The shared string is still one object.
    const nrbf::ClassNode& mission1 =
        read.ClassOf(read.ListItems(read.ClassOf(days.elements[0]).Get("missions"))[0]);
    // Comparing nodes rather than text is what proves sharing; two separate strings "skins" would
    // pass a text comparison.
    EXPECT_EQ(mission1.Get("group").AsNode(), mission.Get("text").AsNode());
    // And it writes the same bytes again.
    EXPECT_EQ(nrbf::Write(read), nrbf::Write(save.graph));
}

TEST(GraphWriterTest, EachLibraryIsWrittenBeforeTheFirstRecordThatNeedsIt) {
    nrbf::Graph graph;
    // The class and the enum both come from Extra, so that library must appear once, before the
    // holder that uses it.
    const nrbf::NodeRef inner = graph.MakeClass("Extra.Part", Extra, {{"n", 1}});
    const nrbf::NodeRef tag = graph.MakeEnum("Extra.Tag", Extra, std::int32_t{3});
    // The last member is null and offers no object to take a type from, so its declared type is
    // given here. That type alone brings in a third library.
    graph.SetRoot(
        graph.MakeClass("Game.Holder", Game,
                        {{"part", inner},
                         {"tag", tag},
                         {"none", nullptr, TypeInfo::Class("Third.Kind", "Third, Version=1.0.0.0")}}));
    const nrbf::RecordStream stream = nrbf::GraphEncoder::Encode(graph);
    // The root's own library at its dequeue, then the libraries of its members (the value's,
    // or the declared type's for null) before its record; the enum in place with a negative id.
    const std::vector<std::pair<RecordType, std::int32_t>> expected{
        {RecordType::SerializedStreamHeader, 1},
        {RecordType::BinaryLibrary, 2},
        {RecordType::BinaryLibrary, 3},
        {RecordType::BinaryLibrary, 4},
        {RecordType::ClassWithMembersAndTypes, 1},
        {RecordType::ClassWithMembersAndTypes, 5},
        {RecordType::MessageEnd, 0},
    };
    EXPECT_EQ(TopLevel(stream), expected);
    EXPECT_EQ(std::get<nrbf::LibraryRecord>(stream.records[2].body).name, Extra);
    const auto& holder = std::get<nrbf::ClassRecord>(stream.records[4].body);
    // Part is an ordinary object: the holder keeps a reference to 5, and the object follows as a
    // record of its own.
    EXPECT_EQ(std::get<nrbf::ReferenceRecord>(holder.values[0].body).idRef, 5);
    const auto& nested = std::get<nrbf::ClassRecord>(holder.values[1].body);
    // The enum takes the number after Part's 5 and stores it negated. It has no top-level record,
    // which is why -6 is missing from the list above.
    EXPECT_EQ(nested.objectId, -6);
    EXPECT_EQ(nested.libraryId, 3);
    EXPECT_EQ(holder.values[2].Type(), RecordType::ObjectNull);
    // The value is a plain null record, so the library id survives only in the member's type
    // information.
    EXPECT_EQ(holder.memberTypes[2].libraryId, 4);
}

TEST(GraphWriterTest, SharedObjectsAndCyclesSurviveARoundTrip) {
    nrbf::Graph graph;
    // The cycle cannot be built in one step because b does not exist yet. The member starts as
    // null with an explicit type, and Set fills it in once b is there.
    const nrbf::NodeRef a =
        graph.MakeClass("Game.Node", Game, {{"next", nullptr, TypeInfo::Class("Game.Node", Game)}});
    const nrbf::NodeRef b = graph.MakeClass("Game.Node", Game, {{"next", a}});
    graph.ClassAt(a).Set("next", b);
    // An object that refers to itself needs the same two steps, since its node is known only after
    // MakeClass returns.
    const nrbf::NodeRef self = graph.MakeClass("Game.Self", Game, {{"me", nullptr, TypeInfo::Object()}});
    graph.ClassAt(self).Set("me", self);
    // Listing a twice checks that a repeated element comes back as the same object, not as a copy.
    graph.SetRoot(graph.MakeArray(TypeInfo::Object(), {a, b, a, self}));

    const nrbf::Graph read = nrbf::Read(nrbf::Write(graph));
    const nrbf::ArrayNode& root = read.ArrayAt(read.Root());
    ASSERT_EQ(root.elements.size(), 4u);
    // Nodes of the read graph are compared with one another, not with a, b and self, because
    // references belong to the graph that made them.
    const nrbf::NodeRef ra = root.elements[0].AsNode();
    const nrbf::NodeRef rb = root.elements[1].AsNode();
    EXPECT_EQ(root.elements[2].AsNode(), ra);
    EXPECT_EQ(read.ClassAt(ra).Get("next").AsNode(), rb);
    EXPECT_EQ(read.ClassAt(rb).Get("next").AsNode(), ra);
    const nrbf::NodeRef rs = root.elements[3].AsNode();
    EXPECT_EQ(read.ClassAt(rs).Get("me").AsNode(), rs);
}

TEST(GraphWriterTest, ArraysOfEveryShapeRoundTrip) {
    nrbf::Graph graph;
    nrbf::ArrayNode grid;
    // A rectangular array keeps its elements in one flat sequence, row by row. The lengths must
    // multiply to the element count, here 2 * 3 = 6, and there is one lower bound per dimension.
    grid.shape = nrbf::ArrayShape::Rectangular;
    grid.elementType = TypeInfo::Primitive(PrimitiveType::Int32);
    grid.lengths = {2, 3};
    grid.lowerBounds = {0, 0};
    grid.elements = {1, 2, 3, 4, 5, 6};
    // The copy keeps the shape and lengths, so its six strings and nulls must again fill 2 by 3.
    // The four nulls between "a" and "f" also exercise a run inside a rectangular array.
    nrbf::ArrayNode offsetGrid = grid;
    offsetGrid.elementType = TypeInfo::String();
    offsetGrid.lowerBounds = {-1, 10};
    offsetGrid.elements = {graph.MakeString("a"), nullptr, nullptr, nullptr, nullptr, graph.MakeString("f")};
    nrbf::ArrayNode fromFive = nrbf::ArrayNode::OneDimensional(TypeInfo::Primitive(PrimitiveType::Byte),
                                                               {std::uint8_t{7}, std::uint8_t{8}});
    // With a lower bound of 5 the two bytes have the indices 5 and 6, though they remain at
    // positions 0 and 1 in elements.
    fromFive.lowerBounds = {5};
    // The row is used twice below so that the test can tell one shared row from two equal ones.
    const nrbf::NodeRef row = graph.MakeArray(TypeInfo::Primitive(PrimitiveType::Int64), {std::int64_t{9}});
    const nrbf::NodeRef jagged =
        graph.MakeArray(TypeInfo::PrimitiveArray(PrimitiveType::Int64), {row, nullptr, row});
    std::vector<nrbf::Value> many(300);  // a run of nulls longer than 255
    // This leaves 299 nulls in front of the string, too many for the null record whose count is a
    // single byte.
    many[299] = graph.MakeString("last");
    // None of the members gets a declared type here, so the types checked after reading are those
    // derived from the values.
    graph.SetRoot(graph.MakeClass(
        "Game.Arrays", Game,
        {{"grid", graph.Add(grid)},
         {"offsetGrid", graph.Add(offsetGrid)},
         {"fromFive", graph.Add(fromFive)},
         {"jagged", jagged},
         {"many", graph.MakeArray(TypeInfo::Object(), many)},
         {"boxed", graph.MakeArray(TypeInfo::Object(), {std::int16_t{-2}, nrbf::Char{u'x'}})}}));

    const nrbf::RecordStream stream = nrbf::GraphEncoder::Encode(graph);
    const nrbf::Graph read = nrbf::Read(nrbf::Write(graph));
    const nrbf::ClassNode& root = read.ClassAt(read.Root());
    // Declared types the writer gave the members.
    EXPECT_EQ(*root.Find("grid")->type, TypeInfo::SystemClass("System.Int32[,]"));
    // In .NET type names [*] marks a one-dimensional array whose lower bound need not be zero. It
    // is a different type from System.Byte[], so the name must keep the star.
    EXPECT_EQ(*root.Find("fromFive")->type, TypeInfo::SystemClass("System.Byte[*]"));
    EXPECT_EQ(*root.Find("jagged")->type, TypeInfo::SystemClass("System.Int64[][]"));
    // Object arrays have a type kind of their own, so no class name is stored for this member.
    EXPECT_EQ(*root.Find("many")->type, TypeInfo::ObjectArray());

    const nrbf::ArrayNode& g = read.ArrayOf(root.Get("grid"));
    EXPECT_EQ(g.shape, nrbf::ArrayShape::Rectangular);
    EXPECT_EQ(g.lengths, (std::vector<std::int32_t>{2, 3}));
    // Position 5 is row 1, column 2, because 1 * 3 + 2 = 5.
    EXPECT_EQ(g.elements[5].Get<std::int32_t>(), 6);
    const nrbf::ArrayNode& og = read.ArrayOf(root.Get("offsetGrid"));
    EXPECT_EQ(og.lowerBounds, (std::vector<std::int32_t>{-1, 10}));
    // With the lower bounds -1 and 10, this last position is the .NET index [0, 12].
    EXPECT_EQ(read.TextOf(og.elements[5]), "f");
    // TextOf returns an empty optional for a null, so a null string stays distinct from an empty
    // one.
    EXPECT_FALSE(read.TextOf(og.elements[1]));
    const nrbf::ArrayNode& f = read.ArrayOf(root.Get("fromFive"));
    EXPECT_EQ(f.lowerBounds, std::vector<std::int32_t>{5});
    EXPECT_EQ(f.elements[1].Get<std::uint8_t>(), 8);
    const nrbf::ArrayNode& j = read.ArrayOf(root.Get("jagged"));
    // The jagged shape was never set by hand; it follows from an element type that is itself an
    // array.
    EXPECT_EQ(j.shape, nrbf::ArrayShape::Jagged);
    EXPECT_EQ(j.elements[0].AsNode(), j.elements[2].AsNode());
    // The boxed values below and this Int64 are read with their exact type, as Get does not
    // convert between widths.
    EXPECT_EQ(read.ArrayOf(j.elements[0]).elements[0].Get<std::int64_t>(), 9);
    const nrbf::ArrayNode& m = read.ArrayOf(root.Get("many"));
    // The size is asserted first because the next checks index up to 299.
    ASSERT_EQ(m.elements.size(), 300u);
    EXPECT_TRUE(m.elements[298].IsNull());
    EXPECT_EQ(read.TextOf(m.elements[299]), "last");
    const nrbf::ArrayNode& boxed = read.ArrayOf(root.Get("boxed"));
    EXPECT_EQ(boxed.elements[0].Get<std::int16_t>(), -2);
    EXPECT_EQ(boxed.elements[1].Get<nrbf::Char>().code, u'x');

    // The record each array got: rectangular and offset arrays as BinaryArray, the rest compact.
    std::vector<std::pair<RecordType, nrbf::BinaryArrayType>> arrays;
    // Arrays are gathered in stream order: the six members as declared, then the Int64 row, which
    // is reached later through the jagged array. The row appears once although two elements refer
    // to it.
    for (const nrbf::Record& record : stream.records) {
        if (const auto* array = std::get_if<nrbf::ArrayRecord>(&record.body))
            arrays.emplace_back(array->type, array->arrayType);
    }
    const std::vector<std::pair<RecordType, nrbf::BinaryArrayType>> expected{
        {RecordType::BinaryArray, nrbf::BinaryArrayType::Rectangular},
        {RecordType::BinaryArray, nrbf::BinaryArrayType::RectangularOffset},
        {RecordType::BinaryArray, nrbf::BinaryArrayType::SingleOffset},
        {RecordType::BinaryArray, nrbf::BinaryArrayType::Jagged},
        {RecordType::ArraySingleObject, nrbf::BinaryArrayType::Single},
        {RecordType::ArraySingleObject, nrbf::BinaryArrayType::Single},
        {RecordType::ArraySinglePrimitive, nrbf::BinaryArrayType::Single},
    };
    EXPECT_EQ(arrays, expected);
}

TEST(GraphWriterTest, ListsGrowAsIfFilledWithAdd) {
    struct Case {
        std::size_t items;
        std::int32_t capacity;
    };
    // Capacity starts at 4 and doubles when full: 4 items still fit, 5 need 8, 9 need 16, and 33
    // go through 8, 16 and 32 to reach 64. The cases lie on both sides of the first step.
    for (const Case& c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{33, 64}}) {
        SCOPED_TRACE(c.items);
        nrbf::Graph graph;
        std::vector<nrbf::Value> items(c.items, nrbf::Value(std::int32_t{7}));
        const nrbf::NodeRef list = graph.MakeList(TypeInfo::Primitive(PrimitiveType::Int32), items);
        const nrbf::ClassNode& node = graph.ClassAt(list);
        EXPECT_EQ(node.name, "System.Collections.Generic.List`1[[System.Int32, " +
                                 std::string(nrbf::TypeNames::CoreLibrary) + "]]");
        const nrbf::ArrayNode& array = graph.ArrayOf(node.Get("_items"));
        EXPECT_EQ(array.lengths[0], c.capacity);
        // A primitive array cannot hold nulls, so unused elements are padded with zero. Only a
        // list filled exactly, such as 4 items in 4, ends with the item value 7.
        EXPECT_EQ(array.elements.back().Get<std::int32_t>(),
                  c.items == static_cast<std::size_t>(c.capacity) ? 7 : 0);
        EXPECT_EQ(node.Get<std::int32_t>("_size"), static_cast<std::int32_t>(c.items));
        // Adding an item raises the version by one, so a list filled by adding alone has a version
        // equal to its size.
        EXPECT_EQ(node.Get<std::int32_t>("_version"), static_cast<std::int32_t>(c.items));
        EXPECT_EQ(*node.Find("_items")->type, TypeInfo::PrimitiveArray(PrimitiveType::Int32));
        // The padding zeros look like real items; _size is what keeps them out of the result.
        EXPECT_EQ(graph.ListItems(list).size(), c.items);
    }

    // Empty lists of one type share one empty array, as .NET's do.
    nrbf::Graph graph;
    const TypeInfo text = TypeInfo::String();
    const nrbf::NodeRef a = graph.MakeList(text, {});
    const nrbf::NodeRef b = graph.MakeList(text, {});
    // Equality here means the same node, not merely two arrays of length zero.
    EXPECT_EQ(graph.ClassAt(a).Get("_items"), graph.ClassAt(b).Get("_items"));
    EXPECT_EQ(*graph.ClassAt(a).Find("_items")->type, TypeInfo::StringArray());

    // A large capacity with few items reads back although the nulls take a few bytes only.
    const nrbf::NodeRef big =
        graph.MakeList(text, {graph.MakeString("x")}, {.capacity = 100000, .version = 9});
    // Placing both empty lists and the large one under a single root sends all three through the
    // writer and the reader.
    graph.SetRoot(graph.MakeArray(TypeInfo::Object(), {a, b, big}));
    const nrbf::Graph read = nrbf::Read(nrbf::Write(graph));
    const nrbf::ArrayNode& root = read.ArrayAt(read.Root());
    const nrbf::ClassNode& bigRead = read.ClassOf(root.elements[2]);
    // A version given in the options replaces the one derived from the item count, which would be
    // 1.
    EXPECT_EQ(bigRead.Get<std::int32_t>("_version"), 9);
    // One string and a run of 99999 nulls describe the whole array, so a reader cannot judge the
    // element count by the bytes left in the data.
    EXPECT_EQ(read.ArrayOf(bigRead.Get("_items")).elements.size(), 100000u);
    EXPECT_EQ(read.ListItems(root.elements[2]).size(), 1u);
    // A capacity smaller than the item count is refused when the list is made, before anything is
    // written.
    EXPECT_THROW(graph.MakeList(text, {nullptr, nullptr}, {.capacity = 1}), nrbf::GraphError);
}

TEST(GraphWriterTest, GraphsThatCannotBeWrittenRaiseGraphError) {
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> build;
        // A fragment of the expected message, searched for within the full text, so a case can
        // leave out the surrounding wording.
        const char* message;
    };
    const std::vector<Case> cases{
        {"no root", [](nrbf::Graph&) {}, "no root"},
        {"primitive member of another type",
         [](nrbf::Graph& g) {
             // The value is 1 and would fit an Int32, but the writer compares types and does not
             // narrow.
             g.SetRoot(g.MakeClass("Game.A", Game,
                                   {{"n", std::int64_t{1}, TypeInfo::Primitive(PrimitiveType::Int32)}}));
         },
         "member n of class Game.A is declared Int32 but holds Int64 1"},
        {"null primitive member",
         [](nrbf::Graph& g) {
             // Primitive values are stored without a record of their own, so a primitive member
             // has no way to express null.
             g.SetRoot(
                 g.MakeClass("Game.A", Game, {{"n", nullptr, TypeInfo::Primitive(PrimitiveType::Int32)}}));
         },
         "declared Int32 but holds null"},
        {"string member holding a class",
         [](nrbf::Graph& g) {
             const nrbf::NodeRef other = g.MakeClass("Game.B", Game, {});
             g.SetRoot(g.MakeClass("Game.A", Game, {{"s", other, TypeInfo::String()}}));
         },
         "declared String"},
        {"reference to a missing object",
         [](nrbf::Graph& g) {
             // Making the member succeeds; the reference is resolved during writing, where the
             // missing node is reported.
             g.SetRoot(g.MakeClass("Game.A", Game, {{"x", nrbf::NodeRef{99}}}));
         },
         "object #99"},
        {"array lengths that do not fit the elements",
         [](nrbf::Graph& g) {
             nrbf::ArrayNode array = nrbf::ArrayNode::OneDimensional(TypeInfo::Object(), {nullptr});
             // The helper sets lengths that match its single element; overwriting them creates the
             // mismatch, 3 against 1.
             array.lengths = {3};
             g.SetRoot(g.Add(array));
         },
         "lengths for 3 elements but holds 1"},
        {"null in a primitive array",
         [](nrbf::Graph& g) { g.SetRoot(g.MakeArray(TypeInfo::Primitive(PrimitiveType::Byte), {nullptr})); },
         "holds null"},
        {"value type that contains itself",
         [](nrbf::Graph& g) {
             // A nested node is written in place inside its holder, so a cycle cannot be closed
             // with a reference and would never end. The node is added first because its member
             // needs its own reference.
             nrbf::ClassNode loop;
             loop.name = "Game.Loop";
             loop.library = Game;
             loop.nested = true;
             const nrbf::NodeRef node = g.Add(loop);
             g.ClassAt(node).members.push_back({"inner", node, TypeInfo::Class("Game.Loop", Game)});
             g.SetRoot(g.MakeClass("Game.A", Game, {{"loop", node}}));
         },
         "value type Game.Loop contains itself"},
        {"value types nested too deep",
         [](nrbf::Graph& g) {
             // The chain grows from the inside out, each pass wrapping the previous value. It
             // holds no cycle, so with 300 levels it is the depth limit of 256 that must stop it.
             nrbf::Value inner = nullptr;
             for (int i = 0; i < 300; ++i) {
                 const nrbf::NodeRef node =
                     g.MakeClass("Game.S", Game, {{"inner", inner, TypeInfo::Class("Game.S", Game)}});
                 // Without this flag the objects would be queued and referred to by id, and depth
                 // would not matter.
                 g.ClassAt(node).nested = true;
                 inner = node;
             }
             g.SetRoot(g.MakeClass("Game.A", Game, {{"chain", inner}}));
         },
         "nest deeper than 256 levels"},
        {"lone surrogate Char",
         [](nrbf::Graph& g) {
             // A Char is stored as UTF-8, and half of a surrogate pair has no encoding there.
             g.SetRoot(g.MakeClass("Game.A", Game, {{"c", nrbf::Char{0xD800}}}));
         },
         "surrogate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nrbf::Graph graph;
        // Building happens outside the try block, so a GraphError raised here fails the test
        // instead of passing for the writer's error.
        c.build(graph);
        try {
            nrbf::Write(graph);
            // Reached only if Write returns normally. The case then fails, and the loop goes on to
            // the next one.
            ADD_FAILURE() << "written without an error";
        } catch (const nrbf::GraphError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(GraphWriterTest, LookupsNameWhatIsMissing) {
    nrbf::Graph graph;
    const nrbf::NodeRef node =
        graph.MakeClass("Other.Namespace.Mission", Game, {{"count", 3}, {"label", nullptr}});
    const nrbf::ClassNode& mission = graph.ClassAt(node);
    EXPECT_TRUE(mission.NameMatches("Mission"));
    // Only the part after the last dot is compared, so a class that has moved to another namespace
    // is still recognised.
    EXPECT_TRUE(mission.NameMatches("Game.Missions.Mission"));
    // The short name has to match as a whole; a shared beginning is not enough.
    EXPECT_FALSE(mission.NameMatches("MissionsForDay"));
    EXPECT_EQ(mission.Find("count")->value.Get<std::int32_t>(), 3);
    // Find answers a missing member with a null pointer, while Get below throws. Use Find for
    // members that may be absent.
    EXPECT_EQ(mission.Find("missing"), nullptr);
    EXPECT_FALSE(graph.TextOf(mission.Get("label")));

    // Turns a GraphError into its text so that whole messages can be compared. A call that does
    // not throw gives "no error", which fails the comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const nrbf::GraphError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { mission.Get("missing"); }),
              "class Other.Namespace.Mission has no member missing");
    // The error names the member, the class, the stored value and the type asked for; an Int32 is
    // not widened to Int64.
    EXPECT_EQ(message([&] { mission.Get<std::int64_t>("count"); }),
              "member count of class Other.Namespace.Mission holds Int32 3, not Int64");
    // Nodes in a graph are numbered from 0, unlike stream ids, where the root in these tests is 1.
    EXPECT_EQ(message([&] { graph.StringAt(node); }), "object #0 is a class object, not a string");
    EXPECT_EQ(message([&] { graph.ListItems(mission.Get("count")); }), "the value is Int32 3, not an object");
}

TEST(GraphWriterTest, TypeNamesAreReadTheFormattersWay) {
    struct Case {
        const char* full;
        const char* shortName;
    };
    for (const Case& c :
         {Case{"Game.Missions.Mission", "Mission"}, Case{"Mission", "Mission"},
          Case{"Game.Mission[]", "Mission[]"}, Case{"Outer.Type+Inner", "Type+Inner"},
          Case{"System.Collections.Generic.List`1[[Game.Mission, Game, Version=1.0.0.0]]", "List`1"},
          Case{"System.Collections.Generic.List`1[[Game.Mission, Game]][]", "List`1[]"}}) {
        EXPECT_EQ(nrbf::TypeNames::ShortName(c.full), c.shortName) << c.full;
    }
    // The adjacent literals join into one name. Its second argument is generic too, so commas and
    // brackets have to be read by nesting depth; splitting at every comma would yield more than
    // two arguments.
    const auto arguments = nrbf::TypeNames::GenericArguments(
        "System.Collections.Generic.Dictionary`2[[System.String, "
        "mscorlib],[System.Collections.Generic.List`1[[A.B, "
        "Lib]], mscorlib]]");
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].name, "System.String");
    // The comma inside the inner brackets stays with the name; the first comma outside them starts
    // the library.
    EXPECT_EQ(arguments[1].name, "System.Collections.Generic.List`1[[A.B, Lib]]");
    EXPECT_EQ(arguments[1].library, "mscorlib");
    // The closing bracket is missing, and the answer is an empty list rather than the part that
    // could be read.
    EXPECT_TRUE(nrbf::TypeNames::GenericArguments("List`1[[A.B, Lib]").empty());
    EXPECT_TRUE(nrbf::TypeNames::IsArrayName("A.B[,]"));
    // Generic names also end in a bracket, so the last character alone does not identify an array.
    EXPECT_FALSE(nrbf::TypeNames::IsArrayName("List`1[[A.B, Lib]]"));
}

}  // namespace
