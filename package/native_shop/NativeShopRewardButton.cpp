/*
 * Gives the slot's product away on the advert's reward while a routine keeps the button blocked.
 * The two paths are independent: the callback never looks at the interactable flag, so blocking
 * clicks does not stop a reward from being granted. Unlike the diamond button, no wallet is
 * involved.
 */
#include "package/native_shop/NativeShopRewardButton.h"

#include "platform/core/Log.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardButton::OnStart() {
    TakeSlot();
    StartRoutine(KeepBlocked());
}

bw::Routine NativeShopRewardButton::KeepBlocked() {
    while (true) {
        if (bw::Button* button = _button.Get()) button->interactable = false;
        // The wait hands control back between passes; without it this endless loop would never
        // return.
        co_await bw::Wait::Seconds(StateSeconds);
    }
}

void NativeShopRewardButton::GetTargetRewardProductCallback() {
    NativeShopProductPreView* preview = _preview.Get();
    if (!preview || !preview->CurrentProduct()) {
        bw::Log::Error("NativeShopRewardButton '" + Owner().Name() + "': the slot has no product to unlock");
        return;
    }
    const std::shared_ptr<Store::Product> product = preview->CurrentProduct();
    SetBoughtProduct();
    SetActiveProduct();
    EnableCompletedMark();
    EnableGreenFrame(true);
    BeginPurchaseEffects();
    PlayProductSound();
    product->SelectedEvent.Invoke();
    // Comes last, once the unlock, the effects, the sound and the event have all been set off.
    Owner().SetActive(false);
}

void NativeShopRewardButton::Fields(bw::FieldVisitor& v) {
    NativeShopSlotButton::Fields(v);
    v("adsOffImage", adsOffImage);
}

void NativeShopRewardButton::Operations(bw::OperationVisitor& v) {
    NativeShopSlotButton::Operations(v);
    v("GetTargetRewardProductCallback", [this] { GetTargetRewardProductCallback(); });
    v("GetTargetProduct", [this] { GetTargetProduct(); });
    v("SetButtonStatus", [this] { SetButtonStatus(); });
    v("UpdateButtonStatus", [this] { UpdateButtonStatus(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
