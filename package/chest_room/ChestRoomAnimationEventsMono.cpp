/*
 * Connects the operation names to the Play methods, which all end in Raise.
 */
#include "package/chest_room/ChestRoomAnimationEventsMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

void ChestRoomAnimationEventsMono::Raise(bw::Event<>& event) {
    event.Invoke();
    // This must follow Invoke, or nobody would hear the call. Handlers added during Invoke are
    // dropped too.
    event.ReplaceWithNoop();
}

void ChestRoomAnimationEventsMono::Operations(bw::OperationVisitor& v) {
    v("PlayChestFall", [this] { PlayChestFall(); });
    v("PlayKey", [this] { PlayKey(); });
    v("PlayChestOpen", [this] { PlayChestOpen(); });
    v("PlayFlash", [this] { PlayFlash(); });
    v("PlayShowSmallChest", [this] { PlayShowSmallChest(); });
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
