#pragma once
// The missions screen as its presenter sees it.

#include <vector>

#include "package/daily_missions/IMissionPanel.h"
#include "package/daily_missions/IMissionsContainer.h"

namespace Packages::Scripts::Runtime::Store {
class ProductsContainer;
}  // namespace Packages::Scripts::Runtime::Store

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionScreen {
  public:
    virtual ~DailyMissionScreen() = default;

    virtual IMissionsContainer& MissionsContainer() = 0;
    // The panels that are still there, in child order.
    virtual std::vector<IMissionPanel*> MissionPanels() = 0;
    virtual Store::ProductsContainer& Products() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
