/*
 * Enters the daily missions' behaviour classes in the component registry through one small
 * template, which takes each name from the class itself so that it is not typed a second time
 * here.
 */
#include "package/daily_missions/RegisterDailyMissionsTypes.h"

#include <string>

#include "package/daily_missions/DailyL10n.h"
#include "package/daily_missions/DailyMissionButton.h"
#include "package/daily_missions/DailyMissionScreenMono.h"
#include "package/daily_missions/DotProgressChanger.h"
#include "package/daily_missions/DotProgressPanel.h"
#include "package/daily_missions/MissionPanel.h"
#include "package/daily_missions/MissionPanelPrize.h"
#include "package/daily_missions/MissionPanelProgress.h"
#include "package/daily_missions/MissionScreenDisplayMono.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/TextProgressPanel.h"
#include "package/daily_missions/TimerDailyMissionsMono.h"
#include "package/daily_missions/TimerDisplay.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

// T needs a static TypeName, such as "Packages.Scripts.Runtime.DailyMissions.TextProgressPanel".
// The string is built explicitly because a string_view does not convert to std::string by itself.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

// A new behaviour needs its header included above and a line here, or this call leaves its name
// out of the registry.
void RegisterDailyMissionsTypes(bw::ComponentRegistry& registry) {
    Add<MissionsContainerMono>(registry);
    Add<TimerDailyMissionsMono>(registry);
    Add<MissionScreenDisplayMono>(registry);
    Add<DailyMissionScreenMono>(registry);
    Add<MissionPanel>(registry);
    Add<MissionPanelPrize>(registry);
    Add<MissionPanelProgress>(registry);
    Add<DotProgressPanel>(registry);
    Add<DotProgressChanger>(registry);
    Add<TextProgressPanel>(registry);
    Add<DailyL10n>(registry);
    Add<DailyMissionButton>(registry);
    Add<TimerDisplay>(registry);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
