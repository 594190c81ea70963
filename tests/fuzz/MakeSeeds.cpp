// Writes the seed streams of the NRBF and missions-save corpora with the project's own
// writer: the shipped missions table as a save at a few stages of play, and graphs that use
// every primitive type, array shape, list and shared object. Run it to refresh the seeds:
//
//     fuzz_make_seeds assets/daily_missions.tsv tests/fuzz/corpus

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/storage/nrbf/Nrbf.h"

namespace {

namespace fs = std::filesystem;
namespace nrbf = bw::nrbf;
namespace missions = Packages::Scripts::Runtime::DailyMissions;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;

// Builds missions saves and hand-made object graphs and writes each one as a binary seed file
// below the corpus folder. main parses the missions table once, derives a played and a one-day
// variant from copies of the result, and SaveOf turns each container into stream bytes.
// EveryPrimitive, Arrays and SharedAndCycles each return a graph with its root already set, which
// main passes to nrbf::Write itself. Game is the library name given to the classes and the enum in
// those graphs.
const std::string Game = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Truncating matters when seeds are refreshed: a shorter stream must not keep the tail of the
// older file. Binary mode keeps bytes that look like line ends from being translated.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
}

// The node returned by the missions writer refers into `graph`, so the same graph must take it as
// root and then be serialised.
std::vector<std::uint8_t> SaveOf(const missions::MissionsForDayContainer& container) {
    nrbf::Graph graph;
    graph.SetRoot(missions::MissionsSaveFormat::Write(container, graph));
    return nrbf::Write(graph);
}

// The explicit C++ type of each value selects the primitive type that is stored. Several unsigned
// values do not fit the signed type of the same width, such as 200 in 8 bits or 60000 in 16, so
// mixing the two up would change them. The null member names its type because a null value carries
// none.
nrbf::Graph EveryPrimitive() {
    nrbf::Graph graph;
    graph.SetRoot(
        graph.MakeClass("Game.Primitives", Game,
                        {{"flag", true},
                         {"byte", std::uint8_t{200}},
                         {"sbyte", std::int8_t{-100}},
                         {"short", std::int16_t{-30000}},
                         {"ushort", std::uint16_t{60000}},
                         {"int", std::int32_t{-2000000000}},
                         {"uint", std::uint32_t{4000000000u}},
                         {"long", std::int64_t{-9000000000000000000}},
                         {"ulong", std::uint64_t{18000000000000000000u}},
                         {"float", 1.5f},
                         {"double", -2.25},
                         {"char", nrbf::Char{u'\u00e9'}},
                         {"decimal", *nrbf::Decimal::Parse("-12.50")},
                         {"span", nrbf::TimeSpan{36000000000}},
                         {"date", nrbf::DateTime::FromTicks(639000000000000000, nrbf::DateTimeKind::Local)},
                         {"text", graph.MakeString("Day 1 \u00fcber")},
                         {"nothing", nullptr, TypeInfo::String()}}));
    return graph;
}

nrbf::Graph Arrays() {
    nrbf::Graph graph;
    nrbf::ArrayNode grid;
    grid.shape = nrbf::ArrayShape::Rectangular;
    grid.elementType = TypeInfo::Primitive(PrimitiveType::Int32);
    grid.lengths = {2, 3};
    grid.lowerBounds = {0, 0};
    // Six elements, because the lengths 2 and 3 multiply to 6; the two must be kept in step.
    grid.elements = {1, 2, 3, 4, 5, 6};
    nrbf::ArrayNode offsetGrid = grid;
    offsetGrid.elementType = TypeInfo::String();
    // The copy keeps the 2 by 3 shape, so the bounds run from -1 to 0 and from 10 to 12: "a" sits
    // at [-1, 10] and "f" at [0, 12], with four nulls between them.
    offsetGrid.lowerBounds = {-1, 10};
    offsetGrid.elements = {graph.MakeString("a"), nullptr, nullptr, nullptr, nullptr, graph.MakeString("f")};
    nrbf::ArrayNode fromFive = nrbf::ArrayNode::OneDimensional(TypeInfo::Primitive(PrimitiveType::Byte),
                                                               {std::uint8_t{7}, std::uint8_t{8}});
    // The two bytes get the indexes 5 and 6 instead of 0 and 1.
    fromFive.lowerBounds = {5};
    const nrbf::NodeRef row = graph.MakeArray(TypeInfo::Primitive(PrimitiveType::Int64), {std::int64_t{9}});
    // The same row appears twice around a null, so the stream has to refer back to one array
    // rather than hold two.
    const nrbf::NodeRef jagged =
        graph.MakeArray(TypeInfo::PrimitiveArray(PrimitiveType::Int64), {row, nullptr, row});
    // Leaves 299 default elements before the string, a run longer than the 255 that a single byte
    // can count.
    std::vector<nrbf::Value> many(300);
    many[299] = graph.MakeString("last");
    graph.SetRoot(graph.MakeClass(
        "Game.Arrays", Game,
        {{"grid", graph.Add(grid)},
         {"offsetGrid", graph.Add(offsetGrid)},
         {"fromFive", graph.Add(fromFive)},
         {"jagged", jagged},
         {"many", graph.MakeArray(TypeInfo::Object(), many)},
         {"strings", graph.MakeArray(TypeInfo::String(), {graph.MakeString("x"), nullptr})},
         {"doubles", graph.MakeArray(TypeInfo::Primitive(PrimitiveType::Double), {0.5, -1.0})},
         {"boxed", graph.MakeArray(TypeInfo::Object(), {std::int16_t{-2}, nrbf::Char{u'x'}, true})}}));
    return graph;
}

