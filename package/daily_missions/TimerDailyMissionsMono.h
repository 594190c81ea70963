#pragma once
// The day clock of the daily missions, on the scene object tagged "DailyMissions" beside the
// missions container. Its presenter is made on the first CheckNewDay (the container's load
// always asks first).

#include <cstdint>
#include <memory>
#include <string_view>

#include "package/daily_missions/TimerDailyMissions.h"
#include "package/daily_missions/TimerDailyMissionsPresenter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimerDailyMissionsMono : public bw::Behaviour, public TimerDailyMissions {
    BW_COMPONENT(TimerDailyMissionsMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.DailyMissions.TimerDailyMissionsMono";

    TimerDailyMissionsMono() = default;
    // A copy makes its own presenter.
    TimerDailyMissionsMono(const TimerDailyMissionsMono& other) : bw::Behaviour(other) {}

    bw::Event<>& NewDay() override { return _newDay; }
    TimeSpan TimeLeft() override;
    bool CheckNewDay(std::int64_t binaryDateTime) override;
    std::int64_t GetLongStartTime() override;
    void OnNewDay() override { _newDay.Invoke(); }

  private:
    void CreatePresenter();

    bw::Event<> _newDay;
    std::unique_ptr<TimerDailyMissionsPresenter> _presenter;
    bool _isFirst = false;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
