/*
 * Adds the daily bonus behaviours to a component registry, one call per class, each under the name
 * the class itself declares.
 */
#include "package/daily_bonus/RegisterDailyBonusTypes.h"

#include <string>

#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/DevPanel.h"
#include "package/daily_bonus/ExampleTrueCodding.h"
#include "package/daily_bonus/RewardTextView.h"
#include "package/daily_bonus/RotateChestLight.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::DailyBonus {

namespace {

// Takes the key from T::TypeName, so name and class cannot be paired wrongly in the list below; T
// must declare that constant. DevPanel, for example, is added as
// "Packages.Scripts.Runtime.DailyBonus.DevPanel".
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

// A further behaviour needs its header included above and its own line here.
void RegisterDailyBonusTypes(bw::ComponentRegistry& registry) {
    Add<DailyBonusScreen>(registry);
    Add<DailyBonusController>(registry);
    Add<CompletedDaysSkin>(registry);
    Add<RewardTextView>(registry);
    Add<DaysInfoView>(registry);
    Add<RotateChestLight>(registry);
    Add<DevPanel>(registry);
    Add<ExampleTrueCodding>(registry);
    Add<CustomChestBoxScreen>(registry);
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
