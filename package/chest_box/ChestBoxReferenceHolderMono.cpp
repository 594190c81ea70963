/*
 * Lists the chest box's ten element references for a visitor, each under its member's name; a
 * reference added to the class needs a line here too, or the visitor will not be given it.
 */
#include "package/chest_box/ChestBoxReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ChestBoxReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("background", background);
    v("panelTitle", panelTitle);
    v("chestObject", chestObject);
    v("buttonAdsOpen", buttonAdsOpen);
    v("buttonNoThanks", buttonNoThanks);
    v("buttonFreeOpen", buttonFreeOpen);
    v("buttonPickUp", buttonPickUp);
    v("screenPresetChestBox", screenPresetChestBox);
    v("screenPresetOpenClicked", screenPresetOpenClicked);
    v("screenPresetOpenForFree", screenPresetOpenForFree);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
