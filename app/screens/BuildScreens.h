#pragma once
// Builds every screen of the game in a scene: one canvas on the "UIScreen" layer, drawn and
// touched above the race's input surface and HUD, holding the screen provider "Screens"
// (ScreenProviderImpl, UIScreensLayer, the scheduler PendingMono) with one child per screen
// of the screen-name table, each switched off, with its reference holder, its presets and,
// for pop-ups, its dimming backdrop; last the shared "ReusableUI" with the diamond counter,
// the level label, the keys panel and the reward services.
//
//     engine.Scenes().Register("Race", [&](bw::Scene& scene) {
//         app::BuildRaceScene(scene, raceAssets);
//         app::LoadCatalogue(scene);                    // before the screens: the store's
//         app::ScreenSet screens = app::BuildScreens(scene, screenAssets);  // shelves need it
//         ...construct the package's screens on screens.start.holder and the others...
//     });
//
// Each screen is fitted into the device's safe area when it is first shown; the shared
// panels of "ReusableUI" step down by the top of the safe area as the screen is when the
// screens are built.

#include "app/screens/ScreenAssets.h"
#include "app/screens/ScreenSet.h"

namespace bw {
class Scene;
}

namespace app {

struct ScreenBuildOptions {
    // Draw and touch order of the screens' canvas: above the race (input surface 0, HUD 1),
    // below the advert overlay.
    int sortingOrder = 100;
};

ScreenSet BuildScreens(bw::Scene& scene, const ScreenAssets& assets, const ScreenBuildOptions& options = {});

}  // namespace app
