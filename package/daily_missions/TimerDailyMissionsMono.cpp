/*
 * Answers the clock's questions through a presenter made on first need, and stamps new day entries
 * straight from the active clock.
 */
#include "package/daily_missions/TimerDailyMissionsMono.h"

#include "package/daily_missions/LocalDateBinary.h"
#include "package/daily_missions/TimerDailyMissionsPresenterImpl.h"
#include "platform/system/Clock.h"

namespace Packages::Scripts::Runtime::DailyMissions {

// _isFirst turns true once the presenter exists. The presenter remembers that it has raised the
// new-day notice, so making another would let the notice fire again.
void TimerDailyMissionsMono::CreatePresenter() {
    if (_isFirst) return;
    _presenter = std::make_unique<TimerDailyMissionsPresenterImpl>(*this);
    _isFirst = true;
}

TimeSpan TimerDailyMissionsMono::TimeLeft() {
    // Made here too, so that a clock polled before the container's load does not fail.
    CreatePresenter();
    return _presenter->GetTimeLeft();
}

bool TimerDailyMissionsMono::CheckNewDay(std::int64_t binaryDateTime) {
    CreatePresenter();
    return _presenter->CheckNewDay(binaryDateTime);
}

std::int64_t TimerDailyMissionsMono::GetLongStartTime() {
    // The extra second can cross midnight: at 23:59:59 the stored start already belongs to the
    // next day.
    return LocalDateBinary::ToBinary(bw::Clock::Active().Now().AddSeconds(1));
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
