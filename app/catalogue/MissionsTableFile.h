#pragma once
// Reads the designer's daily missions table once at start-up and checks that it makes a cycle
// the game can play, so that a table that cannot be used stops the program at once with the
// file and the reason rather than failing on every day of play.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Packages::Scripts::Runtime::DailyMissions {
class TextAsset;
}

namespace app {

// The longest table read (the shipped one is under 1 kB).
inline constexpr std::uintmax_t MaxMissionsTableBytes = 64u << 10;

// Throws DailyMissionsTableError (or bw::StorageError when the file cannot be read), naming
// the file.
std::shared_ptr<Packages::Scripts::Runtime::DailyMissions::TextAsset> LoadMissionsTable(
    const std::filesystem::path& file);

}  // namespace app
