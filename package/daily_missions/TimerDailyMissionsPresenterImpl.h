#pragma once
// The day clock's logic on the active clock. A day ends at 23:59:59 local time: the time
// left counts down to it, and the first poll past it raises the view's new-day notice, once
// for the life of this presenter. A new day is told by the day of the month alone.

#include <cstdint>

#include "package/daily_missions/TimerDailyMissions.h"
#include "package/daily_missions/TimerDailyMissionsPresenter.h"
#include "platform/system/DateTime.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimerDailyMissionsPresenterImpl final : public TimerDailyMissionsPresenter {
  public:
    explicit TimerDailyMissionsPresenterImpl(TimerDailyMissions& view) : _view(view) {}

    bool CheckNewDay(std::int64_t binaryDateTime) override;
    TimeSpan GetTimeLeft() override;

  private:
    // Only its time of day, 23:59:59, is used.
    const bw::DateTime _dateStart = bw::DateTime::FromParts(2020, 10, 12, 23, 59, 59);
    TimerDailyMissions& _view;
    bool _isChangeMissions = false;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
