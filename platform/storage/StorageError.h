#pragma once
// A failure to open, read or write stored data, with a message that names what and why.

#include <stdexcept>

namespace bw {

class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
