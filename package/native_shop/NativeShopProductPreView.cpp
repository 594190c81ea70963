/*
 * Chooses what an offer slot sells and passes it on to the unlock popup. Enabling finds the
 * catalogue and the shop screen, and starting draws from the group's unbought products, so the
 * lookups must come first. The outcome is either a current product with its model or no product at
 * all, and the other methods read a null product as a completed group. The slot's buttons reach
 * the product, the group and the catalogue through this object.
 */
#include "package/native_shop/NativeShopProductPreView.h"

#include "package/native_shop/CatalogueLookup.h"
#include "package/native_shop/ProductModelDisplay.h"
#include "package/store/MissingArgumentError.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

// Copies the editor-set fields only; the drawn product, the lookups and the shown model are left
// empty for the copy to fill when it is enabled and started.
NativeShopProductPreView::NativeShopProductPreView(const NativeShopProductPreView& other)
    : bw::Behaviour(other),
      productContainerName(other.productContainerName),
      targetGroupId(other.targetGroupId),
      spawnProductModelPoint(other.spawnProductModelPoint),
      availableProducts(other.availableProducts),
      completedGroupMark(other.completedGroupMark),
      unlockProductButton(other.unlockProductButton) {}

void NativeShopProductPreView::OnEnabled() {
    bw::Scene& scene = *GetScene();
    _container = &CatalogueLookup::On(scene, productContainerName);
    bw::SceneObject* screen = scene.Find(NativeShopScreen::ObjectName);
    _nativeShopScreen = screen ? screen->GetComponent<NativeShopScreen>() : nullptr;
    // Failing here lets the popup call further down use the screen without a check.
    if (!_nativeShopScreen) throw Store::MissingArgumentError("Can't find NativeShopScreen");
}

void NativeShopProductPreView::OnStart() {
    InitialTargetProduct();
}

void NativeShopProductPreView::InitialTargetProduct() {
    for (const std::shared_ptr<Store::Product>& product : Container().Products()) {
        if (product && product->GroupId() == targetGroupId &&
            !Container().IsProductAvailable(product->GroupId(), product->Id()))
            availableProducts.push_back(product);
    }
    if (availableProducts.empty()) {
        if (bw::SceneObject* mark = completedGroupMark.Get()) mark->SetActive(true);
        if (bw::SceneObject* button = unlockProductButton.Get()) button->SetActive(false);
        // Leaves currentProduct null, which is how the slot's buttons know there is nothing to
        // sell.
        return;
    }
    currentProduct = availableProducts[static_cast<std::size_t>(GetRandomProduct())];
    SetUpProductModel();
}

int NativeShopProductPreView::GetRandomProduct() const {
    // The upper bound is exclusive: three products give 0, 1 or 2. The list must not be empty,
    // which the early return in InitialTargetProduct ensures.
    return bw::Random::Range(0, static_cast<int>(availableProducts.size()));
}

void NativeShopProductPreView::SetUpProductModel() {
    if (!currentProduct) return;
    _shownModel = ProductModelDisplay::Show(*currentProduct, spawnProductModelPoint.Checked().Owner(),
                                            ProductModelDisplay::ShopScale, ProductModelDisplay::Lift);
}

void NativeShopProductPreView::EnableNativeShopRewardWindow(
    NativeShopDefaultButton& nativeShopDefaultButton) {
    if (!currentProduct) return;  // a completed group offers nothing
    _nativeShopScreen->EnableNativeShopRewardWindow(currentProduct, nativeShopDefaultButton);
}

void NativeShopProductPreView::Fields(bw::FieldVisitor& v) {
    v("productContainerName", productContainerName);
    v("targetGroupId", targetGroupId);
    v("spawnProductModelPoint", spawnProductModelPoint);
    v("availableProducts", availableProducts);
    v("completedGroupMark", completedGroupMark);
    v("unlockProductButton", unlockProductButton);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
