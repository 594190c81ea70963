#pragma once
// Closes a popup: its animation back to the default pose, its content off (the layout presets
// stay), its backdrop fading out, the hide event, and the popup itself off.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"

namespace Packages::Scripts::Runtime::Offers {

class HidePopUp : public bw::Behaviour {
    BW_COMPONENT(HidePopUp)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Offers.HidePopUp";

    // Editor-set: fired when the popup hides.
    bw::SceneEvent<> hideEvent;

    void Hide();

    void Fields(bw::FieldVisitor& v) override { v("hideEvent", hideEvent); }
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Offers
