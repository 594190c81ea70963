// Course files through the object-tree loader, with every type and asset a race course may
// name: any text either loads as a template or fails with SceneDataError (or the JSON
// library's own error, which the file loader turns into a SceneDataError). A course that
// loads is then raced as the only course of the race scene, the autopilot steering, so that
// its colliders, bodies and triggers reach the physics world.
//
// Most inputs are mutations of the shipped courses (a third of a megabyte each) that are no
// longer JSON, and most of those that load differ from one raced before only in their
// numbers. Both are cut short, so that the fuzzer spends its time on what is new:
// - text that is not JSON is refused by the JSON library's validating pass, which builds no
//   tree (the loader's own code is reached only by JSON);
// - a course of a shape not raced before in this process (its tree with every number left
//   out) races for RaceSeconds; one whose shape was raced races for ShortRaceSeconds, enough
//   to build the scene, hand every body and trigger to the physics world and step it. The
//   short race is the start of the long one, so a fault it finds shows again when the input
//   is run on its own.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/harness/HeadlessRace.h"
#include "app/harness/RaceReport.h"
#include "app/race/RaceAssets.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/storage/ObjectTreeJson.h"

namespace {

// Game seconds a course of a new shape is raced, and one whose shape was raced before.
constexpr double RaceSeconds = 3.0;
constexpr double ShortRaceSeconds = 0.5;

// The race's component types and assets, made once as the game makes them (in the global
// registry and library, which the course files name).
struct CourseWorld {
    app::RaceAssets assets;
    bw::SilentAudioDevice audio;
    CourseWorld() {
        app::RaceAssetOptions options;
        options.loadCourses = false;  // the sounds stay: the races play them
        assets = app::LoadRaceAssets(options);
    }
};

CourseWorld& World() {
    static CourseWorld* world = [] {
        bw::Log::SetConsole(false);
        return new CourseWorld();  // kept to the end: the templates refer to its assets
    }();
    return *world;
}

// The tree with its numbers left out, as text: courses alike but for their numbers give the
// same shape. Nesting deeper than the loader reads objects is not told apart (and does not
// run this off the stack).
constexpr int ShapeDepth = 300;

void AppendShape(const nlohmann::json& j, std::string& out, int depth = 0) {
    if (depth > ShapeDepth) {
        out += '~';
        return;
    }
    switch (j.type()) {
        case nlohmann::json::value_t::object:
            out += '{';
            for (const auto& [key, value] : j.items()) {
                out += nlohmann::json(key).dump();
                out += ':';
                AppendShape(value, out, depth + 1);
                out += ',';
            }
            out += '}';
            break;
        case nlohmann::json::value_t::array:
            out += '[';
            for (const auto& value : j) {
                AppendShape(value, out, depth + 1);
                out += ',';
            }
            out += ']';
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            out += '#';
            break;
        default:
            out += j.dump();
            break;
    }
}

// True the first time a course of this shape is seen in this process (as far as a table of
// 2^22 bits tells them apart). The table is allocated once: an input that leaves more
// allocations than it frees makes libFuzzer run it again to look for a leak.
bool NewShape(const nlohmann::json& tree) {
    constexpr std::size_t Slots = std::size_t{1} << 22;
    static std::bitset<Slots>* raced = new std::bitset<Slots>();
    std::string shape;
    AppendShape(tree, shape);
    const std::size_t slot = std::hash<std::string>{}(shape) % Slots;
    if (raced->test(slot)) return false;
    raced->set(slot);
    return true;
}

// One short race on the course, on a fresh in-memory store (level 0: the course is the first
// and only one). Data the loader let through but the scene refuses is a SceneDataError.
void Race(CourseWorld& world, std::shared_ptr<bw::Template> course, double seconds) {
    // A context of its own: a fresh screen, layer table and in-memory store.
    bw::ScopedPlatform platform;
    platform.Provide<bw::AudioDevice>(&world.audio);
    world.assets.courses = {std::move(course)};
    app::HeadlessRaceOptions options;
    options.seconds = seconds;
    options.autoplay = true;
    try {
        app::RunHeadlessRace(options, world.assets);
    } catch (const bw::SceneDataError&) {
    }
    world.assets.courses.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CourseWorld& world = World();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!nlohmann::json::accept(text)) return 0;
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) return 0;
    std::shared_ptr<bw::Template> course;
    try {
        course = bw::ObjectTreeJson::LoadTemplate(tree);
    } catch (const bw::SceneDataError&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    Race(world, std::move(course), NewShape(tree) ? RaceSeconds : ShortRaceSeconds);
    return 0;
}
