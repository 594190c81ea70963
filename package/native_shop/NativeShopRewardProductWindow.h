#pragma once
// The unlock popup of the native shop: a larger model of the offered product, a get button
// (a rewarded advert) and a no-thanks button. Each opening replaces the model shown before.

#include <memory>
#include <string_view>

#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/store/Product.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardProductWindow : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardProductWindow)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardProductWindow";

    NativeShopRewardProductWindow() = default;
    NativeShopRewardProductWindow(const NativeShopRewardProductWindow& other)
        : bw::Behaviour(other),
          unlockProductButton(other.unlockProductButton),
          productModelSpawn(other.productModelSpawn) {}

    // Editor-set: the object carrying the get button, and where the model is shown.
    bw::Ref<bw::SceneObject> unlockProductButton;
    bw::Ref<bw::SceneObject> productModelSpawn;

    void InitialCurrentProductInfo(std::shared_ptr<Store::Product> currentProduct,
                                   NativeShopDefaultButton& nativeShopDefaultButton);
    // Switches the popup off (the end of its closing animation calls it).
    void DisableCurrentWindow();

    const std::shared_ptr<Store::Product>& CurrentProduct() const { return _currentProduct; }
    bw::SceneObject* ShownModel() const { return _newProductModel.Get(); }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    std::shared_ptr<Store::Product> _currentProduct;
    bw::Ref<NativeShopDefaultButton> _nativeShopDefaultButton;
    bw::Ref<bw::SceneObject> _newProductModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
