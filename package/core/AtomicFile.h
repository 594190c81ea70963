#pragma once
// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one whole: the bytes go to a temporary file in the same folder, which is flushed to disk
// and then renamed over the old file.

#include <cstdint>
#include <filesystem>
#include <span>

namespace Packages::Scripts::Runtime::ScreenUtils {

class AtomicFile {
  public:
    // The temporary file used while `path` is replaced ("<path>.tmp").
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
    // Throws bw::StorageError when the bytes cannot be written; `path` is then left as it was.
    // A file that holds these very bytes already is left alone.
    static void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Whether the file holds exactly `bytes`.
    static bool Holds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
