#pragma once
// Raised when the window, the OpenGL ES 3.0 context or a GPU resource cannot be made (no
// display, no ES 3.0 driver, a shader the driver rejects), with a message a player can read.

#include <stdexcept>

namespace bw {

class GlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// No display, or no OpenGL ES 3.0 on it: the game cannot open a window here at all.
class GlDisplayError : public GlError {
  public:
    using GlError::GlError;
};

}  // namespace bw
