/*
 * Carries out the steps of a purchase on an offer slot, each as a separate call that is also
 * offered as a named operation. TakeSlot has to run first, since it fills the references to the
 * slot's preview and to the panel's state. The catalogue steps insist on a preview, while the
 * frame and sound steps quietly skip what is missing.
 */
#include "package/native_shop/NativeShopSlotButton.h"

#include "package/native_shop/PurchaseEffects.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopSlotButton::TakeSlot() {
    bw::SceneObject* slot = Owner().Parent();
    // Each level is tested before the next is read, so a button with no parent or grandparent ends
    // up with empty references.
    bw::SceneObject* panel = slot ? slot->Parent() : nullptr;
    _preview = slot ? slot->GetComponent<NativeShopProductPreView>() : nullptr;
    _state = panel ? panel->GetComponent<NativeShopDefaultState>() : nullptr;
    _button = GetComponent<bw::Button>();
}

void NativeShopSlotButton::SetBoughtProduct() {
    NativeShopProductPreView& preview = _preview.Checked();
    // A slot that holds no product changes nothing in the catalogue.
    if (!preview.CurrentProduct()) return;
    preview.Container().SetBoughtProduct(preview.TargetGroupId(), preview.CurrentProduct()->Id(), true);
}

void NativeShopSlotButton::SetActiveProduct() {
    NativeShopProductPreView& preview = _preview.Checked();
    if (!preview.CurrentProduct()) return;
    // Keyed by the product's type, whereas the bought mark above is keyed by the slot's group.
    preview.Container().SetActiveProduct(preview.CurrentProduct()->TypeId(), preview.CurrentProduct()->Id());
}

void NativeShopSlotButton::EnableCompletedMark() {
    if (bw::SceneObject* mark = completedMark.Get()) mark->SetActive(true);
    // Runs even when no mark is set, so a derived button's follow-up does not depend on the
    // picture.
    OnCompleted();
}

void NativeShopSlotButton::BeginPurchaseEffects() {
    PurchaseEffects::Begin(*GetScene());
}

void NativeShopSlotButton::EnableGreenFrame(bool state) {
    // The panel is cleared first; in the other order this button's own frame would be hidden
    // again.
    if (NativeShopDefaultState* panel = _state.Get()) panel->DisableAllGreenFrames();
    if (bw::SceneObject* frame = greenFrame.Get()) frame->SetActive(state);
}

void NativeShopSlotButton::PlayProductSound() {
    NativeShopDefaultState* panel = _state.Get();
    auto* player = panel ? panel->GetComponent<bw::SoundPlayer>() : nullptr;
    if (player && productBoughtSound) player->PlayOneShot(productBoughtSound);
}

void NativeShopSlotButton::Fields(bw::FieldVisitor& v) {
    v("completedMark", completedMark);
    v("greenFrame", greenFrame);
    v("productBoughtSound", productBoughtSound);
}

void NativeShopSlotButton::Operations(bw::OperationVisitor& v) {
    v("SetBoughtProduct", [this] { SetBoughtProduct(); });
    v("SetActiveProduct", [this] { SetActiveProduct(); });
    v("EnableCompletedMark", [this] { EnableCompletedMark(); });
    v("BeginPurchaseEffects", [this] { BeginPurchaseEffects(); });
    // Operations take no argument, so the two states of the frame get a name each.
    v("EnableGreenFrame", [this] { EnableGreenFrame(true); });
    v("DisableGreenFrame", [this] { EnableGreenFrame(false); });
    v("PlayProductSound", [this] { PlayProductSound(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
