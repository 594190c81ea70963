/*
 * Keeps the registered builders and swaps the active scene. LoadScene only notes a name, which
 * RunPendingLoad later hands to LoadNow, so the last request wins. LoadNow ends the old scene,
 * then runs the builder inside one SceneBuild, which closes before OnSceneLoaded is raised.
 */
#include "platform/core/SceneManager.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bw {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() {
    Unload();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    _builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    _pending = name;
}

void SceneManager::ReloadActive() {
    if (!_activeName.empty()) LoadScene(_activeName);
}

void SceneManager::Unload() {
    // The old scene ends completely before anything of the next one exists.
    _active.reset();
    _activeName.clear();
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) throw std::invalid_argument("Scene '" + name + "' is not registered");
    Builder builder = it->second;
    Unload();
    // Cleared after Unload, so a load requested while the old scene ends is dropped; one requested
    // by the builder stays pending.
    _pending.clear();
    _active = std::make_unique<Scene>(name);
    _activeName = name;
    {
        SceneBuild build(*_active);
        builder(*_active);
    }
    ++_loadCount;
    OnSceneLoaded.Invoke(*_active);
}

void SceneManager::RunPendingLoad() {
    if (_pending.empty()) return;
    // A copy, since LoadNow clears _pending while still using its name argument.
    const std::string name = _pending;
    LoadNow(name);
}

}  // namespace bw
