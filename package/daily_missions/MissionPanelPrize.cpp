/*
 * Connects the prize panel's claim button: a press first marks the reward as received, then tells
 * the screen's presenter, and does nothing once the panel is gone.
 */
#include "package/daily_missions/MissionPanelPrize.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void MissionPanelPrize::AddedListeners(DailyMissionScreenPresenter&) {
    bw::Ref<MissionPanelPrize> self(this);
    MissionPanelProgress->TakePrizeButton()->onClick.AddListener([self] {
        if (MissionPanelPrize* panel = self.Get()) {
            panel->SetPrizeReceived();
            panel->Presenter()->MainRewardButtonPressed();
        }
    });
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
