#pragma once
// Writes records as MS-NRBF bytes, exactly as they stand (ids, types, order); the records
// must be consistent with each other (GraphEncoder makes such records from a graph).

#include <cstdint>
#include <vector>

#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

class RecordWriter {
  public:
    // GraphError when a record cannot be written as it stands (a primitive array holding
    // values of another type, a count that does not fit).
    static std::vector<std::uint8_t> Write(const RecordStream& stream);
};

}  // namespace bw::nrbf
