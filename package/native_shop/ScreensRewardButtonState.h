/*
 * Declares a behaviour that takes the button from its own object when enabled and then runs a
 * routine that refreshes it at a fixed interval.
 */
#pragma once
// Keeps a rewarded button usable: every second its no-adverts picture is hidden and the
// button made interactable.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ScreensRewardButtonState : public bw::Behaviour {
    BW_COMPONENT(ScreensRewardButtonState)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ScreensRewardButtonState";
    static constexpr float StateSeconds = 1.0f;

    ScreensRewardButtonState() = default;
    // The button reference is not copied; the copy finds its own in OnEnabled.
    ScreensRewardButtonState(const ScreensRewardButtonState& other)
        : bw::Behaviour(other), adsOffImage(other.adsOffImage) {}

    // Editor-set.
    bw::Ref<bw::SceneObject> adsOffImage;

    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override { v("adsOffImage", adsOffImage); }

  private:
    bw::Routine KeepAvailable();
    // Picture and button get opposite states: true hides the picture and enables the button. An
    // unset reference is skipped.
    void Show(bool available);

    bw::Ref<bw::Button> _button;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
