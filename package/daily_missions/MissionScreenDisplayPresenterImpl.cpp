/*
 * Decides from the stored level and the current day whether the missions screen should open, then
 * has the container save the cycle. A level that was never stored counts as 0.
 */
#include "package/daily_missions/MissionScreenDisplayPresenterImpl.h"

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::DailyMissions {

bool MissionScreenDisplayPresenterImpl::IsShowScreen() {
    const int level = bw::SettingsStore::Active().GetInt(CurrentLevelKey, 0);
    bool show = false;
    if (level >= _view.LevelNumberDisplayScreen()) {
        MissionsForDay& day = _view.MissionForDay();
        // A waiting reward settles the answer, so `CheckFirstShow` does not run then and the day's
        // first-show flag keeps its value.
        show = CompletionCheck(day.missionsList) || CheckFirstShow(day);
    }
    _view.MissionsContainer().SaveMissionData();
    return show;
}

bool MissionScreenDisplayPresenterImpl::CompletionCheck(const std::vector<Mission>& missionList) {
    for (const Mission& mission : missionList) {
        if (mission.isComplete && !mission.isTaken) return true;
    }
    return false;
}

bool MissionScreenDisplayPresenterImpl::CheckFirstShow(MissionsForDay& missionsForDay) {
    missionsForDay.SetFirstCheckShow(false);
    return !missionsForDay.FirstShowing();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
