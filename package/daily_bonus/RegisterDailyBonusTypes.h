#pragma once
// Registers the daily bonus behaviours under their full names for scene data
// ("Packages.Scripts.Runtime.DailyBonus.DailyBonusScreen" and so on).

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::DailyBonus {

void RegisterDailyBonusTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::DailyBonus
