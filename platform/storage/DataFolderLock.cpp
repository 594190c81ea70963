/*
 * Takes an exclusive flock on a file in the folder and holds it through the open descriptor until
 * destruction; the file itself stays behind.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace bw {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw StorageError("The data folder '" + folder.string() + "' cannot be used: '" + file.string() +
                           "' could not be opened: " + std::generic_category().message(errno));
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting. An
    // interrupting signal only repeats the attempt.
    while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved because close may change errno. The descriptor is closed here since a throwing
        // constructor runs no destructor.
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK) throw DataFolderInUse("another Breezeway is using " + folder.string());
        throw StorageError("The data folder '" + folder.string() +
                           "' could not be locked: " + std::generic_category().message(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace bw
