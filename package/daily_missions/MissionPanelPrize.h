#pragma once
// The panel of the day's main prize: it counts the day's claimed task rewards, becomes
// claimable when the last is claimed, and offers the diamonds product -301 when no prize of
// its group is left.

#include <string_view>

#include "package/daily_missions/MissionPanel.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionPanelPrize : public MissionPanel {
    BW_COMPONENT(MissionPanelPrize)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.MissionPanelPrize";
    static constexpr int ProductIdPrize = -301;

    MissionPanelPrize() = default;
    MissionPanelPrize(const MissionPanelPrize& other) : MissionPanel(other) {}

    int GetIdPrize() override { return ProductIdPrize; }
    void AddedListeners(DailyMissionScreenPresenter& missionScreenPresenter) override;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
