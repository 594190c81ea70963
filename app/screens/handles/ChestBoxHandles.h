#pragma once
// The chest box: its holder, sounds and prize settings, made afresh for every visit.

#include "app/screens/FreshScreen.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {
class ChestBoxReferenceHolderMono;
class ChestBoxSettingsMono;
class ChestBoxSoundReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::ChestBox

namespace app::screen_handles {

struct ChestBox {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxReferenceHolderMono> holder;
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSoundReferenceHolderMono> sounds;
    // The prize lists and the diamond prize; handed to ChestBoxImpl.
    bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSettingsMono> settings;
    // The box draws its prize when it is made: every visit gets the box as built.
    screens::FreshScreen fresh;
    // Points the handles above at the box for a new visit; false when it is gone.
    bool ForVisit();
};

}  // namespace app::screen_handles
