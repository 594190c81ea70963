/*
 * Joins two stages in each direction with a RecordStream between them: bytes become records and
 * then a graph, and a graph becomes records and then bytes.
 */
#include "platform/storage/nrbf/Nrbf.h"

#include "platform/storage/nrbf/GraphDecoder.h"
#include "platform/storage/nrbf/GraphEncoder.h"
#include "platform/storage/nrbf/RecordReader.h"
#include "platform/storage/nrbf/RecordWriter.h"

namespace bw::nrbf {

Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return GraphDecoder::Decode(RecordReader::Read(bytes, limits));
}

std::vector<std::uint8_t> Write(const Graph& graph) {
    return RecordWriter::Write(GraphEncoder::Encode(graph));
}

Reading ReadWithRecords(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    RecordStream records = RecordReader::Read(bytes, limits);
    Graph graph = GraphDecoder::Decode(records);
    // The records can be moved only here, after Decode has used them.
    return Reading{std::move(records), std::move(graph)};
}

}  // namespace bw::nrbf
