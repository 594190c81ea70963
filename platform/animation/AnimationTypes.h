#pragma once
// Registers the animation components under their type names for scene data:
// "AnimationController".

namespace bw {

class ComponentRegistry;

void RegisterAnimationTypes(ComponentRegistry& registry);

}  // namespace bw
