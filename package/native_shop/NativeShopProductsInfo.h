#pragma once
// The blades the native shop still has to sell: the catalogue's products of type
// "blade-default" that are not bought, in catalogue order. It sits on the shop panel.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopProductsInfo : public bw::Behaviour {
    BW_COMPONENT(NativeShopProductsInfo)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.NativeShop.NativeShopProductsInfo";
    static constexpr std::string_view TargetTypeId = "blade-default";

    NativeShopProductsInfo() = default;
    NativeShopProductsInfo(const NativeShopProductsInfo& other)
        : bw::Behaviour(other), productContainerName(other.productContainerName) {}

    // Editor-set: the name of the catalogue's object.
    std::string productContainerName = "ProductContainerNew";

    // Reads the list again from the catalogue.
    void GetAvailableProducts();
    const std::vector<std::shared_ptr<Store::Product>>& AvailableProducts() const {
        return _availableProducts;
    }

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override { v("productContainerName", productContainerName); }

  private:
    bw::Ref<Store::ProductsContainer> _container;
    std::vector<std::shared_ptr<Store::Product>> _availableProducts;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
