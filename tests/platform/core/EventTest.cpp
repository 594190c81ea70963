// Multicast events: snapshot semantics, re-entrancy, fire-once replacement; scene events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneEvent.h"

namespace {

// Checks two event types by logging calls into local vectors and counters and comparing them after
// each Invoke. The bw::Event tests cover subscribing, unsubscribing from inside a handler,
// replacing the handlers and copying. The scene event test loads a scene through an engine, wires
// a call to an object by operation name, and adds a plain listener beside it.
TEST(EventTest, HandlersRunInOrderAndChangesDuringACallApplyToTheNextCall) {
    bw::Event<int> event;
    std::vector<std::string> calls;
    bw::Subscription self = 0;
    // The handler captures self by reference because the id is known only once Subscribe has
    // returned; it is read later, during Invoke.
    self = event.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        event.Unsubscribe(self);  // removes itself while running
        event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "late2"}));
}

TEST(EventTest, ReplaceWithNoopDropsEveryEarlierHandlerButStillHasSubscribers) {
    bw::Event<> once;
    int first = 0;
    int later = 0;
    once.Subscribe([&] { ++first; });
    // Unsubscribing an id that the event never handed out returns false and leaves the existing
    // handler in place, as the next Invoke shows.
    EXPECT_FALSE(once.Unsubscribe(12345));
    once.Invoke();
    once.ReplaceWithNoop();
    once.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(once.HasSubscribers()) << "the shared do-nothing handler remains";
    once.Subscribe([&] { ++later; });
    once.Invoke();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(first, 1);
}

TEST(EventTest, CopyingDoesNotCopySubscribers) {
    bw::Event<> original;
    original.Subscribe([] {});
    bw::Event<> copy = original;
    EXPECT_TRUE(original.HasSubscribers());
    EXPECT_FALSE(copy.HasSubscribers());
}

class Target : public bw::Behaviour {
    BW_COMPONENT(Target)
  public:
    int hits = 0;
    void Operations(bw::OperationVisitor& ops) override {
        ops("Hit", [this] { ++hits; });
    }
};

TEST(SceneEventTest, WiredCallsReachTheTargetsOperationAndListenersRunAfterThem) {
    bw::Engine engine;
    Target* target = nullptr;
    engine.Scenes().Register("S",
                             [&](bw::Scene& s) { target = &s.CreateObject("t").AddComponent<Target>(); });
    engine.Scenes().LoadNow("S");

    bw::SceneEvent<> event;
    EXPECT_FALSE(event.HasHandlers());
    event.AddCall(target->Owner(), "Hit");
    std::vector<int> order;
    // The listener records hits as it finds it: 1 proves the wired call had already run, while the
    // opposite order would record 0.
    event.AddListener([&] { order.push_back(target->hits); });
    EXPECT_TRUE(event.HasHandlers());
    event.Invoke();
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(order, (std::vector<int>{1}));

    bw::DestroyImmediate(target->Owner());
    event.Invoke();  // a wired target that is gone is skipped
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
