#pragma once
// The auto-show decision of the missions screen. It reads the level from the stored int
// "СurrentLevel" (its first letter is the Cyrillic capital Es), which only the game writes.

#include <string_view>
#include <vector>

#include "package/daily_missions/Mission.h"
#include "package/daily_missions/MissionScreenDisplay.h"
#include "package/daily_missions/MissionsForDay.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionScreenDisplayPresenterImpl {
  public:
    // "\u0421urrentLevel": Cyrillic С, then Latin "urrentLevel".
    static constexpr std::string_view CurrentLevelKey = "\xD0\xA1urrentLevel";

    explicit MissionScreenDisplayPresenterImpl(MissionScreenDisplay& view) : _view(view) {}

    bool IsShowScreen();
    // Some task is complete and its reward not taken.
    bool CompletionCheck(const std::vector<Mission>& missionList);
    // The screen has not been shown for the day; the day's first-show flag is left false.
    bool CheckFirstShow(MissionsForDay& missionsForDay);

  private:
    MissionScreenDisplay& _view;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
