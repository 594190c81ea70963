/*
 * Draws the best prize at start and keeps it in _currentProduct, which the last case's button
 * later marks as bought, announces and makes active. InitialTargetProduct has to run first, as it
 * also finds the container that the two setters write to. With nothing drawn those steps do
 * nothing, and ValidateCurrentProduct tells the caller to pay diamonds instead.
 */
#include "package/native_shop/NativeShopRewardProductTitle.h"

#include "package/native_shop/CatalogueLookup.h"
#include "package/native_shop/ProductModelDisplay.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

// The drawn product, the container and the model are not copied; the copy makes its own draw in
// OnStart.
NativeShopRewardProductTitle::NativeShopRewardProductTitle(const NativeShopRewardProductTitle& other)
    : bw::Behaviour(other),
      productContainerName(other.productContainerName),
      targetTypeId(other.targetTypeId),
      availableProducts(other.availableProducts),
      spawnProductModelPoint(other.spawnProductModelPoint),
      crystalsCase(other.crystalsCase) {}

void NativeShopRewardProductTitle::OnStart() {
    InitialTargetProduct();
}

void NativeShopRewardProductTitle::InitialTargetProduct() {
    _container = &CatalogueLookup::On(*GetScene(), productContainerName);
    for (const std::shared_ptr<Store::Product>& product : _container->Products()) {
        // A product qualifies only while the container reports it as not available, so the prize
        // is one still to be unlocked. Entries already in the list stay and take part in the draw
        // unfiltered.
        if (product && product->TypeId() == targetTypeId &&
            !_container->IsProductAvailable(product->GroupId(), product->Id()))
            availableProducts.push_back(product);
    }
    if (availableProducts.empty()) {
        if (bw::SceneObject* crystals = crystalsCase.Get()) crystals->SetActive(true);
        return;
    }
    _currentProduct = availableProducts[static_cast<std::size_t>(GetRandomProduct())];
    SetUpProductModel();
}

int NativeShopRewardProductTitle::GetRandomProduct() const {
    // Needs a non-empty list. The result is used as an index, so three products must give 0, 1 or
    // 2.
    return bw::Random::Range(0, static_cast<int>(availableProducts.size()));
}

void NativeShopRewardProductTitle::SetUpProductModel() {
    // Without a spawn point the product is still the prize; it just gets no model here.
    if (!_currentProduct || !spawnProductModelPoint) return;
    _shownModel = ProductModelDisplay::Show(*_currentProduct, spawnProductModelPoint->Owner(),
                                            ProductModelDisplay::ShopScale, ProductModelDisplay::Lift);
}

void NativeShopRewardProductTitle::SetBoughtProduct() {
    if (_currentProduct)
        Container().SetBoughtProduct(_currentProduct->GroupId(), _currentProduct->Id(), true);
}

void NativeShopRewardProductTitle::SetActiveProduct() {
    if (_currentProduct) Container().SetActiveProduct(targetTypeId, _currentProduct->Id());
}

void NativeShopRewardProductTitle::InvokeProductEvent() {
    if (_currentProduct) _currentProduct->SelectedEvent.Invoke();
}

void NativeShopRewardProductTitle::Fields(bw::FieldVisitor& v) {
    v("productContainerName", productContainerName);
    v("targetTypeId", targetTypeId);
    v("availableProducts", availableProducts);
    v("spawnProductModelPoint", spawnProductModelPoint);
    v("crystalsCase", crystalsCase);
}

void NativeShopRewardProductTitle::Operations(bw::OperationVisitor& v) {
    v(InitialTargetProductCommand, [this] { InitialTargetProduct(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
