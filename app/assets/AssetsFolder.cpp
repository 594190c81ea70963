/*
 * Works out the assets folder anew on each call of Path: candidates are tried in turn, the first
 * that will do goes through Announced, which logs it, and running out of them throws. Nothing is
 * remembered between calls but the folder last logged.
 */
#include "app/assets/AssetsFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/StorageError.h"

#ifndef BW_ASSETS_DIR
#define BW_ASSETS_DIR "assets"
#endif

namespace app {

std::filesystem::path AssetsFolder::ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read the result is an empty path, and Path then skips the installed
    // folder.
    return error ? std::filesystem::path() : program.parent_path();
}

namespace {
// The log says once where the assets came from.
const std::filesystem::path& Announced(const std::filesystem::path& folder) {
    static std::filesystem::path announced;
    if (announced != folder) {
        announced = folder;
        bw::Log::Info("Assets: '" + folder.string() + "'");
    }
    return folder;
}
}  // namespace

std::filesystem::path AssetsFolder::Path() {
    // A variable set to an empty text counts as unset; any other value is used without looking for
    // Marker in it.
    if (const char* chosen = std::getenv(std::string(OverrideVariable).c_str()); chosen && *chosen) {
        return Announced(std::filesystem::path(chosen));
    }
    // Taking an error code keeps is_regular_file from throwing: a folder that cannot be examined
    // just does not count.
    std::error_code error;
    const auto holdsAssets = [&](const std::filesystem::path& folder) {
        return !folder.empty() && std::filesystem::is_regular_file(folder / Marker, error);
    };
    std::filesystem::path installed;
    if (const std::filesystem::path program = ProgramFolder(); !program.empty()) {
        // A program in /opt/game/bin gives /opt/game/share/breezeway/assets.
        installed = (program / BesideProgram).lexically_normal();
        if (holdsAssets(installed)) return Announced(installed);
    }
    const std::filesystem::path source(BW_ASSETS_DIR);
    if (holdsAssets(source)) return Announced(source);
    throw bw::StorageError("the game's assets were not found" +
                           (installed.empty() ? std::string() : " in '" + installed.string() + "'") +
                           " nor in '" + source.string() + "'; set " + std::string(OverrideVariable) +
                           " to their folder");
}

}  // namespace app
