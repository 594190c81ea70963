#pragma once
// The race's screen: its holder and the level progress bar.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::GameScreen {
class GameScreenReferenceHolderMono;
class ProgressBar;
}  // namespace Packages::Scripts::Runtime::Screens::GameScreen

namespace app::screen_handles {

struct Game {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::GameScreen::GameScreenReferenceHolderMono> holder;
    // The segmented level progress bar (SetSliderCount, then UpdateProgressValue).
    bw::Ref<Packages::Scripts::Runtime::Screens::GameScreen::ProgressBar> progressBar;
};

}  // namespace app::screen_handles
