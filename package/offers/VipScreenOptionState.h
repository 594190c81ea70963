#pragma once
// The panel holding the VIP screen's option panels, one child each; scene events open one.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Offers {

class VipScreenOptionState : public bw::Behaviour {
    BW_COMPONENT(VipScreenOptionState)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Offers.VipScreenOptionState";
    static const int VipScreenOpen;

    // Switches on the child at `index` (counted from 1) and fires "VipScreenOpen" on its
    // animation controller. Throws std::out_of_range for an index outside 1 .. children.
    void ChangeScreenOption(int index);

    // "ChangeScreenOption(1)" .. "ChangeScreenOption(n)", one per child, for scene events.
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Offers
