#include "app/race/RaceAssets.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <future>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/assets/AssetsFolder.h"
#include "app/race/CourseRanges.h"
#include "app/race/FoodFactory.h"
#include "app/race/RaceDesign.h"
#include "app/race/RaceTypes.h"
#include "art/sounds/SoundBake.h"
#include "art/sounds/SoundSynth.h"
#include "gameplay/CellExplosion.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/storage/ObjectTreeJson.h"

#ifndef BW_BAKED_DIR
#define BW_BAKED_DIR "baked"
#endif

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

// Food spins for the eye only, also in course files written before its controllers said so.
void CullFoodSpin(bw::SceneObject& object, const std::shared_ptr<bw::AnimatorAsset>& spin) {
    for (const auto& component : object.Components()) {
        auto* animator = dynamic_cast<bw::AnimationController*>(component.get());
        if (animator && animator->controller == spin)
            animator->cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;
    }
    for (std::size_t i = 0; i < object.Node().ChildCount(); ++i)
        CullFoodSpin(object.Node().Child(i).Owner(), spin);
}

// The finish burst's confetti blocks are blown apart and shrink away.
void BlowApart(bw::Template& finishBurst) {
    auto& explosion = finishBurst.Root().AddComponent<CellExplosion>();
    explosion.minForce = 15.0f;
    explosion.maxForce = 30.0f;
    explosion.radious = 25.0f;
    explosion.timer = 1.0f;
}

// A course file's JSON, refused when the file is longer than a course can be.
nlohmann::json ReadCourseJson(const std::filesystem::path& file) {
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error);
        !error && size > MaxCourseFileBytes) {
        throw bw::SceneDataError("'" + file.string() + "' is " + std::to_string(size) +
                                 " bytes long; a course file is at most " +
                                 std::to_string(MaxCourseFileBytes));
    }
    return bw::ObjectTreeJson::ReadTreeFile(file);
}

// The course of a read file, its numbers' ranges checked.
std::shared_ptr<bw::Template> BuildCourseFrom(const nlohmann::json& tree, const std::filesystem::path& file,
                                              const bw::ObjectTreeContext& context) {
    std::shared_ptr<bw::Template> course = bw::ObjectTreeJson::LoadTemplateFrom(tree, file, context);
    CheckCourseRanges(*course, file);
    return course;
}

// A course file's JSON, read on a thread of its own (what it throws comes with get()), or
// when get() asks for it where no thread can be started (a page without threads).
std::future<nlohmann::json> StartReading(const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return std::async(std::launch::deferred, [file] { return ReadCourseJson(file); });
#else
    try {
        return std::async(std::launch::async, [file] { return ReadCourseJson(file); });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, [file] { return ReadCourseJson(file); });
    }
#endif
}
}  // namespace

std::filesystem::path BakedFolder() {
    if (const char* baked = std::getenv("BREEZEWAY_BAKED"); baked && *baked) return baked;
    // Installed beside the assets; a build that has not been installed reads its own.
    if (const std::filesystem::path program = AssetsFolder::ProgramFolder(); !program.empty()) {
        std::filesystem::path installed = (program / InstalledBakedFolder).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return BW_BAKED_DIR;
}

bw::SoundBank MakeSounds(std::uint64_t seed) {
    const art::SoundSynth synth(seed);
    // Made by the build for its seed, under the key of the synthesis code; any other seed,
    // or a synthesis changed since, makes them here.
    if (const auto baked = bw::BakeFile::Open(BakedFolder() / "sounds.bake", synth.Key())) {
        if (auto bank = art::BakedSounds(synth, *baked)) return std::move(*bank);
    }
    return synth.MakeAll();
}

std::shared_ptr<bw::Template> LoadCourseFile(const std::filesystem::path& file,
                                             const bw::ObjectTreeContext& context) {
    return BuildCourseFrom(ReadCourseJson(file), file, context);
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

    // The course files are read (their JSON parsed) on threads of their own, one each, while
    // the rest is made here; the courses are built from them below, in level order, as before.
    std::vector<std::filesystem::path> files;
    std::size_t courseCount = 0;
    std::vector<std::future<nlohmann::json>> reading;
    if (options.loadCourses) {
        const std::filesystem::path folder =
            options.levelsFolder.empty() ? DefaultLevelsFolder() : options.levelsFolder;
        files = CourseFiles(folder);
        courseCount = files.size();
        for (auto& file : FilesNamed(folder / "bonus", "bonus"))
            files.push_back(std::move(file));
        for (const auto& file : files)
            reading.push_back(StartReading(file));
    }

    RaceAssets assets;
    assets.art = art::CourseArt::Make(library);
    assets.animators = art::RaceAnimators::Make(library, RaceDesign::RunHeight);
    assets.effects = art::RaceEffects::Make(library);
    BlowApart(*assets.effects.finishBurst);
    assets.foods = FoodFactory::Make(library);
    assets.characters = CharacterFactory::Make(library, assets.animators, assets.effects);
    if (options.makeSounds) {
        assets.sounds = MakeSounds(options.soundSeed);
        for (const auto& clip : assets.sounds.Clips())
            library.Add(clip);
    }

    if (options.loadCourses) {
        const bw::ObjectTreeJson::Context context{&registry, &library};
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::shared_ptr<bw::Template> course = BuildCourseFrom(reading[i].get(), files[i], context);
            CullFoodSpin(course->Root(), assets.animators.foodSpin);
            if (i < courseCount) {
                assets.courses.push_back(std::move(course));
                assets.courseFiles.push_back(files[i]);
            } else {
                // The bonus courses are optional: without them the game offers no VIP level.
                assets.bonusCourses.push_back(std::move(course));
            }
        }
    }
    return assets;
}

}  // namespace app
