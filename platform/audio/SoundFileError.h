#pragma once
// Raised when a sound file cannot be read or written: a missing file, a damaged or unsupported
// WAV, a folder that cannot be written. The message names the file and what is wrong with it.

#include <stdexcept>

namespace bw {

class SoundFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
