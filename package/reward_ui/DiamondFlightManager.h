#pragma once
// Makes the flights of diamonds that the paying screens show.

#include <memory>

#include "package/reward_ui/DiamondFlight.h"

namespace bw {
class SceneNode;
}

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondFlightManager {
  public:
    virtual ~DiamondFlightManager() = default;

    // A new pool of `diamondsCount` diamonds (none when <= 0), switched off, at `parent`'s
    // world position, under the top of the active UI chain above `parent`.
    virtual std::shared_ptr<DiamondFlight> CreateDiamondFlight(int diamondsCount, bw::SceneNode& parent) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
