// Callbacks guarded by an owner's life: they run while it lives and never after, for plain
// owners and for behaviours in a scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace {

// A plain owner that hands a guarded listener to an event that outlives it.
struct Listener {
    explicit Listener(bw::Event<int>& event, std::string listenerName) : name(std::move(listenerName)) {
        event.Subscribe(
            lifetime.Guard([this](int value) { heard->push_back(this->name + std::to_string(value)); }));
    }
    std::string name;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    bw::Lifetime lifetime;
};

TEST(LifetimeTest, AGuardedCallbackRunsWhileItsOwnerLivesAndNeverAfter) {
    bw::Event<int> event;
    auto owner = std::make_unique<Listener>(event, "a");
    const auto heard = owner->heard;
    event.Invoke(1);
    owner.reset();
    event.Invoke(2);  // would write through a dangling `this` without the guard
    EXPECT_EQ(*heard, (std::vector<std::string>{"a1"}));
}

TEST(LifetimeTest, EndingALifeEarlySilencesItsCallbacks) {
    bw::Lifetime lifetime;
    int calls = 0;
    auto callback = lifetime.Guard([&calls] { ++calls; });
    callback();
    lifetime.End();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lifetime.Alive());
}

TEST(LifetimeTest, ACopyHasALifeOfItsOwn) {
    // Callbacks capture the owner they were made by: a copy's life must not keep the
    // original's callbacks going, nor end with it.
    bw::Lifetime original;
    int originalCalls = 0;
    auto fromOriginal = original.Guard([&originalCalls] { ++originalCalls; });
    auto copy = std::make_unique<bw::Lifetime>(original);
    int copyCalls = 0;
    auto fromCopy = copy->Guard([&copyCalls] { ++copyCalls; });
    bw::Lifetime assigned;
    assigned = original;

    original.End();
    fromOriginal();
    fromCopy();
    EXPECT_EQ(originalCalls, 0);
    EXPECT_EQ(copyCalls, 1);
    EXPECT_TRUE(assigned.Alive()) << "assignment keeps the target's own life";

    copy.reset();
    fromCopy();
    EXPECT_EQ(copyCalls, 1);
}

class Counter : public bw::Behaviour {
    BW_COMPONENT(Counter)
  public:
    void Add(int amount) { heard->push_back(amount); }
    std::vector<int>* heard = nullptr;
};

TEST(LifetimeTest, ABehavioursGuardedMethodStopsWhenItIsDestroyed) {
    bw::Event<int> scoreChanged;
    bw::Engine engine;
    std::vector<int> heard;
    Counter* counter = nullptr;
    engine.Scenes().Register("S", [&](bw::Scene& scene) {
        counter = &scene.CreateObject("counter").AddComponent<Counter>();
        counter->heard = &heard;
        scoreChanged.Subscribe(counter->Life().Guard(*counter, &Counter::Add));
    });
    engine.Scenes().LoadNow("S");
    const bw::Ref<Counter> handle(counter);
    scoreChanged.Invoke(3);

    engine.ActiveScene()->Destroy(counter->Owner());
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(handle) << "handles watch the same life";
    scoreChanged.Invoke(4);  // the behaviour is freed: the guard must not call it
    engine.Scenes().Unload();
    scoreChanged.Invoke(5);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

}  // namespace
