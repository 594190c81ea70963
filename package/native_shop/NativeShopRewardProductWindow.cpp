/*
 * Prepares the popup for one offer: the product and the default button are stored and passed to
 * the get button, and the product's model takes the place of the last one.
 * InitialCurrentProductInfo is needed for each new offer, as DisableCurrentWindow only hides the
 * popup and keeps the product and the model.
 */
#include "package/native_shop/NativeShopRewardProductWindow.h"

#include "package/native_shop/NativeShopPopupGetButton.h"
#include "package/native_shop/ProductModelDisplay.h"
#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardProductWindow::InitialCurrentProductInfo(
    std::shared_ptr<Store::Product> currentProduct, NativeShopDefaultButton& nativeShopDefaultButton) {
    _currentProduct = std::move(currentProduct);
    _nativeShopDefaultButton = &nativeShopDefaultButton;
    auto* getButton =
        unlockProductButton ? unlockProductButton->GetComponent<NativeShopPopupGetButton>() : nullptr;
    if (!getButton)
        throw Store::MissingArgumentError("NativeShopRewardProductWindow: the get button is missing");
    // Passes the member, because the parameter was emptied by the move above.
    getButton->InitialProductInfo(_currentProduct, nativeShopDefaultButton);
    // Removed at once, so the old model is gone before the new one goes under the same spawn
    // object.
    if (bw::SceneObject* old = _newProductModel.Get()) bw::DestroyImmediate(*old);
    _newProductModel = nullptr;
    if (_currentProduct) {
        _newProductModel =
            ProductModelDisplay::Show(*_currentProduct, productModelSpawn.Checked(),
                                      ProductModelDisplay::ShopScale, ProductModelDisplay::Lift);
    }
}

void NativeShopRewardProductWindow::DisableCurrentWindow() {
    Owner().SetActive(false);
}

void NativeShopRewardProductWindow::Fields(bw::FieldVisitor& v) {
    v("unlockProductButton", unlockProductButton);
    v("productModelSpawn", productModelSpawn);
}

void NativeShopRewardProductWindow::Operations(bw::OperationVisitor& v) {
    v("DisableCurrentWindow", [this] { DisableCurrentWindow(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
