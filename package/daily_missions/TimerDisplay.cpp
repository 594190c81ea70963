/*
 * Looks up the scene's mission timer once at start, then turns its remaining time into the clock
 * text on each frame. The frame step needs both the timer and the text and returns early without
 * either, so a failed lookup logs one error at start and leaves the text untouched.
 */
#include "package/daily_missions/TimerDisplay.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::DailyMissions {

std::string TimerDisplay::ChangeDisplayNumber(int number) {
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

void TimerDisplay::OnStart() {
    _timer = bw::Ref<TimerDailyMissionsMono>(GetScene()->FindObjectOf<TimerDailyMissionsMono>());
    if (!_timer)
        bw::Log::Error("TimerDisplay on '" + Owner().Name() +
                       "' found no TimerDailyMissionsMono in the scene");
}

void TimerDisplay::OnFrame() {
    TimerDailyMissionsMono* timer = _timer.Get();
    bw::Text* text = _timerDisplay.Get();
    if (!timer || !text) return;
    const TimeSpan left = timer->TimeLeft();
    text->text = ChangeDisplayNumber(left.Hours()) + ":" + ChangeDisplayNumber(left.Minutes()) + ":" +
                 ChangeDisplayNumber(left.Seconds());
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
