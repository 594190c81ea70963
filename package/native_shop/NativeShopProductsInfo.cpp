/*
 * Filters the catalogue down to the unbought products of one type. The result is a snapshot: a
 * product bought later stays listed until GetAvailableProducts runs again.
 */
#include "package/native_shop/NativeShopProductsInfo.h"

#include "package/native_shop/CatalogueLookup.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopProductsInfo::OnStart() {
    GetAvailableProducts();
}

void NativeShopProductsInfo::GetAvailableProducts() {
    _container = &CatalogueLookup::On(*GetScene(), productContainerName);
    // Emptied first, so a repeated call replaces the list instead of doubling it.
    _availableProducts.clear();
    for (const std::shared_ptr<Store::Product>& product : _container->Products()) {
        if (product && product->TypeId() == TargetTypeId &&
            !_container->IsProductAvailable(product->GroupId(), product->Id()))
            _availableProducts.push_back(product);
    }
}

}  // namespace Packages::Scripts::Runtime::NativeShop
