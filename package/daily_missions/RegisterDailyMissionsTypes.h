#pragma once
// Registers the daily missions' behaviours under their qualified type names for scene data.

namespace bw {
class ComponentRegistry;
}  // namespace bw

namespace Packages::Scripts::Runtime::DailyMissions {

void RegisterDailyMissionsTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::DailyMissions
