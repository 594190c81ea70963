#pragma once
// Shared pieces of the NRBF tests: the folder of real files written by .NET (samples/, with
// their sources in samples/SOURCES.md), and reading a file's bytes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nrbftest {

inline std::filesystem::path SamplesFolder() {
    return std::filesystem::path(BW_NRBF_SAMPLES_DIR);
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian byte vectors written by hand in tests.
class Bytes {
  public:
    Bytes& U8(std::uint8_t value) {
        _bytes.push_back(value);
        return *this;
    }
    Bytes& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    Bytes& U64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    // A length-prefixed string (lengths below 128 take one byte).
    Bytes& Str(const std::string& text) {
        std::size_t length = text.size();
        do {
            std::uint8_t byte = length & 0x7F;
            length >>= 7;
            if (length) byte |= 0x80;
            _bytes.push_back(byte);
        } while (length);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Raw(std::initializer_list<std::uint8_t> bytes) {
        _bytes.insert(_bytes.end(), bytes);
        return *this;
    }
    // SerializedStreamHeader with the given root, header id -1, version 1.0.
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    Bytes& End() { return U8(11); }

    const std::vector<std::uint8_t>& Get() const { return _bytes; }
    operator const std::vector<std::uint8_t>&() const { return _bytes; }
    std::size_t Size() const { return _bytes.size(); }

  private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace nrbftest
