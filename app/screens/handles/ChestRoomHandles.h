#pragma once
// The chest room: its holder, sounds and prize chances, made afresh for every visit.

#include "app/screens/FreshScreen.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {
class ChestRoomReferenceHolderMono;
class ChestRoomSettingsMono;
class ChestRoomSoundReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom

namespace app::screen_handles {

struct ChestRoom {
    bw::Ref<bw::SceneObject> root;
    // Its Keys are the shared keys panel of "ReusableUI".
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomReferenceHolderMono> holder;
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSoundReferenceHolderMono> sounds;
    // The prize chances and diamond chests; handed to ChestRoomImpl.
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSettingsMono> settings;
    // A room serves one visit (its chests stay open, its draw is made when it is built):
    // every visit gets the room as built.
    screens::FreshScreen fresh;
    // Points the handles above at the room for a new visit; false when it is gone.
    bool ForVisit();
};

}  // namespace app::screen_handles
