/*
 * Carries out the diamond purchase of one offer slot, with the product and catalogue coming from
 * the slot's preview and the payment going through the scene's wallet. OnStart has to run first:
 * until it sets the wallet, SubtractCurrency refuses and the button stays non-interactable. After
 * that, each balance change reruns RefreshInteractable, but BuyForDiamonds still checks product
 * and payment itself.
 */
#include "package/native_shop/NativeShopDefaultButton.h"

#include <string>

#include "package/store/GlobalDiamonds.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

NativeShopDefaultButton::~NativeShopDefaultButton() {
    // The subscribed callback captures this, so it must not outlive the button. After OnDestroyed
    // the handle is 0 and this does nothing.
    if (Store::IDiamondWallet* wallet = _wallet.Get(); wallet && _balanceChanged)
        wallet->UnsubscribeOnBalanceChanged(_balanceChanged);
}

void NativeShopDefaultButton::OnCreated() {
    TakeSlot();
    // Without a child the reference stays null and SetCostText shows nothing.
    _currentCostText = Node().ChildCount() > 0 ? Node().Child(0).Owner().GetComponent<bw::Text>() : nullptr;
}

void NativeShopDefaultButton::OnStart() {
    _wallet = &Store::GlobalDiamonds::RequireWallet(*GetScene());
    // Read before the subscription and the first refresh, because CanPay is asked about this
    // cached cost, which is 0 until now.
    _currentProductCost = GetProductCost();
    SetCostText();
    _balanceChanged = _wallet->SubscribeOnBalanceChanged([this](int) { RefreshInteractable(); });
    RefreshInteractable();
}

void NativeShopDefaultButton::OnDestroyed() {
    if (Store::IDiamondWallet* wallet = _wallet.Get(); wallet && _balanceChanged)
        wallet->UnsubscribeOnBalanceChanged(_balanceChanged);
    _balanceChanged = 0;
}

int NativeShopDefaultButton::GetProductCost() const {
    const NativeShopProductPreView& preview = _preview.Checked();
    return preview.Container().GetCost(preview.TargetGroupId());
}

void NativeShopDefaultButton::SetCostText() {
    if (bw::Text* text = _currentCostText.Get()) text->text = std::to_string(_currentProductCost);
}

void NativeShopDefaultButton::GetTargetProduct() {
    // A slot whose product the player owns now (bought a moment ago) has nothing to unlock.
    if (!HasProductToSell()) return;
    _preview.Checked().EnableNativeShopRewardWindow(*this);
}

bool NativeShopDefaultButton::HasProductToSell() const {
    const NativeShopProductPreView* preview = _preview.Get();
    if (!preview || !preview->CurrentProduct()) return false;
    // IsProductAvailable is true for a product the player already owns, hence the negation.
    return !preview->Container().IsProductAvailable(preview->TargetGroupId(),
                                                    preview->CurrentProduct()->Id());
}

void NativeShopDefaultButton::RefreshInteractable() {
    bw::Button* button = _button.Get();
    if (!button) return;
    const Store::IDiamondWallet* wallet = _wallet.Get();
    button->interactable = HasProductToSell() && wallet && wallet->CanPay(_currentProductCost);
}

bool NativeShopDefaultButton::SubtractCurrency() {
    Store::IDiamondWallet* wallet = _wallet.Get();
    return wallet && wallet->TryPay(_currentProductCost);
}

bool NativeShopDefaultButton::BuyForDiamonds() {
    // Ownership is tested before paying, so an owned product is never charged. With a cost of 300
    // that TryPay refuses, nothing below runs and the result is false.
    if (!HasProductToSell() || !SubtractCurrency()) {
        RefreshInteractable();
        return false;
    }
    // This copy keeps the paid product alive until its event is raised.
    const std::shared_ptr<Store::Product> product = _preview->CurrentProduct();
    SetBoughtProduct();
    SetActiveProduct();
    EnableCompletedMark();
    EnableGreenFrame(true);
    BeginPurchaseEffects();
    PlayProductSound();
    product->SelectedEvent.Invoke();
    // A balance callback during payment would still see the product as locked, so the state is
    // computed again after the unlock.
    RefreshInteractable();
    // Bought: the slot's advert offer of the same product goes.
    if (bw::SceneObject* unlock = _preview->unlockProductButton.Get()) unlock->SetActive(false);
    return true;
}

void NativeShopDefaultButton::Operations(bw::OperationVisitor& v) {
    NativeShopSlotButton::Operations(v);
    v("GetTargetProduct", [this] { GetTargetProduct(); });
    v("SetCostText", [this] { SetCostText(); });
    v("SubtractCurrency", [this] { SubtractCurrency(); });
    v("BuyForDiamonds", [this] { BuyForDiamonds(); });
    v("SetTargetDiamonds", [this] { SetTargetDiamonds(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
