#pragma once
// The pause screen and its holder.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::PauseScreen {
class PauseScreenReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen

namespace app::screen_handles {

struct Pause {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::PauseScreen::PauseScreenReferenceHolderMono> holder;
};

}  // namespace app::screen_handles
