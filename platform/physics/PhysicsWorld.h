#pragma once
// The physics of one scene: the bodies and colliders of its active objects in a Bullet world,
// stepped with the engine's fixed physics step. Each step first brings in what code changed
// (nodes moved, fields set, layers), then simulates, writes the new poses of the dynamic bodies
// back to their nodes and delivers trigger events. Made on first use:
//
//     bw::PhysicsWorld& world = scene.System<bw::PhysicsWorld>();

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace bw {

class Scene;
class WorldImpl;

class PhysicsWorld final : public SceneSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    // One physics step of `dt` seconds (the engine calls it with the fixed step).
    void PhysicsStep(float dt) override;
    // Brings in the nodes moved and the fields set by code since the last step.
    void SyncTransforms();

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Physics::Infinity,
                                      unsigned layerMask = Physics::DefaultRaycastLayers);
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Physics::Infinity,
                                       unsigned layerMask = Physics::DefaultRaycastLayers);

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;
    std::uint64_t StepCount() const;
    // How many times a Bullet shape was built for a collider or a body's colliders, the first
    // time included (a scale or a shape field that changed builds it again).
    std::uint64_t ShapeBuilds() const;

  private:
    friend class Body;
    friend class Collider;

    std::unique_ptr<WorldImpl> _impl;
};

}  // namespace bw
