#pragma once
// The best prize of the reward cases, on the title panel ("TitlePanel"): a locked product of
// one type drawn at random from the catalogue and shown by its model, or the crystals case
// when nothing of the type is locked any more.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardProductTitle : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardProductTitle)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardProductTitle";
    static constexpr std::string_view ObjectName = "TitlePanel";
    static constexpr std::string_view InitialTargetProductCommand = "Initial Target Product";

    NativeShopRewardProductTitle() = default;
    NativeShopRewardProductTitle(const NativeShopRewardProductTitle& other);

    // Editor-set.
    std::string productContainerName = "ProductContainerNew";
    std::string targetTypeId = "blade-default";
    std::vector<std::shared_ptr<Store::Product>> availableProducts;
    bw::Ref<bw::UiRect> spawnProductModelPoint;
    bw::Ref<bw::SceneObject> crystalsCase;

    Store::ProductsContainer& Container() const { return _container.Checked(); }
    // Empty when no product of the type was locked.
    const std::shared_ptr<Store::Product>& CurrentProduct() const { return _currentProduct; }
    bw::SceneObject* ShownModel() const { return _shownModel.Get(); }

    void InitialTargetProduct();
    bool ValidateCurrentProduct() const { return _currentProduct != nullptr; }
    void SetBoughtProduct();
    void SetActiveProduct();
    void InvokeProductEvent();
    int GetRandomProduct() const;
    void SetUpProductModel();

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Ref<Store::ProductsContainer> _container;
    std::shared_ptr<Store::Product> _currentProduct;
    bw::Ref<bw::SceneObject> _shownModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
