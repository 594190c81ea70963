/*
 * Hides the green frames of a slot panel, both as a direct call and as a named operation. Frames
 * that are unset or gone are skipped, so the list may hold empty entries.
 */
#include "package/native_shop/NativeShopDefaultState.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopDefaultState::DisableAllGreenFrames() {
    for (const bw::Ref<bw::SceneObject>& frame : greenFrames) {
        if (bw::SceneObject* object = frame.Get()) object->SetActive(false);
    }
}

void NativeShopDefaultState::Fields(bw::FieldVisitor& v) {
    v("greenFrames", greenFrames);
    v("nativeShopButtons", nativeShopButtons);
}

void NativeShopDefaultState::Operations(bw::OperationVisitor& v) {
    v("DisableAllGreenFrames", [this] { DisableAllGreenFrames(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
