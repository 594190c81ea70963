/*
 * Turns the flow recorder's report and the scene's present texts and switches into one JSON file.
 * WriteFlowReport calls FlowReportJson, which adds what OnScreen collects under keys made by
 * PathOf and Put.
 */
#include "app/harness/FlowReportFile.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/flow/GameContext.h"
#include "package/screens/ToggleMono.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/StorageError.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

std::string PathOf(const bw::SceneObject& object) {
    std::string path = object.Name();
    // Walks up to the root, putting each parent in front: a Label in Panel in Screens gives
    // "Screens/Panel/Label".
    for (const bw::SceneObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// Objects of the same name under one parent share a path; later ones get "#2", "#3" ...
void Put(nlohmann::json& into, const std::string& path, nlohmann::json value) {
    std::string key = path;
    // Tries suffixes until a key is free, so no earlier entry is overwritten.
    for (int n = 2; into.contains(key); ++n)
        key = path + "#" + std::to_string(n);
    into[key] = std::move(value);
}

}  // namespace

nlohmann::json OnScreen(const bw::Scene& scene) {
    using Packages::Scripts::Runtime::Screens::SettingsScreen::ToggleMono;
    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json switches = nlohmann::json::object();
    for (const auto& root : scene.Roots()) {
        for (const bw::Text* text : root->GetComponentsInChildren<bw::Text>(false)) {
            if (text->Enabled() && !text->text.empty()) Put(texts, PathOf(text->Owner()), text->text);
        }
        for (const ToggleMono* toggle : root->GetComponentsInChildren<ToggleMono>(true))
            Put(switches, PathOf(toggle->Owner()), toggle->ActiveState());
    }
    return {{"texts", texts}, {"switches", switches}};
}

std::string FlowReportJson(const GameContext& context, const bw::Scene* scene) {
    nlohmann::json report = nlohmann::json::parse(context.recorder.ReportJson(context.ads.get()));
    // Without a scene the key is still there, holding an empty object.
    report["onScreen"] = scene ? OnScreen(*scene) : nlohmann::json::object();
    return report.dump(2);
}

void WriteFlowReport(const GameContext& context, const bw::Scene* scene, const std::filesystem::path& file) {
    // Built before the file is opened, so an exception while building leaves an existing report
    // untouched.
    const std::string report = FlowReportJson(context, scene);
    std::ofstream out(file, std::ios::trunc);
    out << report << "\n";
    // Output is buffered, so a write error may show only at the flush; a file that failed to open
    // is caught here too.
    if (!out.flush()) throw bw::StorageError("The flow report '" + file.string() + "' could not be written");
}

}  // namespace app
