#pragma once
// The app's persistent data folder: where the settings store, the save files and the log
// live. It is `--data-dir` when given, else $XDG_DATA_HOME/breezeway, else
// ~/.local/share/breezeway; it is created on first use. Each platform context chooses its own.

#include <filesystem>
#include <optional>
#include <string>

namespace bw {

class DataFolder {
  public:
    // The folder the rules above give, without creating it.
    static std::filesystem::path Resolve(const std::optional<std::string>& explicitPath = std::nullopt);
    // Makes `path` the data folder of the current platform context.
    static void Use(const std::filesystem::path& path);
    // The data folder, created if missing; throws StorageError when it cannot be created.
    static const std::filesystem::path& Path();
    // The folder in use, without creating it; empty when none was chosen yet.
    static std::filesystem::path Current();
    // Forgets the chosen folder (the next Path() resolves it again).
    static void Reset();
};

}  // namespace bw
