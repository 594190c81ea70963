#pragma once
// Raised when an audio output cannot be opened (no sound hardware, no server, a bad device
// name). The game answers it by playing through the silent device.

#include <stdexcept>

namespace bw {

class AudioDeviceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
