#pragma once
// The screen of a won race: its holder and the chest progress panel.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestBox {
class ChestBoxProgressPanelReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::ChestBox

namespace Packages::Scripts::Runtime::Screens::FinalScreen {
class FinalScreenReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen

namespace app::screen_handles {

struct Final {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::FinalScreen::FinalScreenReferenceHolderMono> holder;
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelReferenceHolderMono>
        chestProgress;
};

}  // namespace app::screen_handles
