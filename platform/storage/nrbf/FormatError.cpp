/*
 * Builds the full message once, when the error is created, and keeps its parts for callers that
 * want them separately.
 */
#include "platform/storage/nrbf/FormatError.h"

namespace bw::nrbf {

namespace {

// A free function, because the base class needs the finished message before the members are
// initialized. An empty record name drops the whole parenthesis.
std::string Compose(std::size_t offset, std::string_view record, std::size_t recordOffset,
                    const std::string& problem) {
    std::string text = "bad NRBF data at byte " + std::to_string(offset);
    if (!record.empty()) {
        text += " (";
        text += record;
        text += " record at byte " + std::to_string(recordOffset) + ")";
    }
    return text + ": " + problem;
}

}  // namespace

FormatError::FormatError(std::size_t offset, std::string_view record, std::size_t recordOffset,
                         const std::string& problem)
    : std::runtime_error(Compose(offset, record, recordOffset, problem)),
      _offset(offset),
      _record(record),
      _recordOffset(recordOffset),
      _problem(problem) {}

}  // namespace bw::nrbf
