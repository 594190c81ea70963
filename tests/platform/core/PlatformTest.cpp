// Platform contexts: two games in one process keep their own settings, data folder, time,
// screen, input, layer names and collision table, assets and app identifier; a scope puts the
// context before it back; services and contexts may end in any order without leaving anything
// pointing at what is gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Platform.h"
#include "platform/core/Scene.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/AppIdentifier.h"
#include "platform/system/Clock.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace {

// Counts its frames into the settings store its game reads, as a game's behaviour would, and
// looks up the layer its game named.
class FrameCounter : public bw::Behaviour {
    BW_COMPONENT(FrameCounter)
  public:
    // Looks up the store, the time and the layers on every frame instead of keeping them, so each
    // value comes from the context that is current while the hook runs.
    void OnFrame() override {
        bw::SettingsStore& store = bw::SettingsStore::Active();
        store.SetInt("Frames", store.GetInt("Frames") + 1);
        lastDelta = bw::Time::DeltaTime();
        movers = bw::Layers::NameToLayer("Movers");
    }
    float lastDelta = 0;
    // Starts at the value NameToLayer gives for an unknown name, so a lookup that never ran cannot
    // pass for a found layer.
    int movers = -1;
};

// One game: a context with its own store and its own layer of movers, and an engine made in it
// running one scene.
struct Game {
    // The scope makes this game's platform current only during construction, so the layer name
    // goes into its table and the engine is made in it. Once the constructor returns, the context
    // from before is current again, and the tests run the frames from there.
    explicit Game(int moversLayer) {
        bw::Platform::Scope scope(platform);
        // Passes a plain pointer; the store member keeps ownership.
        platform.Provide<bw::SettingsStore>(store.get());
        bw::Layers::SetName(moversLayer, "Movers");
        engine = std::make_unique<bw::Engine>();
        engine->Scenes().Register(
            "S", [this](bw::Scene& s) { counter = &s.CreateObject("C").AddComponent<FrameCounter>(); });
        engine->Scenes().LoadNow("S");
    }
    // Members are destroyed in reverse order: the engine goes first, while its store and platform
    // still exist, and the platform goes last.
    bw::Platform platform;
    std::unique_ptr<bw::SettingsStore> store = bw::SettingsStore::InMemory();
    std::unique_ptr<bw::Engine> engine;
    // Filled in by the scene builder, which LoadNow runs before the constructor ends; the scene
    // owns the behaviour.
    FrameCounter* counter = nullptr;
};

TEST(PlatformTest, TwoGamesInOneProcessKeepTheirOwnState) {
    // Gives the test a context of its own around both games, so a write that leaks out of a game
    // would show up here.
    bw::ScopedPlatform around;
    Game first(6);
    Game second(9);
    // Frames are run from outside both contexts: each engine runs in its own.
    first.engine->RunFrames(3, 0.1f);
    second.engine->RunFrames(5, 0.25f);
    // Going back to the first game after the second has run shows that its count carries on, 3 + 1
    // = 4, unaffected by the other's five frames.
    first.engine->RunFrames(1, 0.1f);

    EXPECT_EQ(first.store->GetInt("Frames"), 4);
    EXPECT_EQ(second.store->GetInt("Frames"), 5);
    EXPECT_FALSE(bw::SettingsStore::Active().HasKey("Frames"))
        << "the context around them saw a game's write";
    EXPECT_FLOAT_EQ(first.counter->lastDelta, 0.1f);
    EXPECT_FLOAT_EQ(second.counter->lastDelta, 0.25f);
    EXPECT_EQ(first.counter->movers, 6);
    EXPECT_EQ(second.counter->movers, 9);
    EXPECT_EQ(bw::Layers::NameToLayer("Movers"), -1) << "the context around them saw a game's layer";
    {
        // Time and Engine::Current answer for the current context, so the game's platform is
        // entered first: four frames of 0.1 s give 0.4 s.
        bw::Platform::Scope in(first.platform);
        EXPECT_EQ(bw::Time::FrameCount(), 4u);
        EXPECT_NEAR(bw::Time::Now(), 0.4, 1e-6);
        EXPECT_EQ(bw::Engine::Current(), first.engine.get());
    }
    {
        // The same questions in the other context give five frames of 0.25 s, 1.25 s in all.
        bw::Platform::Scope in(second.platform);
        EXPECT_EQ(bw::Time::FrameCount(), 5u);
        EXPECT_NEAR(bw::Time::Now(), 1.25, 1e-6);
        EXPECT_EQ(bw::Engine::Current(), second.engine.get());
    }
}

