#pragma once
// Answers whether the missions screen should open by itself after a level, on the scene
// object tagged "DailyMissions" beside the missions container. Nothing in the package asks:
// the composition root calls IsShowScreen after a win and NextLevelShowing when it goes on.

#include <memory>
#include <string_view>

#include "package/daily_missions/MissionScreenDisplay.h"
#include "package/daily_missions/MissionScreenDisplayPresenterImpl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerMono;

class MissionScreenDisplayMono : public bw::Behaviour, public MissionScreenDisplay {
    BW_COMPONENT(MissionScreenDisplayMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.DailyMissions.MissionScreenDisplayMono";

    MissionScreenDisplayMono() = default;
    MissionScreenDisplayMono(const MissionScreenDisplayMono& other)
        : bw::Behaviour(other), _levelNumberDisplayScreen(other._levelNumberDisplayScreen) {}

    void NextLevelShowing() override;
    bool IsShowScreen() override;
    int LevelNumberDisplayScreen() const override { return _levelNumberDisplayScreen; }
    void SetLevelNumberDisplayScreen(int level) { _levelNumberDisplayScreen = level; }
    MissionsForDay& MissionForDay() override;
    IMissionsContainer& MissionsContainer() override;

    void Fields(bw::FieldVisitor& v) override { v("_levelNumberDisplayScreen", _levelNumberDisplayScreen); }
    void OnCreated() override;

  private:
    int _levelNumberDisplayScreen = 0;
    bw::Ref<MissionsContainerMono> _missionsContainer;
    std::unique_ptr<MissionScreenDisplayPresenterImpl> _presenter;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
