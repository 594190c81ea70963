#pragma once
// Turns an object graph into the records .NET's binary formatter writes for the same graph:
// the root gets id 1 and every further id comes from one counter in the order the formatter
// asks for them; referenced objects are queued and written after the object that refers to
// them (breadth first); strings are written in place the first time and referenced after;
// value types are written in place with negative ids; the first object of a class carries
// the class layout with member types and later ones name it (ClassWithId); a library record
// comes before the first record that needs it.

#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

class GraphEncoder {
  public:
    // GraphError when the graph cannot be written: no root, a reference to a missing object,
    // a value that does not fit its declared type, an array whose elements do not fit its
    // lengths, a value type that contains itself.
    static RecordStream Encode(const Graph& graph);
};

}  // namespace bw::nrbf
