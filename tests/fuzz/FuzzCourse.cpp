// Course files through the object-tree loader, with every type and asset a race course may
// name: any text either loads as a template or fails with SceneDataError (or the JSON
// library's own error, which the file loader turns into a SceneDataError). A course that
// loads is then raced for a few seconds as the only course of the race scene, the autopilot
// steering, so that its colliders, bodies and triggers reach the physics world.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/harness/HeadlessRace.h"
#include "app/race/RaceAssets.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Screen.h"

namespace {

// Game seconds each course that loads is raced.
constexpr double RaceSeconds = 3.0;

// The race's component types and assets, made once as the game makes them (in the global
// registry and library, which the course files name).
struct CourseWorld {
    app::RaceAssets assets;
    bw::SilentAudioDevice audio;
    CourseWorld() {
        app::RaceAssetOptions options;
        options.loadCourses = false;
        options.makeSounds = false;
        assets = app::LoadRaceAssets(options);
        bw::AudioDevice::SetActive(&audio);
    }
};

CourseWorld& World() {
    static CourseWorld* world = [] {
        bw::Log::SetConsole(false);
        return new CourseWorld();  // kept to the end: the templates refer to its assets
    }();
    return *world;
}

// One short race on the course, on a fresh in-memory store (level 0: the course is the first
// and only one). Data the loader let through but the scene refuses is a SceneDataError.
void Race(CourseWorld& world, std::shared_ptr<bw::Template> course) {
    bw::Physics::ResetLayerCollisions();
    bw::Screen::Reset();
    const std::unique_ptr<bw::SettingsStore> store = bw::SettingsStore::InMemory();
    bw::SettingsStore::SetActive(store.get());
    world.assets.courses = {std::move(course)};
    app::HeadlessRaceOptions options;
    options.seconds = RaceSeconds;
    options.autoplay = true;
    try {
        app::RunHeadlessRace(options, world.assets);
    } catch (const bw::SceneDataError&) {
    }
    world.assets.courses.clear();
    bw::SettingsStore::SetActive(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CourseWorld& world = World();
    const nlohmann::json tree =
        nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (tree.is_discarded()) return 0;
    std::shared_ptr<bw::Template> course;
    try {
        course = bw::ObjectTreeJson::LoadTemplate(tree);
    } catch (const bw::SceneDataError&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    Race(world, std::move(course));
    return 0;
}
