#pragma once
// Reads the records of an MS-NRBF stream, from the header up to MessageEnd; bytes after it
// are left alone. Damaged input of any kind raises FormatError; counts are checked against the
// bytes left before anything is allocated for them, and nesting is bounded.

#include <cstdint>
#include <span>

#include "platform/storage/nrbf/ReadLimits.h"
#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

class RecordReader {
  public:
    static RecordStream Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});
};

}  // namespace bw::nrbf
