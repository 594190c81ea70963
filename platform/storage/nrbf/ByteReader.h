#pragma once
// A bounded little-endian cursor over stream bytes. Every read checks the bytes left first and
// raises FormatError naming the offset, the record being read and the field.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bw::nrbf {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _bytes.size() - _offset; }

    // The record that errors name, until the next call.
    void SetRecord(std::string_view name, std::size_t start) {
        _recordName = name;
        _recordStart = start;
    }
    std::string_view RecordName() const { return _recordName; }
    std::size_t RecordStart() const { return _recordStart; }

    [[noreturn]] void Fail(const std::string& problem) const { FailAt(_offset, problem); }
    [[noreturn]] void FailAt(std::size_t offset, const std::string& problem) const;
    // Fails unless `count` bytes are left.
    void Require(std::size_t count, std::string_view what) const;

    std::uint8_t Byte(std::string_view what);
    std::uint8_t PeekByte(std::string_view what) const;
    std::int32_t Int32(std::string_view what);
    // `size` bytes (1, 2, 4 or 8) as an unsigned little-endian number.
    std::uint64_t Unsigned(int size, std::string_view what);
    // A string with its length as a 7-bit variable-length number in front.
    std::string LengthPrefixedString(std::string_view what);

  private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    std::string_view _recordName;
    std::size_t _recordStart = 0;
};

}  // namespace bw::nrbf
