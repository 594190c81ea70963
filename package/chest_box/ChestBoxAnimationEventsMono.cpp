/*
 * Links animation clips to one-shot events: a clip names an operation, whose Play method passes
 * the matching event to Raise.
 */
#include "package/chest_box/ChestBoxAnimationEventsMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ChestBoxAnimationEventsMono::Raise(bw::Event<>& event) {
    event.Invoke();
    event.ReplaceWithNoop();
}

void ChestBoxAnimationEventsMono::Operations(bw::OperationVisitor& v) {
    // The names must match the events that OpenClip adds to its clip.
    v("PlayKey", [this] { PlayKey(); });
    v("PlayChestFall", [this] { PlayChestFall(); });
    v("PlayChestOpen", [this] { PlayChestOpen(); });
    v("PlayFlash", [this] { PlayFlash(); });
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
