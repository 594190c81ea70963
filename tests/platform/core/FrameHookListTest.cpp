// The frame, late-frame and physics hooks reach only the behaviours that override them, in
// the order the behaviours were created, while behaviours are destroyed, created, disabled
// and enabled again between frames (the scene keeps a list per hook and compacts it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

struct HookLog {
    std::vector<int> physics, frame, late;
    void Clear() { *this = HookLog{}; }
};
HookLog g_hooks;

// Overrides the frame and late-frame hooks.
class FrameAndLate : public bw::Behaviour {
    BW_COMPONENT(FrameAndLate)
  public:
    int id = 0;
    void OnFrame() override { g_hooks.frame.push_back(id); }
    void OnLateFrame() override { g_hooks.late.push_back(id); }
};

// Overrides the late-frame hook only.
class LateOnly : public bw::Behaviour {
    BW_COMPONENT(LateOnly)
  public:
    int id = 0;
    void OnLateFrame() override { g_hooks.late.push_back(id); }
};

// Overrides the physics and frame hooks.
class PhysicsAndFrame : public bw::Behaviour {
    BW_COMPONENT(PhysicsAndFrame)
  public:
    int id = 0;
    void OnPhysicsStep() override { g_hooks.physics.push_back(id); }
    void OnFrame() override { g_hooks.frame.push_back(id); }
};

struct Made {
    int id;
    int kind;  // 0 FrameAndLate, 1 LateOnly, 2 PhysicsAndFrame
    bw::Behaviour* behaviour;
    bool alive = true;
};

class FrameHookListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_hooks.Clear();
        engine.Scenes().Register("S", [](bw::Scene&) {});
        engine.Scenes().LoadNow("S");
    }

    void Make(int kind) {
        bw::SceneObject& object = engine.ActiveScene()->CreateObject("o" + std::to_string(next));
        bw::Behaviour* b = nullptr;
        if (kind == 0) b = &Tagged(object.AddComponent<FrameAndLate>());
        if (kind == 1) b = &Tagged(object.AddComponent<LateOnly>());
        if (kind == 2) b = &Tagged(object.AddComponent<PhysicsAndFrame>());
        made.push_back({next++, kind, b});
    }
    template <class T>
    T& Tagged(T& behaviour) {
        behaviour.id = next;
        return behaviour;
    }

    // The ids each hook should reach, in creation order.
    HookLog Expected(int physicsSteps) const {
        HookLog e;
        for (const Made& m : made) {
            if (!m.alive || !m.behaviour->Enabled()) continue;
            if (m.kind == 2)
                for (int s = 0; s < physicsSteps; ++s)
                    e.physics.push_back(m.id);
            if (m.kind != 1) e.frame.push_back(m.id);
            if (m.kind != 2) e.late.push_back(m.id);
        }
        return e;
    }

    // One frame of exactly one physics step; the first frame of new behaviours runs their
    // starts, and every hook then reaches them in the same frame.
    void CheckFrame() {
        g_hooks.Clear();
        engine.Frame(bw::Time::FixedDelta());
        const HookLog e = Expected(1);
        EXPECT_EQ(g_hooks.physics, e.physics);
        EXPECT_EQ(g_hooks.frame, e.frame);
        EXPECT_EQ(g_hooks.late, e.late);
    }

    bw::Engine engine;
    std::vector<Made> made;
    int next = 0;
};

TEST_F(FrameHookListTest, HooksKeepCreationOrderThroughDestroysCreationsAndReenables) {
    for (int i = 0; i < 60; ++i)
        Make(i % 3);
    CheckFrame();
    CheckFrame();

    // Destroy most of them (enough holes for the lists to be compacted), some at once and
    // some at the end of a frame, and make new ones in between.
    for (std::size_t i = 0; i < made.size(); i += 2) {
        if (i % 4 == 0) {
            bw::DestroyImmediate(made[i].behaviour->Owner());
        } else {
            bw::Destroy(made[i].behaviour->Owner());
        }
        made[i].alive = false;
    }
    engine.Frame(bw::Time::FixedDelta());  // the end-of-frame destroys happen here
    for (int i = 0; i < 10; ++i)
        Make(2 - i % 3);
    CheckFrame();
    CheckFrame();

    // Disabled ones drop out and come back in their old places, not at the end.
    for (std::size_t i = 1; i < made.size(); i += 6)
        made[i].behaviour->SetEnabled(false);
    CheckFrame();
    for (std::size_t i = 1; i < made.size(); i += 6)
        made[i].behaviour->SetEnabled(true);
    Make(0);
    CheckFrame();

    // Destroying after the lists were compacted takes out exactly those behaviours.
    for (std::size_t i = 3; i < made.size(); i += 4) {
        if (!made[i].alive) continue;
        bw::DestroyImmediate(made[i].behaviour->Owner());
        made[i].alive = false;
    }
    CheckFrame();
}

}  // namespace
