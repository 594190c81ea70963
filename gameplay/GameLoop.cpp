#include "gameplay/GameLoop.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/storage/SettingsStore.h"

void GameLoop::PlayerFinish() {
    bw::SettingsStore& store = bw::SettingsStore::Active();
    const int level = store.GetInt(LevelKey);
    // The last level stays the last: one past the highest int would wrap to a negative level.
    store.SetInt(LevelKey, level == std::numeric_limits<int>::max() ? level : level + 1);
    if (OnFinish.HasHandlers()) OnFinish.Invoke();
}

void GameLoop::ReloadScene() {
    if (bw::Engine* engine = bw::Engine::Current()) {
        bw::SceneManager& scenes = engine->Scenes();
        scenes.LoadScene(scenes.ActiveName());
    }
}

void GameLoop::Operations(bw::OperationVisitor& v) {
    v("PlayerFinish", [this] { PlayerFinish(); });
    v("ReloadScene", [this] { ReloadScene(); });
}
