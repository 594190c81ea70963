// Lifecycle order of behaviours: creation and start steps on a scene load, objects created
// mid-frame, inactive objects, disabling and destroying.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace {

// Behaviours append a line to one shared log for each hook they receive, and the tests compare
// that log with the exact order they expect. A test registers a scene builder, loads the scene,
// which runs the creation steps, and then runs frames, which bring the starts and frame hooks. The
// log is global, so the fixture empties it before each test, and some tests empty it again to look
// only at what follows.
std::vector<std::string> g_log;

// Writes every hook it receives to the shared log as "<tag>:<hook>".
class Recorder : public bw::Behaviour {
    BW_COMPONENT(Recorder)
  public:
    // Set after AddComponent returns, yet the creation lines already carry it, because those steps
    // run only once the scene has been built.
    std::string tag;
    // Turned off where frame lines would only clutter the log; the other hooks are still written.
    bool logFrames = true;
    void OnCreated() override { g_log.push_back(tag + ":created"); }
    void OnEnabled() override { g_log.push_back(tag + ":enabled"); }
    void OnStart() override { g_log.push_back(tag + ":start"); }
    void OnFrame() override {
        if (logFrames) g_log.push_back(tag + ":frame");
    }
    void OnDisabled() override { g_log.push_back(tag + ":disabled"); }
    void OnDestroyed() override { g_log.push_back(tag + ":destroyed"); }
};

// Creates a Recorder-carrying object during its first frame hook.
class Spawner : public bw::Behaviour {
    BW_COMPONENT(Spawner)
  public:
    bool spawned = false;
    void OnFrame() override {
        // Spawns once only, so a second frame adds no further object to the log.
        if (spawned) return;
        spawned = true;
        g_log.push_back("spawned");
        bw::SceneBuild build(*GetScene());  // fields are set before the creation steps run
        auto& child = GetScene()->CreateObject("late");
        child.AddComponent<Recorder>().tag = "late";
    }
};

// Sets the active state before adding the behaviour, so with active false the recorder is never on
// an active object until the test switches it on.
Recorder& AddRecorder(bw::Scene& scene, const std::string& name, bool active = true) {
    auto& object = scene.CreateObject(name);
    object.SetActive(active);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.tag = name;
    return recorder;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    bw::Engine engine;
};

TEST_F(LifecycleTest, SceneLoadRunsAllCreationStepsThenAllStartsThenFrames) {
    engine.Scenes().Register("S", [](bw::Scene& s) {
        AddRecorder(s, "a");
        AddRecorder(s, "b");
    });
    engine.Scenes().LoadNow("S");
    // Created and enabled come in pairs for each behaviour, a before b, and no start appears until
    // a frame runs.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:created", "a:enabled", "b:created", "b:enabled"}));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:created", "a:enabled", "b:created", "b:enabled", "a:start",
                                               "b:start", "a:frame", "b:frame"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstFrameHook) {
    engine.Scenes().Register("S", [](bw::Scene& s) { s.CreateObject("spawner").AddComponent<Spawner>(); });
    engine.Scenes().LoadNow("S");
    // Two frames give a single late:frame, so the new object gets no frame hook in the frame that
    // made it; its start comes just before its first one.
    engine.RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawned", "late:created", "late:enabled", "late:start",
                                               "late:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsBehavioursWhenFirstActivated) {
    bw::SceneObject* hidden = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& s) { hidden = &AddRecorder(s, "h", false).Owner(); });
    engine.Scenes().LoadNow("S");
    engine.RunFrames(2);
    EXPECT_TRUE(g_log.empty());
    hidden->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"h:created", "h:enabled"}));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_log.back(), "h:frame");
    // Index 2 follows the two creation lines, so the start came after them and before the frame
    // hook at the end.
    EXPECT_EQ(g_log[2], "h:start");
}

TEST_F(LifecycleTest, ChildOfInactiveParentWaitsForTheParent) {
    bw::SceneObject* parent = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        parent = &s.CreateObject("parent");
        // The parent is switched off before the child exists, so the child is never active during
        // the build although its own flag is not touched.
        parent->SetActive(false);
        auto& child = s.CreateObject("child", parent);
        child.AddComponent<Recorder>().tag = "child";
    });
    engine.Scenes().LoadNow("S");
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(g_log.empty());
    // Switched on and off again with no frame between: the creation steps run at once, but the
    // start, which waits for a frame, never comes.
    parent->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:created", "child:enabled", "child:disabled"}));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_log.size(), 3u) << "a behaviour switched off before its start neither starts nor runs";
}

