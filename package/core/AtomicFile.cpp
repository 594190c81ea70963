/*
 * Writes a file by way of a temporary neighbour, so the target path holds either the old bytes or
 * the new ones. Replace first asks Holds whether the bytes are already there, then creates the
 * temporary file, writes, flushes, closes and renames it, in that order. A failure in one of those
 * steps throws bw::StorageError with the system's reason, after the temporary file is cleared
 * away. Descriptor closes the file handle on such early exits.
 */
#include "package/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "platform/storage/StorageError.h"

namespace Packages::Scripts::Runtime::ScreenUtils {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor when the write is given up.
class Descriptor {
  public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now; the errno of a failed close, 0 on success.
    int Close() {
        const int result = ::close(_fd);
        // Cleared even when the close failed, so the destructor cannot close the same number
        // again; by then it could belong to another file.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int _fd;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& temp) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One write may take fewer bytes than asked: if 10 are due and 4 are taken, the next call
        // starts at offset 4 with 6 left.
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            throw bw::StorageError("Could not write '" + temp.string() + "': " + Reason(errno));
        }
        written += static_cast<std::size_t>(result);
    }
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Holds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    // A missing file makes file_size fail, which answers false here; a different length settles
    // the matter without reading.
    if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return false;
    std::vector<std::uint8_t> held(bytes.size());
    std::size_t read = 0;
    while (read < held.size()) {
        const ssize_t result = ::read(file.Get(), held.data() + read, held.size() - read);
        if (result < 0 && errno == EINTR) continue;
        // Zero means the file ended before its measured size, so it no longer matches.
        if (result <= 0) return false;
        read += static_cast<std::size_t>(result);
    }
    return std::equal(held.begin(), held.end(), bytes.begin());
}

void AtomicFile::Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A save that changes nothing (the same progress saved again) costs a read, not two flushes.
    if (Holds(path, bytes)) return;
    const std::filesystem::path temp = TempPathFor(path);
    try {
        Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.Get() < 0)
            throw bw::StorageError("Could not create '" + temp.string() + "': " + Reason(errno));
        WriteAll(file.Get(), bytes, temp);
        // Flushed before the rename, or a crash could leave the final name on data that never
        // reached the disk.
        if (::fsync(file.Get()) != 0) {
            throw bw::StorageError("Could not flush '" + temp.string() + "': " + Reason(errno));
        }
        if (const int error = file.Close(); error != 0) {
            throw bw::StorageError("Could not close '" + temp.string() + "': " + Reason(error));
        }
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            throw bw::StorageError("Could not replace '" + path.string() + "': " + Reason(errno));
        }
    } catch (...) {
        std::error_code ignored;
        // Unwinding has closed the descriptor by now. Clean-up errors are swallowed so that the
        // original exception is the one passed on.
        if (std::filesystem::is_regular_file(temp, ignored)) std::filesystem::remove(temp, ignored);
        throw;
    }
    // The rename itself reaches the disk with the folder's own flush.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace Packages::Scripts::Runtime::ScreenUtils
