/*
 * Hands a product to the player: SelectedEvent listeners run first, before the container records
 * it as bought by group and active by type.
 */
#include "package/chest_box/ProductsSetterImpl.h"

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void ProductsSetterImpl::SetProduct(Store::Product& product, Store::ProductsContainer& container) {
    product.SelectedEvent.Invoke();
    container.SetBoughtProduct(product.GroupId(), product.Id(), true);
    container.SetActiveProduct(product.TypeId(), product.Id());
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
