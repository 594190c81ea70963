#pragma once
// Raised when controller or clip data (JSON of scene data) cannot be read: the message names
// what is wrong and where.

#include <stdexcept>

namespace bw {

class AnimatorFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
