#pragma once
// Physics queries and settings for game code. The functions without a scene act on the physics
// world of the engine's active scene; each has a form that names the scene.
//
//     if (auto hit = bw::Physics::Raycast(origin, bw::Vectors::Down)) {
//         if (hit->Object().CompareTag("Road")) ...
//     }

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace bw {

class Scene;

class Physics {
  public:
    static constexpr unsigned AllLayers = 0xFFFFFFFFu;
    static constexpr unsigned IgnoreRaycastLayer = 1u << Layers::IgnoreRaycast;
    // Every layer but "Ignore Raycast".
    static constexpr unsigned DefaultRaycastLayers = AllLayers & ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest collider (triggers included) that the ray meets within `maxDistance` on the
    // layers of `layerMask`; colliders the ray starts inside are not hit. A zero direction or a
    // negative distance hits nothing.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                             unsigned layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(Scene& scene, Vec3 origin, Vec3 direction,
                                             float maxDistance = Infinity,
                                             unsigned layerMask = DefaultRaycastLayers);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                              unsigned layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Scene& scene, Vec3 origin, Vec3 direction,
                                              float maxDistance = Infinity,
                                              unsigned layerMask = DefaultRaycastLayers);

    // Whether objects of layers `a` and `b` pass through each other (a layer may ignore itself).
    // Layers outside 0..31 raise std::out_of_range.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Every layer collides with every layer again (tests start from here).
    static void ResetLayerCollisions();

    // Gravity of the active scene's world; (0, -9.81, 0) until set.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    // Queries see the world as the last physics step left it, plus the colliders added since.
    // This brings in the nodes moved by code since then as well.
    static void SyncTransforms();
    static void SyncTransforms(Scene& scene);
};

}  // namespace bw
