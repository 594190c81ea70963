#pragma once
// The diamond-price button of an offer slot. Its price is the catalogue's current price of
// the slot's group, read once at start and shown on its first child. `BuyForDiamonds` is the
// whole purchase: it pays through the scene's diamond wallet and unlocks only what was paid;
// the button is interactable only while the slot has a product to sell and the balance
// covers the price. `GetTargetProduct` opens the unlock popup for the slot's product.

#include <string_view>

#include "package/native_shop/NativeShopSlotButton.h"
#include "package/store/IDiamondWallet.h"
#include "platform/core/Event.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopDefaultButton : public NativeShopSlotButton {
    BW_COMPONENT(NativeShopDefaultButton)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopDefaultButton";

    NativeShopDefaultButton() = default;
    NativeShopDefaultButton(const NativeShopDefaultButton& other) : NativeShopSlotButton(other) {}
    ~NativeShopDefaultButton() override;

    void GetTargetProduct();
    int GetProductCost() const;
    void SetCostText();
    // Pays the price; false (and nothing paid) when the balance does not cover it.
    bool SubtractCurrency();
    // Pays, then unlocks and equips the slot's product with its mark, frame, effects and
    // sound, and raises its SelectedEvent. Refused purchases change nothing.
    bool BuyForDiamonds();
    // Empty: the price is the catalogue's, read once at start, and nothing else sets it.
    void SetTargetDiamonds() {}
    // Analytics hooks of the unlock click; empty because the native shop sends no analytics.
    void UnlockClickedEvent() {}
    void SendUnlockClickedEvent() {}

    int CurrentProductCost() const { return _currentProductCost; }

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void Operations(bw::OperationVisitor& v) override;

  protected:
    void OnCompleted() override { RefreshInteractable(); }

  private:
    bool HasProductToSell() const;
    void RefreshInteractable();

    bw::Ref<Store::IDiamondWallet> _wallet;
    bw::Ref<bw::Text> _currentCostText;
    int _currentProductCost = 0;
    bw::Subscription _balanceChanged = 0;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