TEST(PlatformTest, TablesBelongToOneContext) {
    // Every setting is changed from its default here, so the inner context can be checked for
    // defaults and the outer one for its own values afterwards.
    bw::ScopedPlatform outer;
    bw::Screen::SetSize(800, 600);
    bw::LayerCollisionMatrix::SetCollides(3, 4, false);
    bw::InputQueue::Main().PointerDown({10, 10});
    bw::SettingsStore::Active().SetString("Name", "outer");
    bw::Time::SetTimeScale(0.5f);
    bw::DataFolder::Use("/outer/data");
    bw::Layers::SetName(6, "Outer");
    bw::AssetLibrary::Current().Add(std::make_shared<bw::Asset>("Outer"));
    bw::AppIdentifier::Set("com.example.outer");
    {
        bw::ScopedPlatform inner;
        EXPECT_TRUE(bw::DataFolder::Current().empty());
        EXPECT_EQ(bw::Layers::NameToLayer("Outer"), -1);
        EXPECT_EQ(bw::Layers::LayerToName(6), "");
        EXPECT_EQ(bw::Layers::NameToLayer("UI"), bw::Layers::UI) << "every context has the built-in layers";
        EXPECT_EQ(bw::AssetLibrary::Current().Size(), 0u);
        EXPECT_EQ(bw::AppIdentifier::Get(), "");
        EXPECT_EQ(bw::Screen::Width(), 1080);
        EXPECT_TRUE(bw::LayerCollisionMatrix::Collides(3, 4));
        EXPECT_TRUE(bw::InputQueue::Main().Empty());
        EXPECT_FALSE(bw::SettingsStore::Active().HasKey("Name"));
        EXPECT_FLOAT_EQ(bw::Time::TimeScale(), 1.0f);
        // Writes different values under the same names and layer numbers, so a table shared by the
        // two contexts would show them after the inner one ends.
        bw::Screen::SetSize(320, 480);
        bw::SettingsStore::Active().SetString("Name", "inner");
        bw::Layers::SetName(6, "Inner");
        // Clears a built-in name in this context only; the outer context must still find Water
        // below.
        bw::Layers::SetName(bw::Layers::Water, "");
        bw::AssetLibrary::Current().Add(std::make_shared<bw::Asset>("Inner"));
        bw::AppIdentifier::Set("com.example.inner");
    }
    EXPECT_EQ(bw::Screen::Width(), 800);
    EXPECT_FALSE(bw::LayerCollisionMatrix::Collides(3, 4));
    EXPECT_EQ(bw::InputQueue::Main().Size(), 1u);
    EXPECT_EQ(bw::SettingsStore::Active().GetString("Name"), "outer");
    EXPECT_FLOAT_EQ(bw::Time::TimeScale(), 0.5f);
    EXPECT_EQ(bw::DataFolder::Current(), "/outer/data");
    EXPECT_EQ(bw::Layers::LayerToName(6), "Outer");
    EXPECT_EQ(bw::Layers::NameToLayer("Water"), bw::Layers::Water);
    EXPECT_EQ(bw::AssetLibrary::Current().Size(), 1u);
    EXPECT_NE(bw::AssetLibrary::Current().Find<bw::Asset>("Outer"), nullptr);
    EXPECT_EQ(bw::AppIdentifier::Get(), "com.example.outer");
}

