#pragma once
// The VIP screen's claim button. Starting the VIP level is wired to the button in the scene;
// this behaviour only keeps its own (empty) listener in step with the button and plays the
// screen's closing animation when asked.

#include <memory>
#include <string_view>

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Offers {

class VipScreenClaimButton : public bw::Behaviour {
    BW_COMPONENT(VipScreenClaimButton)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Offers.VipScreenClaimButton";
    static const int VipScreenClose;

    VipScreenClaimButton() = default;
    // A copy has no button listener of its own yet.
    VipScreenClaimButton(const VipScreenClaimButton& other)
        : bw::Behaviour(other), adsOffImage(other.adsOffImage) {}

    // Editor-set; not read.
    bw::Ref<bw::SceneObject> adsOffImage;

    void OnEnabled() override;
    void OnDisabled() override;

    void BeginVipLevel() {}
    void BeginVipLevelCallback() {}
    // Fires "VipScreenClose" on the animation controller of the button's grandparent.
    void EnableScreenAnimation();

    void Fields(bw::FieldVisitor& v) override { v("adsOffImage", adsOffImage); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Ref<bw::Button> _claimButton;
    std::unique_ptr<GameState::ScreenPropertiesImpl> _properties;
    bw::Subscription _listener = 0;
};

}  // namespace Packages::Scripts::Runtime::Offers
