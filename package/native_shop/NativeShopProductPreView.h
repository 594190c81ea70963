#pragma once
// One offer slot of the native shop: at its start it draws one locked product of its group
// at random and shows its model; when the group has nothing locked left it shows the
// group-completed mark and hides its unlock button instead. The slot keeps its product until
// it starts again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/native_shop/NativeShopScreen.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopDefaultButton;

class NativeShopProductPreView : public bw::Behaviour {
    BW_COMPONENT(NativeShopProductPreView)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopProductPreView";

    NativeShopProductPreView() = default;
    NativeShopProductPreView(const NativeShopProductPreView& other);

    // Editor-set.
    std::string productContainerName = "ProductContainerNew";
    std::string targetGroupId;
    bw::Ref<bw::UiRect> spawnProductModelPoint;
    std::vector<std::shared_ptr<Store::Product>> availableProducts;
    bw::Ref<bw::SceneObject> completedGroupMark;
    bw::Ref<bw::SceneObject> unlockProductButton;

    const std::string& TargetGroupId() const { return targetGroupId; }
    const std::shared_ptr<Store::Product>& CurrentProduct() const { return currentProduct; }
    Store::ProductsContainer& Container() const { return _container.Checked(); }
    // The model shown for the current product, if any.
    bw::SceneObject* ShownModel() const { return _shownModel.Get(); }

    // Opens the unlock popup for the slot's product.
    void EnableNativeShopRewardWindow(NativeShopDefaultButton& nativeShopDefaultButton);
    void InitialTargetProduct();
    void SetUpProductModel();
    // A uniformly drawn index into `availableProducts`.
    int GetRandomProduct() const;

    void OnEnabled() override;
    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    // The slot's field keeps the name it is known by.
    // NOLINTNEXTLINE(readability-identifier-naming)
    std::shared_ptr<Store::Product> currentProduct;
    bw::Ref<Store::ProductsContainer> _container;
    bw::Ref<NativeShopScreen> _nativeShopScreen;
    bw::Ref<bw::SceneObject> _shownModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
