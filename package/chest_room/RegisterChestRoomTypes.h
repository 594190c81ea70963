#pragma once
// Registers the chest room's behaviours under their qualified names for scene data.

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

void RegisterChestRoomTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
