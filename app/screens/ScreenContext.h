#pragma once
// What the builder of one screen needs from the whole set: the screen provider's object to
// hang the screen under, the shared panels of "ReusableUI" its presets show, the assets, how
// much of the screen's top and bottom the device's safe area leaves out, and the screen set
// it fills in.

#include <memory>
#include <string>

#include "app/screens/ScreenAssets.h"

namespace bw {
class Scene;
class SceneObject;
class SoundClip;
}  // namespace bw

namespace app {
struct ScreenSet;
}

namespace app::screens {

struct ScreenContext {
    bw::Scene& scene;
    const ScreenAssets& assets;
    ScreenSet& set;
    // The screen provider's object ("Screens").
    bw::SceneObject& provider;

    // The shared panels under "ReusableUI" (set once it is built).
    bw::SceneObject* diamondPanel = nullptr;
    bw::SceneObject* levelText = nullptr;
    bw::SceneObject* keysPanel = nullptr;

    // Canvas units the safe area leaves out at the top and the bottom of the screen.
    float safeTop = 0;
    float safeBottom = 0;

    // A full-screen screen object `name` under the provider, switched off, fitted into the
    // safe area when it is first shown.
    bw::SceneObject& AddScreen(const std::string& name) const;
    // The clip, or a short silence when the assets have none (the package's sound lookups
    // want a clip for every sound).
    static std::shared_ptr<bw::SoundClip> Clip(const std::shared_ptr<bw::SoundClip>& clip, const char* name);
};

}  // namespace app::screens
