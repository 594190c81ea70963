/*
 * Passes each request for a flight to the manager set on this component; with none set it throws,
 * so a caller never gets a null flight from here.
 */
#include "package/reward_ui/DiamondFlightManagerMono.h"

#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::RewardUI {

std::shared_ptr<DiamondFlight> DiamondFlightManagerMono::CreateDiamondFlight(int diamondsCount,
                                                                             bw::SceneNode& parent) {
    if (!_manager)
        throw bw::MissingReferenceError("No diamond flight manager is set on this DiamondFlightManagerMono");
    return _manager->CreateDiamondFlight(diamondsCount, parent);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
