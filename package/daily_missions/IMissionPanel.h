#pragma once
// One panel of the missions screen: the day's main prize or one task.

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionScreenPresenter;

class IMissionPanel {
  public:
    virtual ~IMissionPanel() = default;

    virtual void UpdatePanel() = 0;
    // Number -1 shows the day's main prize, 0, 1, ... the day's tasks.
    virtual void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) = 0;
    // Shows the current day's mission afresh (also each time the panel is enabled).
    virtual void Refresh() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