TEST_F(LifecycleTest, SwitchingOnAParentRunsItsStepsBeforeItsChildren) {
    bw::SceneObject* parent = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        parent = &s.CreateObject("p");
        parent->SetActive(false);
        parent->AddComponent<Recorder>().tag = "p";
        auto& child = s.CreateObject("c", parent);
        child.AddComponent<Recorder>().tag = "c";
        // The chain is p, then c, then g, so the expected log also shows that a grandchild waits
        // for its own parent's steps.
        s.CreateObject("g", &child).AddComponent<Recorder>().tag = "g";
    });
    engine.Scenes().LoadNow("S");
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:created", "p:enabled", "c:created", "c:enabled",
                                               "g:created", "g:enabled"}));
}

TEST_F(LifecycleTest, DestroyRunsAtTheEndOfTheFrameAfterADelayOrAtOnce) {
    bw::Scene* scene = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        scene = &s;
        AddRecorder(s, "frameEnd").logFrames = false;
        AddRecorder(s, "delayed").logFrames = false;
        AddRecorder(s, "now").logFrames = false;
    });
    engine.Scenes().LoadNow("S");
    // Lets the three start before the log is emptied, so that only the destroy steps are left to
    // compare.
    engine.Frame(1.0f / 60);
    g_log.clear();

    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, which
    // a raw pointer does not allow.
    bw::Ref<bw::SceneObject> frameEnd(scene->Find("frameEnd"));
    bw::Ref<bw::SceneObject> delayed(scene->Find("delayed"));
    bw::Ref<bw::SceneObject> now(scene->Find("now"));
    bw::Destroy(*frameEnd);
    bw::Destroy(*delayed, 0.5f);
    bw::DestroyImmediate(*now);
    EXPECT_FALSE(now) << "destroyed at once";
    EXPECT_TRUE(frameEnd) << "still there until the frame ends";
    EXPECT_EQ(g_log, (std::vector<std::string>{"now:disabled", "now:destroyed"}));

    engine.Frame(1.0f / 60);
    EXPECT_FALSE(frameEnd);
    EXPECT_TRUE(delayed);
    // With the 1/60 s frame before it, this makes about 0.467 s, just short of the 0.5 s delay;
    // the 0.1 s that follows brings it to about 0.567 s, past the delay.
    engine.RunFor(0.45);
    EXPECT_TRUE(delayed) << "half a second has not passed yet";
    engine.RunFor(0.1);
    EXPECT_FALSE(delayed);
    EXPECT_EQ(scene->Find("delayed"), nullptr);
}

TEST_F(LifecycleTest, DisablingABehaviourOrItsObjectNotifiesOnceAndReenableStartsNothingNew) {
    Recorder* r = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& s) { r = &AddRecorder(s, "r"); });
    engine.Scenes().LoadNow("S");
    engine.Frame(1.0f / 60);
    g_log.clear();
    r->SetEnabled(false);
    // The behaviour is already off, so switching off its object adds no second disabled line.
    r->Owner().SetActive(false);
    r->SetEnabled(true);  // object still off: nothing happens
    EXPECT_EQ(g_log, (std::vector<std::string>{"r:disabled"}));
    // Only now are both the behaviour and its object on, which gives the one enabled line. No
    // created or start line follows, since those steps run once in a behaviour's life.
    r->Owner().SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r:disabled", "r:enabled", "r:frame"}));
}

TEST_F(LifecycleTest, ReloadDestroysEverythingAndBuildsAgain) {
    int builds = 0;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        ++builds;
        AddRecorder(s, "x").logFrames = false;
    });
    engine.Scenes().LoadNow("S");
    engine.Frame(1.0f / 60);
    g_log.clear();
    engine.Scenes().ReloadActive();
    EXPECT_TRUE(g_log.empty()) << "a reload waits for the end of the frame";
    engine.Frame(1.0f / 60);
    // One build from LoadNow and one from the reload.
    EXPECT_EQ(builds, 2);
    // The old x is taken down completely before the new one is made. No x:start appears because
    // the rebuild comes at the end of the frame; the new x has not started yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x:disabled", "x:destroyed", "x:created", "x:enabled"}));
}

}  // namespace
