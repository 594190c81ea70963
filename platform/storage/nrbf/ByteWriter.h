#pragma once
// Little-endian output of stream bytes.

#include <cstdint>
#include <string_view>
#include <vector>

namespace bw::nrbf {

class ByteWriter {
  public:
    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void Unsigned(std::uint64_t value, int size);
    // The string with its length in front as a 7-bit variable-length number.
    void LengthPrefixedString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

  private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace bw::nrbf