TEST(PlatformTest, AScopeRestoresTheContextBeforeIt) {
    bw::Platform& before = bw::Platform::Current();
    // The contexts hold plain pointers to these clocks, so the clocks are declared outside the
    // blocks and outlive them.
    bw::FixedClock outerClock(bw::DateTime::FromParts(2025, 1, 1));
    bw::FixedClock innerClock(bw::DateTime::FromParts(2030, 6, 1));
    {
        bw::ScopedPlatform outer;
        outer.Provide<bw::Clock>(&outerClock);
        EXPECT_EQ(&bw::Platform::Current(), &outer);
        {
            bw::ScopedPlatform inner;
            inner.Provide<bw::Clock>(&innerClock);
            EXPECT_EQ(bw::Clock::Active().Now().Year(), 2030);
        }
        EXPECT_EQ(&bw::Platform::Current(), &outer);
        // The year goes back from 2030 to 2025, so the service lookup follows the restored
        // context.
        EXPECT_EQ(bw::Clock::Active().Now().Year(), 2025);
    }
    EXPECT_EQ(&bw::Platform::Current(), &before);
    // Compares addresses, not dates: the clock in use must no longer be the one the ended context
    // was given.
    EXPECT_NE(&bw::Clock::Active(), &outerClock);
}

TEST(PlatformTest, AServiceThatEndsLeavesEveryContextHoldingIt) {
    bw::ScopedPlatform first;
    // Never made current, so the test also covers a context that merely holds the service.
    bw::Platform second;
    auto store = bw::SettingsStore::InMemory();
    store->SetInt("Kept", 1);
    first.Provide<bw::SettingsStore>(store.get());
    second.Provide<bw::SettingsStore>(store.get());
    // Ending the store clears it from both contexts, so each lookup below gives null instead of a
    // pointer to a freed object.
    store.reset();
    EXPECT_EQ(first.Service<bw::SettingsStore>(), nullptr);
    EXPECT_EQ(second.Service<bw::SettingsStore>(), nullptr);
    // The context's own in-memory store stands in.
    EXPECT_FALSE(bw::SettingsStore::Active().HasKey("Kept"));
    bw::SettingsStore::Active().SetInt("After", 2);
    EXPECT_EQ(bw::SettingsStore::Active().GetInt("After"), 2);
}

TEST(PlatformTest, AnEngineOutlivingItsContextEndsCleanly) {
    bw::ScopedPlatform around;
    bw::Platform& before = bw::Platform::Current();
    // Held by pointers so that the context can end before the engine, the reverse of the order in
    // Game. The engine is made second and so belongs to this context.
    auto platform = std::make_unique<bw::ScopedPlatform>();
    auto engine = std::make_unique<bw::Engine>();
    FrameCounter* counter = nullptr;
    engine->Scenes().Register(
        "S", [&](bw::Scene& s) { counter = &s.CreateObject("C").AddComponent<FrameCounter>(); });
    engine->Scenes().LoadNow("S");
    engine->RunFrames(2);
    platform.reset();
    EXPECT_EQ(&bw::Platform::Current(), &before);
    // The engine has let go of its context and reports null instead of the old address.
    EXPECT_EQ(engine->Context(), nullptr);
    // It runs on in whatever context is current, and goes without touching the one that went.
    engine->RunFrames(1);
    EXPECT_NE(counter, nullptr);
    // Ends the engine here, while the surrounding context is still current.
    engine.reset();
}

TEST(PlatformTest, AContextDestroyedInsideItsScopeLeavesTheOneBeforeCurrent) {
    bw::ScopedPlatform outer;
    {
        // Held by a pointer so that it can be destroyed while the scope that entered it is still
        // open.
        auto inner = std::make_unique<bw::Platform>();
        bw::Platform::Scope scope(*inner);
        EXPECT_EQ(&bw::Platform::Current(), inner.get());
        inner.reset();
        EXPECT_EQ(&bw::Platform::Current(), &bw::Platform::Default());
    }
    // The end of the scope puts outer back even though the context it had entered is already gone.
    EXPECT_EQ(&bw::Platform::Current(), &outer);
}

}  // namespace
