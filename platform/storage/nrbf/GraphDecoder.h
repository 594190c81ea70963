#pragma once
// Turns the records of a stream into an object graph: object ids become nodes, references
// are resolved once every record is known (so they may point forward), ClassWithId records
// take the class layout of the record they name, and null runs become null elements.

#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

class GraphDecoder {
  public:
    // FormatError when the records do not make a graph: an id defined twice, a reference to an
    // object or library that is never defined, a layout that does not fit the values, no root.
    static Graph Decode(const RecordStream& stream);
};

}  // namespace bw::nrbf
