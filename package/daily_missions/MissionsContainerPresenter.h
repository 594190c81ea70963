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
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
