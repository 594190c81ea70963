/*
 * Ties the popup's refusal button to one animator trigger, with the popup set as an editor field
 * and the close exposed as a named operation.
 */
#pragma once
// The unlock popup's no-thanks button: plays the popup's closing animation.

#include <string_view>

#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopPopupNoThanksButton : public bw::Behaviour {
    BW_COMPONENT(NativeShopPopupNoThanksButton)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopPopupNoThanksButton";
    // The text must match the trigger's name in the popup's animator; NativeShopPopupGetButton
    // closes the popup with the same one.
    static constexpr int NativeShopWindowClose = bw::AnimationController::Hash("NativeShopWindowClose");

    // Editor-set: the popup.
    bw::Ref<bw::SceneObject> nativeShopRewardWindow;

    // Unlocks nothing, and the slot keeps its product.
    void CloseRewardWindow();

    void Fields(bw::FieldVisitor& v) override { v("nativeShopRewardWindow", nativeShopRewardWindow); }
    void Operations(bw::OperationVisitor& v) override {
        v("CloseRewardWindow", [this] { CloseRewardWindow(); });
    }
};

}  // namespace Packages::Scripts::Runtime::NativeShop
