/*
 * Mirrors the title's product at the moment of enabling: the title is read again, the earlier
 * model is removed and a new one is built, or nothing is shown if the title is absent or holds no
 * product.
 */
#include "package/native_shop/NativeShopRewardProductObject.h"

#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/native_shop/ProductModelDisplay.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardProductObject::OnEnabled() {
    bw::SceneObject* titleObject = GetScene()->Find(NativeShopRewardProductTitle::ObjectName);
    auto* title = titleObject ? titleObject->GetComponent<NativeShopRewardProductTitle>() : nullptr;
    _currentProduct = title ? title->CurrentProduct() : nullptr;
    if (bw::SceneObject* old = _shownModel.Get()) {
        // Hidden first, so the old model cannot be seen beside the new one however soon Destroy
        // takes effect.
        old->SetActive(false);
        bw::Destroy(*old);
    }
    _shownModel = nullptr;
    if (_currentProduct) {
        _shownModel = ProductModelDisplay::Show(*_currentProduct, Owner(), ProductModelDisplay::ShopScale,
                                                ProductModelDisplay::Lift);
    }
}

}  // namespace Packages::Scripts::Runtime::NativeShop
