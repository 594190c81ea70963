#pragma once
// A real scene built the way the game builds its screens: the product catalogue from the
// game's own file, a stand-in for the race's player (tagged "Player", for the wardrobe),
// then every screen with the game's synthesised sounds and missions table; stepped frame by
// frame on a real settings store in a temporary folder, with the silent audio device.

#include <memory>
#include <optional>

#include "app/screens/BuildScreens.h"
#include "platform/core/Engine.h"
#include "platform/ui/Rectangle.h"
#include "tests/app/screens/ScreensRig.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace Packages::Scripts::Runtime::Store {
class ProductsContainer;
}

namespace screenstest {

struct SceneSetup {
    int width = 1080;
    int height = 1920;
    std::optional<bw::Rectangle> safeArea;
    bool withCatalogue = true;
    // The stored level when the scene is built.
    int level = 3;
};

class ScreensScene {
  public:
    explicit ScreensScene(SceneSetup setup = {});
    ~ScreensScene();
    ScreensScene(const ScreensScene&) = delete;
    ScreensScene& operator=(const ScreensScene&) = delete;

    // The screen classes on the set (built on first use).
    ScreensRig& Rig();
    bw::Scene& Scene() { return *engine.ActiveScene(); }
    void RunFor(double seconds) { engine.RunFor(seconds); }
    void Frames(int count = 1) { engine.RunFrames(count); }
    // Loads the scene again (a restart); the set then holds the new scene's screens.
    void Reload();

    bwtest::package::PackageTestEnvironment env;
    bw::Engine engine;
    app::ScreenSet set;
    app::ScreenAssets assets;
    Packages::Scripts::Runtime::Store::ProductsContainer* catalogue = nullptr;

  private:
    std::unique_ptr<ScreensRig> _rig;
    SceneSetup _setup;
};

}  // namespace screenstest
