#pragma once
// The missions screen's clock: the time left until the day ends, as HH:MM:SS, every frame.
// Its polling is also what notices the end of the day while the screen is open.

#include <string>
#include <string_view>

#include "package/daily_missions/TimerDailyMissionsMono.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TimerDisplay : public bw::Behaviour {
    BW_COMPONENT(TimerDisplay)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.TimerDisplay";

    TimerDisplay() = default;
    TimerDisplay(const TimerDisplay& other) : bw::Behaviour(other), _timerDisplay(other._timerDisplay) {}

    // Two digits below 10 ("05"), the plain digits above.
    static std::string ChangeDisplayNumber(int number);

    void SetText(bw::Text* text) { _timerDisplay = bw::Ref<bw::Text>(text); }

    void Fields(bw::FieldVisitor& v) override { v("_timerDisplay", _timerDisplay); }
    void OnStart() override;
    void OnFrame() override;

  private:
    bw::Ref<bw::Text> _timerDisplay;
    bw::Ref<TimerDailyMissionsMono> _timer;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
