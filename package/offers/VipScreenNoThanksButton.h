#pragma once
// The VIP screen's skip button: the VIP level is passed over, the stored level moves on by
// one and the scene loads again with the next regular level.

#include <memory>
#include <string_view>

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Offers {

class VipScreenNoThanksButton : public bw::Behaviour {
    BW_COMPONENT(VipScreenNoThanksButton)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Offers.VipScreenNoThanksButton";

    VipScreenNoThanksButton() = default;
    // A copy has no button listener of its own yet.
    VipScreenNoThanksButton(const VipScreenNoThanksButton& other) : bw::Behaviour(other) {}

    void OnEnabled() override;
    void OnDisabled() override;

    // Stores Level + 1 and reloads the active scene at the end of the frame.
    void SkipVipLevel();

    void Operations(bw::OperationVisitor& v) override;

  private:
    std::unique_ptr<GameState::ScreenPropertiesImpl> _properties;
    bw::Ref<bw::Button> _noThanksButton;
    bw::Subscription _listener = 0;
};

}  // namespace Packages::Scripts::Runtime::Offers
