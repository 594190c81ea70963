/*
 * Gives animation tests an engine, one empty scene and a helper that builds the chest on a given
 * controller asset. Clips act on the chest in two ways: events reach Receiver through Operations,
 * which records name and time, and tracks write the values Tint exposes through Fields or change
 * the child objects. Tests advance time with Frames or Seconds, then read the records, the fields
 * and the children. SetUp registers the component types before a chest is made, since clips refer
 * to components by name.
 */
#pragma once
// A live scene with a chest-like object tree for the animation tests:
//
//   Chest   AnimationController, Receiver (takes the chest's clip events), Tint
//     Lid
//     Flash (switched off)
//     Body  SkinnedMesh with one blend shape

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SkinnedMesh.h"

namespace bwtest {

// Records the named operations the clips call, with the game time of each call.
class Receiver : public bw::Behaviour {
    BW_COMPONENT(Receiver)
  public:
    struct Call {
        std::string name;
        double time;
    };
    std::vector<Call> calls;
    std::function<void(const std::string&)> onCall;

    // Each operation captures the pointer `name`, which stays valid after the loop because it
    // points to a string literal.
    void Operations(bw::OperationVisitor& v) override {
        for (const char* name :
             {"PlayKey", "PlayChestFall", "PlayChestOpen", "PlayFlash", "PlayShowSmallChest"}) {
            v(name, [this, name] {
                calls.push_back({name, bw::Time::Now()});
                // Called last, with the record already stored, because the hook may change the
                // state or destroy this object.
                if (onCall) onCall(name);
            });
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls)
            names.push_back(c.name);
        return names;
    }
};

// Not a component but a plain struct with its own Fields, so a visitor can go into the elements of
// a list such as Tint's `glows`.
struct Glow {
    float strength = 0.0f;
    bw::Color color = bw::Color::White();
    void Fields(bw::FieldVisitor& v) {
        v("strength", strength);
        v("color", color);
    }
};

// A component with one editor-set field of every kind a clip can animate.
class Tint : public bw::Component {
    BW_COMPONENT(Tint)
  public:
    bw::Color color = bw::Color::White();
    float alpha = 1.0f;
    int level = 0;
    bool lit = false;
    bw::Vec2 offset{0, 0};
    std::string label = "tint";
    std::vector<Glow> glows = std::vector<Glow>(2);
    void Fields(bw::FieldVisitor& v) override {
        v("color", color);
        v("alpha", alpha);
        v("level", level);
        v("lit", lit);
        v("offset", offset);
        v("label", label);
        v("glows", glows);
    }
};

class AnimationFixture : public ::testing::Test {
  protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        bw::ComponentRegistry& registry = bw::ComponentRegistry::Global();
        bw::RegisterRenderTypes(registry);
        bw::RegisterAnimationTypes(registry);
        registry.Add<Tint>("Tint");
        registry.Add<Receiver>("Receiver");
        // The load function does nothing, so the scene starts empty and holds just what a test
        // adds.
        engine.Scenes().Register("Test", [](bw::Scene&) {});
        engine.Scenes().LoadNow("Test");
        scene = engine.ActiveScene();
    }

    // The chest tree with its controller on `asset`, built in one go like scene data.
    bw::AnimationController& MakeChest(std::shared_ptr<bw::AnimatorAsset> asset,
                                       const std::string& name = "Chest") {
        bw::SceneBuild build(*scene);
        auto& chest = scene->CreateObject(name);
        chest.CreateChild("Lid");
        // Off from the start, so a clip that switches it on leaves a change a test can see.
        chest.CreateChild("Flash").SetActive(false);
        auto& body = chest.CreateChild("Body");
        auto mesh = std::make_shared<bw::Mesh>("Blob");
        mesh->SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector<bw::Vec3>(3, bw::Vec3{0, 0, -1}), {},
                      {0, 1, 2});
        // One offset per vertex: the shape moves the second vertex by 2 along x and leaves the
        // other two in place.
        mesh->AddBlendShape({"Fat", {{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}, {}});
        body.AddComponent<bw::SkinnedMesh>().mesh = mesh;
        chest.AddComponent<Receiver>();
        chest.AddComponent<Tint>();
        auto& controller = chest.AddComponent<bw::AnimationController>();
        controller.controller = std::move(asset);
        return controller;
    }

    // The path is relative to the controller's object, as in the clips' tracks, and must name an
    // existing child.
    bw::SceneObject& Child(bw::AnimationController& c, const std::string& path) {
        return c.Node().Find(path)->Owner();
    }
    Receiver& ReceiverOf(bw::AnimationController& c) { return *c.Owner().GetComponent<Receiver>(); }
    Tint& TintOf(bw::AnimationController& c) { return *c.Owner().GetComponent<Tint>(); }

    void Frames(int count) { engine.RunFrames(count, Dt); }
    void Seconds(double seconds) { engine.RunFor(seconds, Dt); }

    bw::Engine engine;
    bw::Scene* scene = nullptr;
};

}  // namespace bwtest
