/*
 * Forwards static calls to the physics world of a scene. The forms without a scene look up the
 * active one and pass it on. Queries and getters use FindSystem and give an empty or default
 * answer when there is no world; SetGravity alone creates one, as the value needs a place to be
 * kept. The layer functions go to the program-wide table and need no scene.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsWorld.h"

namespace bw {
namespace {

// Null without a current engine or an active scene, so callers check before use.
Scene* ActiveScene() {
    Engine* engine = Engine::Current();
    return engine ? engine->ActiveScene() : nullptr;
}

constexpr Vec3 DefaultGravity{0.0f, -9.81f, 0.0f};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           unsigned layerMask) {
    Scene* scene = ActiveScene();
    if (!scene) return std::nullopt;
    return Raycast(*scene, origin, direction, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance,
                                           unsigned layerMask) {
    // Enabling a collider creates the world, so a scene without one has nothing to hit.
    PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            unsigned layerMask) {
    Scene* scene = ActiveScene();
    if (!scene) return {};
    return RaycastAll(*scene, origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance,
                                            unsigned layerMask) {
    PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
    if (!world) return {};
    return world->RaycastAll(origin, direction, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The table stores which pairs collide, hence the negation: ignore = true clears the pair's
    // bits.
    LayerCollisionMatrix::SetCollides(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !LayerCollisionMatrix::Collides(a, b);
}

void Physics::ResetLayerCollisions() {
    LayerCollisionMatrix::Reset();
}

Vec3 Physics::Gravity() {
    Scene* scene = ActiveScene();
    PhysicsWorld* world = scene ? scene->FindSystem<PhysicsWorld>() : nullptr;
    // Answers with the default rather than making a world just to read from it.
    return world ? world->Gravity() : DefaultGravity;
}

void Physics::SetGravity(Vec3 gravity) {
    if (Scene* scene = ActiveScene()) scene->System<PhysicsWorld>().SetGravity(gravity);
}

void Physics::SyncTransforms() {
    if (Scene* scene = ActiveScene()) SyncTransforms(*scene);
}

void Physics::SyncTransforms(Scene& scene) {
    if (PhysicsWorld* world = scene.FindSystem<PhysicsWorld>()) world->SyncTransforms();
}

}  // namespace bw
