#pragma once
// The JSON form of a stream for people: its records in stream order with their fields, and
// the object graph they make (objects by the ids the stream gave them).

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Record.h"

namespace nrbftool {

class JsonDump {
  public:
    static nlohmann::json Records(const bw::nrbf::RecordStream& stream);
    static nlohmann::json GraphObjects(const bw::nrbf::Graph& graph);
    static nlohmann::json PrimitiveValue(const bw::nrbf::Primitive& value);
};

}  // namespace nrbftool
