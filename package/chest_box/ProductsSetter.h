#pragma once
// Gives a product to the player: applies it, marks it bought and equips it.

namespace Packages::Scripts::Runtime::Store {
class Product;
class ProductsContainer;
}  // namespace Packages::Scripts::Runtime::Store

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ProductsSetter {
  public:
    virtual ~ProductsSetter() = default;

    virtual void SetProduct(Store::Product& product, Store::ProductsContainer& container) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
