/*
 * Hands the panel's editor-set fields to a visitor, which receives the quoted strings as names, so
 * a renamed member must keep them matching.
 */
#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ChestBoxProgressPanelReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("setFinalValueTime", setFinalValueTime);
    v("timeBeforeChestBox", timeBeforeChestBox);
    v("fillingSpeed", fillingSpeed);
    v("fullVolume", fullVolume);
    v("textProgress", textProgress);
    v("fillSprite", fillSprite);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
