#pragma once
// An object graph that cannot be written as it stands, or a lookup into a graph that asks for
// something the graph does not hold (a missing member, a value of another type).

#include <stdexcept>

namespace bw::nrbf {

class GraphError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::nrbf
