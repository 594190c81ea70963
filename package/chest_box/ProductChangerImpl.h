#pragma once
// The prize chooser of the chest box and the chest room. In order: the first unbought product
// of the catalogue whose id is listed in the settings; else the first unbought product of the
// listed groups, group by group in list order and within a group in catalogue order; else the
// default prize, whose model's diamond label is set to the settings' reward.

#include <memory>

#include "package/chest_box/ChestBoxSettings.h"
#include "package/chest_box/ProductChanger.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ProductChangerImpl final : public ProductChanger {
  public:
    // Both must be scene components (the catalogue and a settings behaviour).
    ProductChangerImpl(Store::ProductsContainer& productsContainer, ChestBoxSettings& specifiedProducts);

    std::shared_ptr<Store::Product> Product() override;

    // The first catalogue product with that id. Fatal configuration error "Product with id
    // {id} does not exists" when there is none.
    std::shared_ptr<Store::Product> GetProductByID(int id) const;

  private:
    void UpdateProduct();
    std::shared_ptr<Store::Product> FromSpecifiedIds() const;
    std::shared_ptr<Store::Product> FromSpecifiedGroups() const;
    std::shared_ptr<Store::Product> GetDiamondPrize() const;

    bw::Ref<Store::ProductsContainer> _productsContainer;
    bw::Ref<ChestBoxSettings> _specifiedProducts;
    std::weak_ptr<Store::Product> _currentProduct;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
