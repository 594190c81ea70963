#pragma once
// Every component type of the game by name, for scene data: the engine's, the race's and the
// screens package's.

namespace bw {
class ComponentRegistry;
}

namespace app {

void RegisterAllTypes(bw::ComponentRegistry& registry);

}  // namespace app
