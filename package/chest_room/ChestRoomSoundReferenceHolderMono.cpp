/*
 * Pairs the clip fields with string keys for the visitor; a renamed key no longer matches data
 * stored under the old one.
 */
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

void ChestRoomSoundReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("key", key);
    v("openChest", openChest);
    v("openSmallChest", openSmallChest);
    v("showPanel", showPanel);
    v("flash", flash);
    v("showChest", showChest);
    v("fallChest", fallChest);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
