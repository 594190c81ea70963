#pragma once
// Scenes registered by name with the builder that makes their objects. Loading destroys the
// active scene (every object ends with its hooks) and builds the new one: all creation steps
// first, then the start steps at the next frame. The settings store and the data folder are
// what carries over from one load to the next.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace bw {

class Scene;

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return _builders.count(name) > 0; }

    // Loads at the end of the current frame (or the next one when no frame runs).
    void LoadScene(const std::string& name);
    // Loads the active scene again, at the end of the frame.
    void ReloadActive();
    // Destroys the active scene and builds `name` at once (start-up, tools and tests).
    void LoadNow(const std::string& name);
    // Destroys the active scene, leaving none.
    void Unload();

    Scene* Active() const { return _active.get(); }
    const std::string& ActiveName() const { return _activeName; }
    // Loads completed since the engine started.
    int LoadCount() const { return _loadCount; }
    bool LoadPending() const { return !_pending.empty(); }

    // Raised after each load, once the new scene's creation steps have run.
    Event<Scene&> OnSceneLoaded;

  private:
    friend class Engine;
    // Runs a pending load; the engine calls it at the end of a frame.
    void RunPendingLoad();

    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::string _activeName;
    std::string _pending;
    int _loadCount = 0;
};

}  // namespace bw
