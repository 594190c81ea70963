#pragma once
// The missions screen's logic over its view: starting and refreshing the panels and the
// day's bookkeeping after each claim.

#include "package/daily_missions/DailyMissionScreen.h"
#include "package/daily_missions/DailyMissionScreenPresenter.h"
#include "package/daily_missions/IMission.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionScreenPresenterImpl final : public DailyMissionScreenPresenter {
  public:
    static constexpr const char* MissingL10nMessage =
        "Localization file not found. Plz add implementation IMissionL10N class to the scene";

    // `l10N` may be null; then L10N() raises the error of a missing localization.
    DailyMissionScreenPresenterImpl(DailyMissionScreen& view, IMissionL10N* l10N)
        : _view(view), _l10N(l10N) {}

    IMissionsContainer& MissionsContainer() override { return _view.MissionsContainer(); }
    IMissionL10N& L10N() override;
    Store::ProductsContainer& Container() override { return _view.Products(); }
    void RewardButtonPressed() override;
    void MainRewardButtonPressed() override;
    void StartMissionPanel() override;
    void UpdateMissionPanel() override;

    // The current day, as the mission of its main prize.
    IMission& CurrentMission();

  private:
    // Every panel shows its mission's state again (after a claim).
    void UpdatePanelBeforeGetPrize();

    DailyMissionScreen& _view;
    IMissionL10N* _l10N;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
