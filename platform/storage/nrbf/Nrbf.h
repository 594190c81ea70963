#pragma once
// Reading and writing object graphs in MS-NRBF, the format of .NET's binary formatter:
//
//   bw::nrbf::Graph graph = bw::nrbf::Read(bytes);            // FormatError when damaged
//   const auto& root = graph.ClassAt(graph.Root());
//   int day = root.Get<std::int32_t>("numberMissionsDay");
//   std::vector<std::uint8_t> out = bw::nrbf::Write(graph);   // what .NET writes for it
//
// Reading stops at MessageEnd; bytes after it (left by an earlier, longer save) are ignored.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/storage/nrbf/FormatError.h"
#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/GraphError.h"
#include "platform/storage/nrbf/ReadLimits.h"
#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});
std::vector<std::uint8_t> Write(const Graph& graph);

// Both steps and their records, for tools that show a stream.
struct Reading {
    RecordStream records;
    Graph graph;
};
Reading ReadWithRecords(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace bw::nrbf
