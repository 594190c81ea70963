// Writing and reading a save shaped like the daily missions: a container with the current day
// and seven days, each with a label, a start time, flags and a List`1 of three missions of
// nine fields (strings among them).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/storage/nrbf/GraphDecoder.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/RecordReader.h"
#include "platform/storage/nrbf/TypeNames.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;

const std::string Library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Ends in a dot, so a class name is appended to it as it is.
const std::string Namespace = "Packages.Scripts.Runtime.Screens.DailyMissions.";

TypeInfo Int() {
    return TypeInfo::Primitive(PrimitiveType::Int32);
}
TypeInfo Bool() {
    return TypeInfo::Primitive(PrimitiveType::Boolean);
}

// Builds the graph from the inside out: the missions of a day, the list that holds them, the day,
// then the array of days and the container as root. The values given to MakeClass carry no names,
// so they must stand in the order of the shape's members; a new member needs a value at the same
// place.
nrbf::Graph SevenDays() {
    const TypeInfo missionType = TypeInfo::Class(Namespace + "Mission", Library);
    const nrbf::ClassShape mission{missionType.className,
                                   Library,
                                   {{"currentMissionName", TypeInfo::String()},
                                    {"currencyId", Int()},
                                    {"finishValue", Int()},
                                    {"currentValue", Int()},
                                    {"productId", Int()},
                                    {"rewardCount", Int()},
                                    {"isTaken", Bool()},
                                    {"isComplete", Bool()},
                                    {"groupId", TypeInfo::String()}}};
    // The list member's type name is derived from missionType, the same type that MakeList gets
    // below, so the declared type and the stored list agree.
    const nrbf::ClassShape day{
        Namespace + "MissionsForDay",
        Library,
        {{"currentMissionName", TypeInfo::String()},
         {"dateStart", TypeInfo::Primitive(PrimitiveType::Int64)},
         {"umberAwardsReceived", Int()},
         {"firstShow", Bool()},
         {"firstShowing", Bool()},
         {"missionsList", TypeInfo::SystemClass(nrbf::TypeNames::ListName(missionType))},
         {"productId", Int()},
         {"isTaken", Bool()},
         {"rewardCount", Int()},
         {"currencyId", Int()},
         {"groupId", TypeInfo::String()},
         {"isComplete", Bool()}}};
    nrbf::Graph graph;
    std::vector<nrbf::Value> days;
    for (int d = 0; d < 7; ++d) {
        std::vector<nrbf::Value> missions;
        missions.reserve(3);
        for (int m = 0; m < 3; ++m) {
            // For d = 2 and m = 1 this is "Eat the food 11" with currencyId 1, finishValue 11,
            // currentValue 1, productId 100 + 6 + 1 = 107 and group "Blades" only for even m, so
            // "Skins" here. The product ids run from 100 to 120 without a repeat over the 21
            // missions.
            missions.push_back(graph.MakeClass(
                mission, {graph.MakeString("Eat the food " + std::to_string(10 + m)), m, 10 + m, m,
                          100 + d * 3 + m, 1, false, false, graph.MakeString(m % 2 ? "Skins" : "Blades")}));
        }
        // dateStart is declared Int64, so its value is built as a 64-bit integer; the plain int
        // values go with the Int32 members. The product ids of the days run from 200 to 206, apart
        // from those of the missions.
        days.push_back(graph.MakeClass(
            day, {graph.MakeString("Day " + std::to_string(d + 1)), std::int64_t{637000000000000000} + d, 0,
                  false, false, graph.MakeList(missionType, missions), 200 + d, false, 1, d,
                  graph.MakeString("Skins"), false}));
    }
    // The container is made from pairs of name and value instead of a shape.
    graph.SetRoot(
        graph.MakeClass(Namespace + "MissionsForDayContainer", Library,
                        {{"numberMissionsDay", 0},
                         {"missionsForDay", graph.MakeArray(TypeInfo::Class(day.name, Library), days)}}));
    return graph;
}

void BuildGraph(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SevenDays());
}

// The graph is built before the loop, so only the writing and the freeing of the bytes are timed.
// Every pass writes the same graph, so the last size stands for all of them in the byte rate.
void Write(benchmark::State& state) {
    const nrbf::Graph graph = SevenDays();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = nrbf::Write(graph);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// The input is written once, outside the timing. Each graph dies at the end of its pass, so its
// destruction is part of the figure.
void Read(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = nrbf::Write(SevenDays());
    for (auto _ : state) {
        nrbf::Graph graph = nrbf::Read(bytes);
        benchmark::DoNotOptimize(graph.Size());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The two steps of a read: bytes to records, records to the graph.
void ReadRecords(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = nrbf::Write(SevenDays());
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbf::RecordReader::Read(bytes).records.size());
}

// The records are read before the loop and decoded again from the same constant stream in each
// pass.
void DecodeRecords(benchmark::State& state) {
    const nrbf::RecordStream records = nrbf::RecordReader::Read(nrbf::Write(SevenDays()));
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbf::GraphDecoder::Decode(records).Size());
}

// Read, change one value, write again: what a save after a claim costs.
void ReadChangeWrite(benchmark::State& state) {
    // Every pass starts from these same bytes; the changed save is measured and dropped, not fed
    // into the next pass.
    const std::vector<std::uint8_t> bytes = nrbf::Write(SevenDays());
    int day = 0;
    for (auto _ : state) {
        nrbf::Graph graph = nrbf::Read(bytes);
        // The value runs 1, 2, up to 6, then 0, and so differs from one pass to the next.
        graph.ClassAt(graph.Root()).Set("numberMissionsDay", ++day % 7);
        benchmark::DoNotOptimize(nrbf::Write(graph).size());
    }
}

}  // namespace

BENCHMARK(BuildGraph);
BENCHMARK(Write);
BENCHMARK(Read);
BENCHMARK(ReadRecords);
BENCHMARK(DecodeRecords);
BENCHMARK(ReadChangeWrite);
