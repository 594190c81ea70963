/*
 * Hands each editor-set reference to a field visitor together with its name.
 */
#include "package/chest_room/ChestRoomReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

// A new reference needs a line here, or the visitor never sees it. The names are string literals,
// so renaming a member leaves its visited name unchanged.
void ChestRoomReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("darkBackground", darkBackground);
    v("backGroundStars", backGroundStars);
    v("panelTitle", panelTitle);
    v("chestRoomHandler", chestRoomHandler);
    v("buttonGetKeys", buttonGetKeys);
    v("buttonNoThanks", buttonNoThanks);
    v("buttonNext", buttonNext);
    v("screenPresetChestRoom", screenPresetChestRoom);
    v("screenPresetChestRoomNoKeys", screenPresetChestRoomNoKeys);
    v("screenPresetChestRoomAllOpened", screenPresetChestRoomAllOpened);
    v("objectPlace", objectPlace);
    v("keys", keys);
    v("panelChests", panelChests);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
