#include "package/daily_missions/TimerDailyMissionsPresenterImpl.h"

#include "package/daily_missions/LocalDateBinary.h"
#include "platform/system/Clock.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

std::int64_t TimeOfDay(const bw::DateTime& moment) {
    return moment.Ticks() % bw::DateTime::TicksPerDay;
}

}  // namespace

bool TimerDailyMissionsPresenterImpl::CheckNewDay(std::int64_t binaryDateTime) {
    // Month and year are not compared: the same day of a later month is the same day.
    return LocalDateBinary::FromBinary(binaryDateTime).Day() != bw::Clock::Active().Now().Day();
}

TimeSpan TimerDailyMissionsPresenterImpl::GetTimeLeft() {
    const std::int64_t now = TimeOfDay(bw::Clock::Active().Now());
    const std::int64_t end = TimeOfDay(_dateStart);
    const TimeSpan left(end - now);
    if (now > end && !_isChangeMissions) {
        _isChangeMissions = true;
        _view.OnNewDay();
    }
    return left;
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
