#pragma once
// The rewarded-advert button of an offer slot. When the scene's advert component reports the
// reward, the slot's product is unlocked and equipped with its mark, frame, effects and
// sound, its SelectedEvent is raised and the button goes away. As the shop ships, every
// second the button is made non-interactable again.

#include <string_view>

#include "package/native_shop/NativeShopSlotButton.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardButton : public NativeShopSlotButton {
    BW_COMPONENT(NativeShopRewardButton)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.NativeShop.NativeShopRewardButton";
    static constexpr float StateSeconds = 1.0f;

    NativeShopRewardButton() = default;
    NativeShopRewardButton(const NativeShopRewardButton& other)
        : NativeShopSlotButton(other), adsOffImage(other.adsOffImage) {}

    // Editor-set.
    bw::Ref<bw::SceneObject> adsOffImage;

    // The advert component's reward callback.
    void GetTargetRewardProductCallback();
    // Empty: the product is unlocked by the reward callback, not by the click.
    void GetTargetProduct() {}
    // Empty: the button's state is kept by its once-a-second routine alone.
    void SetButtonStatus() {}
    void UpdateButtonStatus() {}
    // Never: the button is kept non-interactable.
    bool GetAvailableButton() const { return false; }

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine KeepBlocked();
};

}  // namespace Packages::Scripts::Runtime::NativeShop
