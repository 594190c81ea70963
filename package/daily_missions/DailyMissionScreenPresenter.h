#pragma once
// What the missions screen's panels ask of the screen: the data, the names and the catalogue,
// and what happens after a claim.

#include "package/daily_missions/IMissionL10N.h"
#include "package/daily_missions/IMissionsContainer.h"

namespace Packages::Scripts::Runtime::Store {
class ProductsContainer;
}  // namespace Packages::Scripts::Runtime::Store

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionScreenPresenter {
  public:
    virtual ~DailyMissionScreenPresenter() = default;

    virtual IMissionsContainer& MissionsContainer() = 0;
    // DailyMissionsConfigurationError when the screen has no localization behaviour.
    virtual IMissionL10N& L10N() = 0;
    // The catalogue.
    virtual Store::ProductsContainer& Container() = 0;
    // A task reward was claimed: counts it for the day, updates the panels, saves.
    virtual void RewardButtonPressed() = 0;
    // The day's main prize was claimed: marks it, updates the panels, saves.
    virtual void MainRewardButtonPressed() = 0;
    // Starts the panels (the first shows the main prize, the others the tasks in order) and
    // marks the day as shown.
    virtual void StartMissionPanel() = 0;
    // Refreshes every panel (a new day).
    virtual void UpdateMissionPanel() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
