/*
 * Fires the closing trigger on the popup's animator; without a popup or an animator the call does
 * nothing.
 */
#include "package/native_shop/NativeShopPopupNoThanksButton.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopPopupNoThanksButton::CloseRewardWindow() {
    if (bw::SceneObject* window = nativeShopRewardWindow.Get()) {
        if (auto* animator = window->GetComponent<bw::AnimationController>())
            animator->SetTrigger(NativeShopWindowClose);
    }
}

}  // namespace Packages::Scripts::Runtime::NativeShop
