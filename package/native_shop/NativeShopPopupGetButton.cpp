#include "package/native_shop/NativeShopPopupGetButton.h"

#include "package/native_shop/CatalogueLookup.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopPopupGetButton::InitialProductInfo(std::shared_ptr<Store::Product> currentProduct,
                                                  NativeShopDefaultButton& nativeShopDefaultButton) {
    _currentProduct = std::move(currentProduct);
    _nativeShopDefaultButton = &nativeShopDefaultButton;
    _container = &CatalogueLookup::On(*GetScene(), CatalogueLookup::DefaultObjectName);
    _unlocked = false;
    if (auto* button = GetComponent<bw::Button>()) button->interactable = true;
}

void NativeShopPopupGetButton::GetProductCallback() {
    // A second reward for the same opening (two taps while the popup closes) unlocks nothing.
    if (_unlocked) return;
    if (!_currentProduct || !_container) {
        bw::Log::Error("NativeShopPopupGetButton: the popup was given no product to unlock");
        return;
    }
    const std::shared_ptr<Store::Product> product = _currentProduct;
    // Bought meanwhile (with diamonds on the slot): the advert unlocks nothing more, and the
    // group's price does not rise for it.
    const bool owned = _container->IsProductAvailable(product->GroupId(), product->Id());
    if (!owned) {
        _container->SetBoughtProduct(product->GroupId(), product->Id(), true);
        _container->SetActiveProduct(product->TypeId(), product->Id());
        product->SelectedEvent.Invoke();
    }
    if (bw::SceneObject* window = nativeShopRewardWindow.Get()) {
        if (auto* animator = window->GetComponent<bw::AnimationController>())
            animator->SetTrigger(NativeShopWindowClose);
    }
    if (NativeShopDefaultButton* button = _nativeShopDefaultButton.Get()) button->EnableCompletedMark();
    // One reward unlocks one product: the button is out of play while the popup closes, so a
    // second tap asks for no second advert.
    _currentProduct = nullptr;
    _unlocked = true;
    if (auto* button = GetComponent<bw::Button>()) button->interactable = false;
}

void NativeShopPopupGetButton::Operations(bw::OperationVisitor& v) {
    v("GetProductCallback", [this] { GetProductCallback(); });
    v("GetProduct", [this] { GetProduct(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
