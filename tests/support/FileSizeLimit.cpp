/*
 * Swaps the process's soft file-size limit and its SIGXFSZ handling on construction and puts both
 * back on destruction, so nested objects must end in reverse order.
 */
#include "tests/support/FileSizeLimit.h"

#include <signal.h>

#include <algorithm>
#include <stdexcept>

namespace bwtest {

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &_before) != 0) throw std::runtime_error("getrlimit failed");
    _handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _before;
    // Only the soft limit moves; with the hard limit unchanged, the destructor can raise it again
    // without privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_before);
    ::signal(SIGXFSZ, _handler);
}

std::uintmax_t FileSizeLimit::LargestIn(const std::filesystem::path& folder) {
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    }
    return largest;
}

}  // namespace bwtest
