#pragma once
// Registers the render components under their type names for scene data: "MeshRenderer",
// "SkinnedMesh", "Camera", "Light", "SpriteRenderer", "ParticleEffect".

namespace bw {

class ComponentRegistry;

void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace bw
