#pragma once
// Makes the physics components known to scene data by name: "Body", "BoxCollider",
// "SphereCollider", "CapsuleCollider".

namespace bw {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace bw