nrbf::Graph SharedAndCycles() {
    nrbf::Graph graph;
    // `b` does not exist yet, so "next" starts as null with its class spelled out; setting it
    // below closes the ring from a to b and back.
    const nrbf::NodeRef a =
        graph.MakeClass("Game.Node", Game, {{"next", nullptr, TypeInfo::Class("Game.Node", Game)}});
    const nrbf::NodeRef b = graph.MakeClass("Game.Node", Game, {{"next", a}});
    graph.ClassAt(a).Set("next", b);
    const nrbf::NodeRef self = graph.MakeClass("Game.Self", Game, {{"me", nullptr, TypeInfo::Object()}});
    graph.ClassAt(self).Set("me", self);
    const nrbf::NodeRef tag = graph.MakeEnum("Game.Tag", Game, std::int32_t{3});
    const nrbf::NodeRef list =
        graph.MakeList(TypeInfo::String(), {graph.MakeString("one"), graph.MakeString("two")});
    // The capacity is far above the single item held, so the list's backing storage and its count
    // differ.
    const nrbf::NodeRef big = graph.MakeList(TypeInfo::Primitive(PrimitiveType::Int32), {std::int32_t{4}},
                                             {.capacity = 1000, .version = 9});
    graph.SetRoot(graph.MakeArray(TypeInfo::Object(), {a, b, a, self, tag, list, big}));
    return graph;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MISSIONS_TABLE.tsv CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be opened\n", argv[1]);
        return 1;
    }
    // The braces matter: with parentheses, this line could be parsed as the declaration of a
    // function.
    const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const fs::path corpus = argv[2];

    missions::MissionsForDayContainer fresh;
    fresh.SetMissionsForDays(missions::DailyMissionsParser::ParseTable(table));
    missions::MissionsForDayContainer played = fresh;
    // The position of the last day, counted from 0: a table of three days gives 2.
    played.numberMissionsDay = static_cast<int>(played.missionsForDay.size()) - 1;
    for (missions::MissionsForDay& day : played.missionsForDay) {
        day.dateStart = 639000000000000000;
        day.umberAwardsReceived = 1;
        day.firstShowing = true;
        for (missions::Mission& mission : day.missionsList) {
            mission.currentValue = mission.finishValue;
            mission.isComplete = true;
        }
        // Just the first mission of a day is marked taken, so a day with several also holds
        // complete ones not yet taken. front() requires every day to have at least one mission.
        day.missionsList.front().isTaken = true;
    }
    missions::MissionsForDayContainer oneDay = fresh;
    oneDay.missionsForDay.resize(1);

    // A missions save is also an ordinary NRBF stream, so the same bytes serve both corpora.
    for (const char* folder : {"nrbf", "missions_save"}) {
        WriteFile(corpus / folder / "writer-missions-fresh.bin", SaveOf(fresh));
        WriteFile(corpus / folder / "writer-missions-played.bin", SaveOf(played));
    }
    WriteFile(corpus / "missions_save" / "writer-missions-one-day.bin", SaveOf(oneDay));
    // These three graphs go to the nrbf corpus alone, since their roots are not the missions
    // container and the missions loader would stop at the root check.
    WriteFile(corpus / "nrbf" / "writer-every-primitive.bin", nrbf::Write(EveryPrimitive()));
    WriteFile(corpus / "nrbf" / "writer-arrays.bin", nrbf::Write(Arrays()));
    WriteFile(corpus / "nrbf" / "writer-shared-and-cycles.bin", nrbf::Write(SharedAndCycles()));
    return 0;
}
