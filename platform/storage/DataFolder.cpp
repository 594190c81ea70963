/*
 * Decides where persistent data lives and creates that folder when it is first needed. The chosen
 * path and a flag that it was verified sit in a table of the current platform context, so Use,
 * Reset and Path act on that context alone. Use and Reset clear the flag, which makes the next
 * Path check the new folder.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Platform.h"
#include "platform/storage/StorageError.h"

namespace bw {
namespace {
// Each platform context (each game) has a data folder of its own.
struct DataFolderTable {
    std::filesystem::path chosen;
    bool verified = false;
};
std::filesystem::path& Chosen() {
    return Platform::Current().Table<DataFolderTable>().chosen;
}
bool& Verified() {
    return Platform::Current().Table<DataFolderTable>().verified;
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& explicitPath) {
    if (explicitPath && !explicitPath->empty()) return std::filesystem::path(*explicitPath);
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "breezeway";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "breezeway";
    }
    return std::filesystem::current_path() / "breezeway-data";
}

void DataFolder::Use(const std::filesystem::path& path) {
    Chosen() = path;
    Verified() = false;
}

std::filesystem::path DataFolder::Current() {
    return Chosen();
}

void DataFolder::Reset() {
    Chosen().clear();
    Verified() = false;
}

// Returns a reference to the context's own entry, so a later Use or Reset changes what an earlier
// caller sees through it; copy the path to keep it.
const std::filesystem::path& DataFolder::Path() {
    std::filesystem::path& path = Chosen();
    if (path.empty()) path = Resolve();
    // The disk is asked even after a success, so a folder deleted meanwhile is created again
    // below.
    if (Verified() && std::filesystem::is_directory(path)) return path;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        throw StorageError("The data folder '" + path.string() +
                           "' could not be created: " + (error ? error.message() : "not a folder"));
    }
    Verified() = true;
    return path;
}

}  // namespace bw
