#pragma once
// The missions screen finds the cycle and the clock on the object tagged "DailyMissions"
// and the catalogue on the one tagged "ProductsContainer" when it is first shown. The data
// object is built with the screens when the assets carry the designer's table; the game
// reports progress through MissionsContainerMono::MissionsForDayContainerInstance().

#include <vector>

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::DailyMissions {
class DailyMissionScreenMono;
class MissionScreenDisplayMono;
class MissionsContainerMono;
class TimerDailyMissionsMono;
}  // namespace Packages::Scripts::Runtime::DailyMissions

namespace app::screen_handles {

struct DailyMissions {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::DailyMissions::DailyMissionScreenMono> screen;
    bw::Ref<bw::SceneObject> preset;
    bw::Ref<bw::Button> buttonClose;
    // The prize panel first, then the task panels.
    std::vector<bw::Ref<bw::SceneObject>> panels;
    // The data object "DailyMissionsData" (empty without a table).
    bw::Ref<bw::SceneObject> data;
    bw::Ref<Packages::Scripts::Runtime::DailyMissions::MissionsContainerMono> container;
    bw::Ref<Packages::Scripts::Runtime::DailyMissions::TimerDailyMissionsMono> timer;
    // IsShowScreen after a win, NextLevelShowing when the player goes on.
    bw::Ref<Packages::Scripts::Runtime::DailyMissions::MissionScreenDisplayMono> display;
};

}  // namespace app::screen_handles
