#pragma once
// The flow report a run writes when it ends (headless or in the window): what the game's flow
// recorder followed (screens, marks, adverts, stored keys) and what is on screen at the end,
//
//     "onScreen": { "texts": {"Screens/ReusableUI/.../TextLevelNumber": "LEVEL 1", ...},
//                   "switches": {"Screens/Settings/.../ToggleSound": false, ...} }
//
// "texts" holds every shown text by the path of its object; "switches" every sliding switch,
// shown or not, with its state.

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace bw {
class Scene;
}

namespace app {

struct GameContext;

// What the scene shows now, as the report's "onScreen" object.
nlohmann::json OnScreen(const bw::Scene& scene);

// The report with what `scene` (the game scene now, if any) shows, as JSON text.
std::string FlowReportJson(const GameContext& context, const bw::Scene* scene);

// Writes the report with what `scene` (the game scene now, if any) shows; throws
// bw::StorageError when the file cannot be written.
void WriteFlowReport(const GameContext& context, const bw::Scene* scene, const std::filesystem::path& file);

}  // namespace app
