/*
 * Connects the screen's panels with the current day's missions. A claim first changes the day's
 * data, then has the panels update from it, and saves last, so the panels and the saved data both
 * include the claim.
 */
#include "package/daily_missions/DailyMissionScreenPresenterImpl.h"

#include "package/daily_missions/DailyMissionsConfigurationError.h"
#include "package/daily_missions/MissionsForDay.h"

namespace Packages::Scripts::Runtime::DailyMissions {

IMissionL10N& DailyMissionScreenPresenterImpl::L10N() {
    if (!_l10N) throw DailyMissionsConfigurationError(MissingL10nMessage);
    return *_l10N;
}

// Looked up anew at each call, since the cycle may have moved to another day.
IMission& DailyMissionScreenPresenterImpl::CurrentMission() {
    return MissionsContainer().MissionsForDayContainer().CurrentMissionsForDay();
}

void DailyMissionScreenPresenterImpl::RewardButtonPressed() {
    CurrentMission().SetValue(1);
    UpdatePanelBeforeGetPrize();
    MissionsContainer().SaveMissionData();
}

void DailyMissionScreenPresenterImpl::MainRewardButtonPressed() {
    CurrentMission().IsTakenPrize();
    UpdatePanelBeforeGetPrize();
    MissionsContainer().SaveMissionData();
}

void DailyMissionScreenPresenterImpl::StartMissionPanel() {
    const std::vector<IMissionPanel*> panels = _view.MissionPanels();
    // The first panel gets -1, which marks the main prize, the second gets task 0 and the fourth
    // task 2. The cast precedes the subtraction because an unsigned 0 minus 1 would wrap.
    for (std::size_t k = 0; k < panels.size(); ++k)
        panels[k]->StartMissionPanel(*this, static_cast<int>(k) - 1);
    MissionsForDay& day = MissionsContainer().MissionsForDayContainer().CurrentMissionsForDay();
    // Set after the loop, so a panel that reads these flags while starting still finds their
    // earlier values.
    day.SetFirstShowing(true);
    day.SetFirstCheckShow(false);
}

void DailyMissionScreenPresenterImpl::UpdateMissionPanel() {
    for (IMissionPanel* panel : _view.MissionPanels())
        panel->Refresh();
}

// The lighter counterpart of UpdateMissionPanel for both claims: it calls UpdatePanel on the
// panels, not Refresh.
void DailyMissionScreenPresenterImpl::UpdatePanelBeforeGetPrize() {
    for (IMissionPanel* panel : _view.MissionPanels())
        panel->UpdatePanel();
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
