#pragma once
// Raised when a mesh's arrays do not fit together (an index past the vertices, a normal list of
// another length), so that bad mesh data is caught where it is made, not on the GPU.

#include <stdexcept>

namespace bw {

class MeshError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
