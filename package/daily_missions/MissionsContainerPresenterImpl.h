#pragma once
// Loads the missions cycle from the save file <data folder>/SavedData/MissionsForDayContainer.dat
// when the settings key "UpdateDailyMissionsSerializeFile" confirms it (1), else starts from
// the scene's copy of the cycle and writes it; saves it; reports progress into it and moves
// it on when the calendar day changes.
//
// A confirmed save file that cannot be read does not stop the game: it is kept aside as
// MissionsForDayContainer.dat.corrupt, the error is logged, and the cycle starts from the
// scene's copy as on a first run.

#include <optional>
#include <string>
#include <string_view>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/MissionsContainerPresenter.h"
#include "package/daily_missions/TimerDailyMissions.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerMono;

class MissionsContainerPresenterImpl final : public MissionsContainerPresenter {
  public:
    static constexpr std::string_view UpdatePrefForDailyMission = "UpdateDailyMissionsSerializeFile";
    static constexpr std::string_view FileName = "MissionsForDayContainer";
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    MissionsContainerPresenterImpl(MissionsContainerMono& view, TimerDailyMissions& timer);

    void SaveMissionsData() override;
    MissionsForDayContainer& GetMissionsData() override;
    void SetValue(int id, int value) override;
    void CheckNewDay() override;

  private:
    // The confirmed save, or nothing when it could not be read (then it has been set aside).
    std::optional<MissionsForDayContainer> ReadSave();
    void SetAside(const std::string& path, const std::string& reason);

    MissionsContainerMono& _view;
    ScreenUtils::ClassSerializer _serializer;
    TimerDailyMissions& _timer;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
