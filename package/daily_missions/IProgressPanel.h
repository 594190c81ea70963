#pragma once
// Shows how far a mission has come.

namespace Packages::Scripts::Runtime::DailyMissions {

class IProgressPanel {
  public:
    virtual ~IProgressPanel() = default;

    virtual void UpdateProgress(int currentProgress, int fullProgress) = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
