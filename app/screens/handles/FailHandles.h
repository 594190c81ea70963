#pragma once
// The screen of a lost race and its holder.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::FailScreen {
class FailScreenReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::FailScreen

namespace app::screen_handles {

struct Fail {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::FailScreen::FailScreenReferenceHolderMono> holder;
};

}  // namespace app::screen_handles
