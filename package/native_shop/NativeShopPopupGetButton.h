#pragma once
// The unlock popup's get button. When the scene's advert component reports the reward, the
// popup's product is unlocked and equipped, its SelectedEvent raised, the popup closes and
// the slot that opened it shows its completed mark.

#include <memory>
#include <string_view>

#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopPopupGetButton : public bw::Behaviour {
    BW_COMPONENT(NativeShopPopupGetButton)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopPopupGetButton";
    static constexpr int NativeShopWindowClose = bw::AnimationController::Hash("NativeShopWindowClose");

    NativeShopPopupGetButton() = default;
    NativeShopPopupGetButton(const NativeShopPopupGetButton& other)
        : bw::Behaviour(other), nativeShopRewardWindow(other.nativeShopRewardWindow) {}

    // Editor-set: the popup.
    bw::Ref<bw::SceneObject> nativeShopRewardWindow;

    void InitialProductInfo(std::shared_ptr<Store::Product> currentProduct,
                            NativeShopDefaultButton& nativeShopDefaultButton);
    // The advert component's reward callback.
    void GetProductCallback();
    // Empty: the product is unlocked by the reward callback, not by the click.
    void GetProduct() {}
    // Analytics hooks of the unlock; empty because the native shop sends no analytics.
    void NewItemAppliedEvent() {}
    void SendNewItemAppliedEvent() {}

    const std::shared_ptr<Store::Product>& CurrentProduct() const { return _currentProduct; }

    void Fields(bw::FieldVisitor& v) override { v("nativeShopRewardWindow", nativeShopRewardWindow); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Ref<NativeShopDefaultButton> _nativeShopDefaultButton;
    std::shared_ptr<Store::Product> _currentProduct;
    bw::Ref<Store::ProductsContainer> _container;
    // This opening's product was unlocked.
    bool _unlocked = false;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
