#pragma once
// Everything a race scene is built from, made once at start-up: the shared materials that the
// colour schemes repaint, the course templates from assets/levels, the character and food
// templates, the effects and the synthesised sounds. The assets also go into an asset library,
// under the names the course files use.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/race/CharacterFactory.h"
#include "art/race/CourseArt.h"
#include "art/race/RaceAnimators.h"
#include "art/race/RaceEffects.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Template.h"

namespace bw {
class ComponentRegistry;
struct ObjectTreeContext;
}  // namespace bw

namespace app {

struct RaceAssetOptions {
    // Where the course files are (course*.json in name order); DefaultLevelsFolder() when empty.
    std::filesystem::path levelsFolder;
    // Courses are left out when false (the authoring tool builds them from the other assets).
    bool loadCourses = true;
    // The sounds are synthesised unless this is false (tools that need no sound).
    bool makeSounds = true;
    // Seed of the sound synthesis.
    std::uint64_t soundSeed = 1;
    // The library and registry to fill and read; the global registry and the
    // current context's library when null.
    bw::AssetLibrary* library = nullptr;
    bw::ComponentRegistry* registry = nullptr;
};

struct RaceAssets {
    art::CourseArt art;
    art::RaceAnimators animators;
    art::RaceEffects effects;
    CharacterFactory characters;
    std::vector<std::shared_ptr<bw::Template>> foods;
    // The courses in level order, and the files they came from.
    std::vector<std::shared_ptr<bw::Template>> courses;
    std::vector<std::filesystem::path> courseFiles;
    // The VIP level's courses ("bonus/bonus*.json"); empty when the build has none.
    std::vector<std::shared_ptr<bw::Template>> bonusCourses;
    bw::SoundBank sounds;
};

// The course files' folder: "levels" in the assets folder (AssetsFolder).
std::filesystem::path DefaultLevelsFolder();
// The course files of a folder in level order. Throws bw::SceneDataError when there are none.
std::vector<std::filesystem::path> CourseFiles(const std::filesystem::path& folder);

// The longest course file read (the longest shipped course is about 350 kB).
inline constexpr std::uintmax_t MaxCourseFileBytes = 8u << 20;
// Reads a course and checks its numbers' ranges; throws bw::SceneDataError naming the file.
std::shared_ptr<bw::Template> LoadCourseFile(const std::filesystem::path& file,
                                             const bw::ObjectTreeContext& context);

// Throws bw::SceneDataError naming the file when a course cannot be read.
RaceAssets LoadRaceAssets(const RaceAssetOptions& options = {});

// Where an installed program finds what its build made ahead of time, relative to its folder.
inline constexpr std::string_view InstalledBakedFolder = "../share/breezeway/baked";
// What the build made ahead of time: $BREEZEWAY_BAKED when that is set, else the installed
// folder beside the program when there is one, else the build's own.
std::filesystem::path BakedFolder();
// The game's sounds for `seed`: the ones the build baked when they are of this seed and of the
// synthesis code as it is now, else synthesised here.
bw::SoundBank MakeSounds(std::uint64_t seed);

}  // namespace app
