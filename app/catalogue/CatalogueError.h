#pragma once
// A catalogue file that cannot be used: it is missing, is not JSON, or its content is wrong.
// The message names the file (or "catalogue" for data given in memory), the place in it and
// the problem.

#include <stdexcept>

namespace app {

class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
