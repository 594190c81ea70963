/*
 * Forwards each call to a WorldImpl that is created with the world and owned by it, which keeps
 * its definition out of the public header. Both ray queries go through CastRay, whose flag asks
 * for all hits or just the nearest.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/bullet/WorldImpl.h"

namespace bw {

PhysicsWorld::PhysicsWorld(Scene& scene) : _impl(std::make_unique<WorldImpl>(scene)) {}

// Defined here because destroying the unique_ptr needs the complete WorldImpl, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return _impl->Gravity();
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _impl->SetGravity(gravity);
}

void PhysicsWorld::PhysicsStep(float dt) {
    _impl->Step(dt);
}

void PhysicsWorld::SyncTransforms() {
    _impl->SyncFromScene();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                unsigned layerMask) {
    std::vector<RaycastHit>& hits = _impl->NearestHits();
    _impl->CastRay(origin, direction, maxDistance, layerMask, false, hits);
    if (hits.empty()) return std::nullopt;
    // The list is held by reference and outlives this call, so its first entry stays behind in a
    // moved-from state.
    return std::move(hits.front());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 unsigned layerMask) {
    std::vector<RaycastHit> hits;
    _impl->CastRay(origin, direction, maxDistance, layerMask, true, hits);
    return hits;
}

std::size_t PhysicsWorld::BodyCount() const {
    return _impl->BodyCount();
}

std::size_t PhysicsWorld::ColliderCount() const {
    return _impl->ColliderCount();
}

std::uint64_t PhysicsWorld::StepCount() const {
    return _impl->StepCount();
}

std::uint64_t PhysicsWorld::ShapeBuilds() const {
    return _impl->ShapeBuilds();
}

}  // namespace bw
