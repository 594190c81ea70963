#pragma once
// The loading screen: the bar that fills before the game goes on.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::LoadingScreen {
class FakeLoading;
}  // namespace Packages::Scripts::Runtime::Screens::LoadingScreen

namespace app::screen_handles {

struct Loading {
    bw::Ref<bw::SceneObject> root;
    // Fills the bar when the screen is first switched on; wire `loadEvent` (AddListener)
    // to go on once it is full.
    bw::Ref<Packages::Scripts::Runtime::Screens::LoadingScreen::FakeLoading> loading;
    // The screen's only layout (no holder type: show it with a preset switcher).
    bw::Ref<bw::SceneObject> preset;
};

}  // namespace app::screen_handles
