#pragma once
// Loading, saving and advancing the missions cycle behind the container behaviour.

#include "package/daily_missions/MissionsForDayContainer.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerPresenter {
  public:
    virtual ~MissionsContainerPresenter() = default;

    virtual void SaveMissionsData() = 0;
    virtual MissionsForDayContainer& GetMissionsData() = 0;
    virtual void SetValue(int id, int value) = 0;
    virtual void CheckNewDay() = 0;
    // Progress from SetValue is saved at most once a second: saves it when it is due (every
    // frame), or at once (pause, the scene or the process ending).
    virtual void SaveProgressWhenDue() = 0;
    virtual void SaveUnsavedProgress() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
