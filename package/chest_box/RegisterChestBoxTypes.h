#pragma once
// Registers the chest box's behaviours (settings, progress panel holder, screen and sound
// holders, animation events) under their qualified names for scene data.

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void RegisterChestBoxTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
