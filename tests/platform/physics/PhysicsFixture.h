#pragma once
// A small fixture for physics tests: an engine with one registered scene, stepped frame by
// frame with frames of exactly one physics step, and helpers that build bodies and colliders.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

// Writes every trigger event its object hears as "enter:<other object>" or "exit:<other>".
class TriggerLog : public bw::Behaviour {
    BW_COMPONENT(TriggerLog)
  public:
    std::vector<std::string> events;
    std::function<void(bw::Collider&)> onEnter;
    void OnTriggerEnter(bw::Collider& other) override {
        events.push_back("enter:" + other.Owner().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(bw::Collider& other) override { events.push_back("exit:" + other.Owner().Name()); }
};

// Sets its body's velocity to forward × speed in every physics hook, before the world steps.
class PushEveryStep : public bw::Behaviour {
    BW_COMPONENT(PushEveryStep)
  public:
    float speed = 50.0f;
    void OnPhysicsStep() override { GetComponent<bw::Body>()->SetVelocity(Node().Forward() * speed); }
};

// Moves its node by `step` in every physics hook (no body: code moves it).
class MoveEveryStep : public bw::Behaviour {
    BW_COMPONENT(MoveEveryStep)
  public:
    bw::Vec3 step{0, 0, 1};
    void OnPhysicsStep() override { Node().Translate(step); }
};

inline bw::SceneObject& Box(bw::Scene& scene, const std::string& name, bw::Vec3 position, bw::Vec3 size,
                            bool trigger = false) {
    bw::SceneObject& object = scene.CreateObject(name);
    object.Node().SetPosition(position);
    auto& box = object.AddComponent<bw::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

// A layer of the tests' own for the bodies that move about, numbered as a game numbers the
// layers it adds beside the engine's built-in ones.
inline constexpr int MoverLayer = 6;

// A character-sized body: a capsule 6 tall, radius 1, standing with its middle at `position`.
inline bw::Body& Character(bw::Scene& scene, const std::string& name, bw::Vec3 position) {
    bw::SceneObject& object = scene.CreateObject(name);
    object.Node().SetPosition(position);
    auto& capsule = object.AddComponent<bw::CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(6.0f);
    return object.AddComponent<bw::Body>();
}

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float Step = 0.02f;

    void SetUp() override { bw::Physics::ResetLayerCollisions(); }
    void TearDown() override { bw::Physics::ResetLayerCollisions(); }

    bw::Scene& Load(std::function<void(bw::Scene&)> build) {
        engine.Scenes().Register("Physics", std::move(build));
        engine.Scenes().LoadNow("Physics");
        return *engine.ActiveScene();
    }
    // Frames of one physics step each.
    void Steps(int count) { engine.RunFrames(count, Step); }
    bw::PhysicsWorld& World() { return engine.ActiveScene()->System<bw::PhysicsWorld>(); }

    bw::Engine engine;
};

}  // namespace physics_test
