#pragma once
// Every component type the race scene and its courses use, registered by name for scene data:
// the engine's physics, render, animation, audio, UI and curve types and the gameplay's.

namespace bw {
class ComponentRegistry;
}

namespace app {

void RegisterRaceTypes(bw::ComponentRegistry& registry);

}  // namespace app
