#pragma once
// Stream bytes that are not a well-formed MS-NRBF object graph. The message names the byte
// offset where the fault was found and the record being read, so a damaged save file can be
// reported precisely.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bw::nrbf {

class FormatError : public std::runtime_error {
  public:
    // `record` is the record being read ("" when the fault is outside any record) and
    // `recordOffset` where it starts.
    FormatError(std::size_t offset, std::string_view record, std::size_t recordOffset,
                const std::string& problem);

    std::size_t Offset() const { return _offset; }
    const std::string& Record() const { return _record; }
    std::size_t RecordOffset() const { return _recordOffset; }
    const std::string& Problem() const { return _problem; }

  private:
    std::size_t _offset;
    std::string _record;
    std::size_t _recordOffset;
    std::string _problem;
};

}  // namespace bw::nrbf
