#pragma once
// A real scene built the way the game builds its screens: the product catalogue from the
// game's own file, then every screen; stepped frame by frame on a real settings store in a
// temporary folder, with the silent audio device.

#include <memory>

#include "app/screens/BuildScreens.h"
#include "platform/core/Engine.h"
#include "tests/app/screens/ScreensRig.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace Packages::Scripts::Runtime::Store {
class ProductsContainer;
}

namespace screenstest {

class ScreensScene {
  public:
    // Loads the scene; `withCatalogue` false builds the screens without a catalogue.
    explicit ScreensScene(bool withCatalogue = true);
    ~ScreensScene();

    // Builds the screen classes on the set (once).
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
    bool _withCatalogue;
};

}  // namespace screenstest
