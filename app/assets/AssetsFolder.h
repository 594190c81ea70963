#pragma once
// Where the game's read-only assets are (courses, catalogue, missions table), looked up in
// this order:
//   1. $BREEZEWAY_ASSETS, when it is set: it overrides everything;
//   2. beside the program, as installed: <program folder>/../share/breezeway/assets;
//   3. the source tree the program was built from (a build that has not been installed).
// A place counts only when it holds the catalogue, so a half-copied folder is passed over.

#include <filesystem>
#include <string_view>

namespace app {

class AssetsFolder {
  public:
    static constexpr std::string_view OverrideVariable = "BREEZEWAY_ASSETS";
    // The installed folder, relative to the program's own folder.
    static constexpr std::string_view BesideProgram = "../share/breezeway/assets";
    // The file every assets folder holds.
    static constexpr std::string_view Marker = "catalogue.json";

    // The folder in use; throws bw::StorageError naming the places looked in when none holds
    // the assets.
    static std::filesystem::path Path();
    // The folder of the running program ("" when the system cannot tell).
    static std::filesystem::path ProgramFolder();
};

}  // namespace app
