#pragma once
// The RIFF/WAVE container: writes 16-bit PCM mono, reads the common PCM and float encodings
// (including the extensible header that mixers write) and mixes several channels down to one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bw {

class WavCodec {
  public:
    struct Decoded {
        std::vector<float> samples;  // mono, -1 .. 1
        int sampleRate = 0;
        int channels = 0;  // channels in the file before the mix-down
    };

    static std::vector<std::uint8_t> EncodePcm16(std::span<const float> samples, int sampleRate);
    // Throws SoundFileError, naming `source`, for bytes it cannot read. A data chunk that claims
    // more bytes than the file holds (a writer that stopped early) is read as far as it goes.
    static Decoded Decode(std::span<const std::uint8_t> bytes, const std::string& source);
};

}  // namespace bw
