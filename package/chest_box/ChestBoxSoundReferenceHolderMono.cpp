/*
 * Names the four clip fields for a visitor, using the same strings as the members.
 */
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ChestBoxSoundReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("key", key);
    v("openChest", openChest);
    v("fallChest", fallChest);
    v("flash", flash);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
