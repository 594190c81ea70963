// Course files through the object-tree loader, with every type and asset a race course may
// name: any text either loads as a template or fails with SceneDataError (or the JSON
// library's own error, which the file loader turns into a SceneDataError).

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/race/RaceAssets.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/storage/ObjectTreeJson.h"

namespace {

// The race's component types and assets, made once: courses name them.
struct CourseWorld {
    bw::ComponentRegistry registry;
    bw::AssetLibrary library;
    app::RaceAssets assets;
    CourseWorld() {
        app::RaceAssetOptions options;
        options.loadCourses = false;
        options.makeSounds = false;
        options.library = &library;
        options.registry = &registry;
        assets = app::LoadRaceAssets(options);
    }
};

const CourseWorld& World() {
    static const CourseWorld* world = [] {
        bw::Log::SetConsole(false);
        return new CourseWorld();  // kept to the end: the templates refer to its assets
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CourseWorld& world = World();
    const nlohmann::json tree =
        nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (tree.is_discarded()) return 0;
    try {
        bw::ObjectTreeJson::LoadTemplate(tree, {&world.registry, &world.library});
    } catch (const bw::SceneDataError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
