#pragma once
// Makes the disk refuse writes for real, without privileges: while it lives, the kernel fails
// every write of this process that would grow a file past `bytes` (RLIMIT_FSIZE, EFBIG), as a
// full disk fails them (ENOSPC). Files already larger may still be written within their size.
// SIGXFSZ, which the kernel sends with each refusal, is ignored meanwhile.

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>

namespace bwtest {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uintmax_t bytes);
    // No file may grow past the largest file in `folder` now.
    static std::uintmax_t LargestIn(const std::filesystem::path& folder);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit _before{};
    void (*_handler)(int) = nullptr;
};

}  // namespace bwtest
