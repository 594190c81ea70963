#pragma once
// Grants a product: raises its SelectedEvent, marks it bought in its group and makes it the
// active product of its type.

#include "package/chest_box/ProductsSetter.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ProductsSetterImpl final : public ProductsSetter {
  public:
    void SetProduct(Store::Product& product, Store::ProductsContainer& container) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
