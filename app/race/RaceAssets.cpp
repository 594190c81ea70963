#include "app/race/RaceAssets.h"

#include <algorithm>
#include <string_view>

#include "app/assets/AssetsFolder.h"
#include "app/race/CourseRanges.h"
#include "app/race/FoodFactory.h"
#include "app/race/RaceDesign.h"
#include "app/race/RaceTypes.h"
#include "art/sounds/SoundSynth.h"
#include "gameplay/CellExplosion.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/storage/ObjectTreeJson.h"

namespace app {

std::filesystem::path DefaultLevelsFolder() {
    return AssetsFolder::Path() / "levels";
}

namespace {
// The files "<prefix>*.json" of a folder in name order; none when the folder is missing.
std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind(prefix, 0) == 0 && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The finish burst's confetti blocks are blown apart and shrink away.
void BlowApart(bw::Template& finishBurst) {
    auto& explosion = finishBurst.Root().AddComponent<CellExplosion>();
    explosion.minForce = 15.0f;
    explosion.maxForce = 30.0f;
    explosion.radious = 25.0f;
    explosion.timer = 1.0f;
}
}  // namespace

std::shared_ptr<bw::Template> LoadCourseFile(const std::filesystem::path& file,
                                             const bw::ObjectTreeContext& context) {
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error);
        !error && size > MaxCourseFileBytes) {
        throw bw::SceneDataError("'" + file.string() + "' is " + std::to_string(size) +
                                 " bytes long; a course file is at most " +
                                 std::to_string(MaxCourseFileBytes));
    }
    std::shared_ptr<bw::Template> course = bw::ObjectTreeJson::LoadTemplateFile(file, context);
    CheckCourseRanges(*course, file);
    return course;
}

std::vector<std::filesystem::path> CourseFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = FilesNamed(folder, "course");
    if (files.empty())
        throw bw::SceneDataError("no course files (course*.json) in '" + folder.string() + "'");
    return files;
}

RaceAssets LoadRaceAssets(const RaceAssetOptions& options) {
    bw::AssetLibrary& library = options.library ? *options.library : bw::AssetLibrary::Global();
    bw::ComponentRegistry& registry = options.registry ? *options.registry : bw::ComponentRegistry::Global();
    RegisterRaceTypes(registry);

    RaceAssets assets;
    assets.art = art::CourseArt::Make(library);
    assets.animators = art::RaceAnimators::Make(library, RaceDesign::RunHeight);
    assets.effects = art::RaceEffects::Make(library);
    BlowApart(*assets.effects.finishBurst);
    assets.foods = FoodFactory::Make(library);
    assets.characters = CharacterFactory::Make(library, assets.animators, assets.effects);
    assets.sounds = art::SoundSynth(options.soundSeed).MakeAll();
    for (const auto& clip : assets.sounds.Clips())
        library.Add(clip);

    if (options.loadCourses) {
        const std::filesystem::path folder =
            options.levelsFolder.empty() ? DefaultLevelsFolder() : options.levelsFolder;
        const bw::ObjectTreeJson::Context context{&registry, &library};
        for (const auto& file : CourseFiles(folder)) {
            assets.courses.push_back(LoadCourseFile(file, context));
            assets.courseFiles.push_back(file);
        }
        // The bonus courses are optional: without them the game offers no VIP level.
        for (const auto& file : FilesNamed(folder / "bonus", "bonus")) {
            assets.bonusCourses.push_back(LoadCourseFile(file, context));
        }
    }
    return assets;
}

}  // namespace app
