// Bodies and colliders coming and going: copies of templates made and destroyed mid-run,
// attachments between colliders and bodies, scene reloads, and the type names of scene data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using LifetimeTest = PhysicsTest;

// Drops a piece of debris every few frames and clears away old ones, some at once and some at
// the end of the frame, while the world runs.
class DebrisRain : public bw::Behaviour {
    BW_COMPONENT(DebrisRain)
  public:
    const bw::Template* piece = nullptr;
    // Oldest first. A reference tests false once its object is gone, which is how the test counts
    // the living.
    std::vector<bw::Ref<bw::SceneObject>> live;
    int frames = 0;
    int made = 0;
    void OnFrame() override {
        ++frames;
        if (frames % 3 == 0) {
            // Spreads the pieces over 7 columns from x -9 to 9 and 5 rows from z 0 to 4. Piece 8
            // lands at x -6, z 3; a place repeats after 35 pieces.
            const float x = static_cast<float>(made % 7) * 3.0f - 9.0f;
            live.emplace_back(
                bw::Instantiate(*piece, {x, 15, static_cast<float>(made % 5)}, bw::Quat{1, 0, 0, 0}));
            ++made;
        }
        // The size check keeps at least four pieces alive. Both removals can fall in one frame, as
        // in frame 77, so the second checks the size again.
        if (frames % 7 == 0 && live.size() > 4) {
            if (bw::SceneObject* oldest = live.front().Get()) bw::DestroyImmediate(*oldest);
            live.erase(live.begin());
        }
        // The object lives on until the end of the frame although its reference is dropped here,
        // so both must be gone when the frame is over.
        if (frames % 11 == 0 && live.size() > 4) {
            if (bw::SceneObject* next = live.front().Get()) bw::Destroy(*next);
            live.erase(live.begin());
        }
    }
};

TEST_F(LifetimeTest, CopiesOfTemplatesJoinAndLeaveTheWorldMidRun) {
    bw::Template piece("Debris");
    piece.Root().AddComponent<bw::BoxCollider>();
    piece.Root().AddComponent<bw::Body>().SetMass(2.0f);
    DebrisRain* rain = nullptr;
    Load([&](bw::Scene& s) {
        Box(s, "Road", {0, -1, 0}, {120, 2, 120});
        rain = &s.CreateObject("Rain").AddComponent<DebrisRain>();
        rain->piece = &piece;
    });
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        std::size_t alive = 0;
        for (const auto& r : rain->live)
            alive += r ? 1 : 0;
        // Checked after every single frame, so a body left behind by a destroyed piece, or missing
        // for a new one, shows up at once. The road has no body and does not count.
        ASSERT_EQ(World().BodyCount(), alive) << "frame " << i;
    }
    // One piece every 3 frames makes 100 in 300 frames.
    EXPECT_GT(rain->made, 90);
    // The ones that have been down a while rest on the road.
    for (const auto& r : rain->live) {
        // Late pieces are still in the air, so just the sleeping ones are measured: a box one unit
        // high rests with its middle at 0.5.
        if (r && r->GetComponent<bw::Body>()->IsSleeping()) {
            EXPECT_NEAR(r->Node().Position().y, 0.5f, 0.05f);
        }
    }
    EXPECT_EQ(piece.Root().GetComponent<bw::Body>()->InWorld(), false) << "the template itself never joins";
}

TEST_F(LifetimeTest, AColliderBelongsToTheNearestBodyAboveItOrIsStatic) {
    bw::Body* parentBody = nullptr;
    bw::Body* childBody = nullptr;
    bw::Collider* onParent = nullptr;
    bw::Collider* onChild = nullptr;
    bw::Collider* onGrandchild = nullptr;
    bw::Collider* beforeItsBody = nullptr;
    bw::Collider* alone = nullptr;
    Load([&](bw::Scene& s) {
        bw::SceneObject& parent = s.CreateObject("Parent");
        onParent = &parent.AddComponent<bw::SphereCollider>();
        parentBody = &parent.AddComponent<bw::Body>();
        bw::SceneObject& child = s.CreateObject("Child", &parent);
        onChild = &child.AddComponent<bw::BoxCollider>();
        bw::SceneObject& grandchild = s.CreateObject("Grandchild", &child);
        onGrandchild = &grandchild.AddComponent<bw::BoxCollider>();
        bw::SceneObject& other = s.CreateObject("Other");
        other.Node().SetPosition({50, 0, 0});
        bw::SceneObject& inner = s.CreateObject("Inner", &other);
        // This collider exists before the body above it does, so adding the body to Other must
        // reach down and claim it.
        beforeItsBody = &inner.AddComponent<bw::BoxCollider>();
        childBody = &other.AddComponent<bw::Body>();
        alone = Box(s, "Alone", {-50, 0, 0}, {1, 1, 1}).GetComponent<bw::BoxCollider>();
    });
    EXPECT_EQ(onParent->AttachedBody(), parentBody);
    EXPECT_EQ(onChild->AttachedBody(), parentBody);
    EXPECT_EQ(onGrandchild->AttachedBody(), parentBody);
    EXPECT_EQ(beforeItsBody->AttachedBody(), childBody);
    EXPECT_EQ(alone->AttachedBody(), nullptr);

    // A body added later takes the colliders below it; removed, they become static again.
    bw::Body& middle = onChild->Owner().AddComponent<bw::Body>();
    // The new body sits on Child itself, nearer to Child and Grandchild than the one on Parent,
    // which keeps its own sphere.
    EXPECT_EQ(onChild->AttachedBody(), &middle);
    EXPECT_EQ(onGrandchild->AttachedBody(), &middle);
    EXPECT_EQ(onParent->AttachedBody(), parentBody);
    // Destroys the body component alone: the Parent object, its sphere and its children stay.
    // parentBody must not be used after this.
    bw::DestroyImmediate(*parentBody);
    EXPECT_EQ(onParent->AttachedBody(), nullptr);
    EXPECT_EQ(onGrandchild->AttachedBody(), &middle);
    Steps(5);
    // The bodies left are the one on Child and the one on Other. The colliders are those of
    // Parent, Child, Grandchild, Inner and Alone.
    EXPECT_EQ(World().BodyCount(), 2u);
    EXPECT_EQ(World().ColliderCount(), 5u);
}

TEST_F(LifetimeTest, ABodyWhoseGroundGoesAwayWakesUpAndFalls) {
    bw::Body* crate = nullptr;
    bw::SceneObject* road = nullptr;
    Load([&](bw::Scene& s) {
        road = &Box(s, "Road", {0, -1, 0}, {20, 2, 20});
        crate = &Box(s, "Crate", {0, 1, 0}, {2, 2, 2}).AddComponent<bw::Body>();
    });
    Steps(200);
    // The crate has to be asleep first: one still awake would fall without being woken and prove
    // nothing.
    ASSERT_TRUE(crate->IsSleeping());
    bw::DestroyImmediate(*road);
    Steps(60);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_LT(crate->Node().Position().y, -2.0f);
}

// Counts trigger exits heard anywhere, to see that unloading a scene delivers none.
int g_exits = 0;
class ExitCounter : public bw::Behaviour {
    BW_COMPONENT(ExitCounter)
  public:
    // Counts in a global because the components themselves go away with their scene.
    void OnTriggerExit(bw::Collider&) override { ++g_exits; }
};

TEST_F(LifetimeTest, ReloadingTheSceneTearsTheWorldDownAndBuildsAFreshOne) {
    int builds = 0;
    engine.Scenes().Register("Race", [&](bw::Scene& s) {
        ++builds;
        Box(s, "Road", {0, -1, 0}, {120, 2, 400}).SetTag("Road");
        for (int i = 0; i < 20; ++i) {
            // The triggers stand at x 0 from z 5 to 195. Bot 3 starts inside the first, and 20
            // steps at 50 units per second bring it to z 25, inside the third, so a contact is
            // open at each reload.
            Box(s, "Food" + std::to_string(i), {0, 3, 5.0f + 10.0f * static_cast<float>(i)}, {3, 3, 3}, true)
                .AddComponent<ExitCounter>();
        }
        for (int i = 0; i < 6; ++i) {
            bw::Body& bot =
                Character(s, "Bot" + std::to_string(i), {-30.0f + 10.0f * static_cast<float>(i), 3, 5});
            bot.SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
            bot.Owner().SetLayer(MoverLayer);
            bot.Owner().AddComponent<PushEveryStep>();
            bot.Owner().AddComponent<ExitCounter>();
        }
    });
    engine.Scenes().LoadNow("Race");
    for (int load = 0; load < 3; ++load) {
        Steps(20);
        ASSERT_EQ(World().BodyCount(), 6u);
        // One road, 20 triggers and 6 capsules make 27. A reload that left old colliders behind
        // would raise the number.
        ASSERT_EQ(World().ColliderCount(), 27u);
        // At z 100 the ray falls between the triggers at 95 and 105, which reach 1.5 to either
        // side, and meets the road.
        EXPECT_TRUE(bw::Physics::Raycast({0, 10, 100}, bw::Vectors::Down)->Object().CompareTag("Road"));
        // Bots leave triggers in the normal way while driving, so the count starts afresh just
        // before the reload.
        g_exits = 0;
        engine.Scenes().ReloadActive();
        Steps(1);
        EXPECT_EQ(g_exits, 0) << "a scene that goes away ends its contacts silently";
    }
    // The first load and three reloads.
    EXPECT_EQ(builds, 4);
    engine.Scenes().Unload();
    EXPECT_FALSE(bw::Physics::Raycast({0, 10, 100}, bw::Vectors::Down));
}

TEST_F(LifetimeTest, ComponentTypesAreKnownToSceneDataByName) {
    bw::ComponentRegistry registry;
    bw::RegisterPhysicsTypes(registry);
    for (const char* name : {"Body", "BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        SCOPED_TRACE(name);
        auto component = registry.Create(name);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(registry.NameOf(*component), name);
    }
    // Matching names alone would not show that the right class was made, so the type is checked
    // too.
    EXPECT_NE(dynamic_cast<bw::Body*>(registry.Create("Body").get()), nullptr);
}

TEST_F(LifetimeTest, CollidersListTheirEditorFields) {
    // Records the name for whichever value type a field has and leaves the value as it is.
    struct Names final : bw::FieldVisitor {
        std::vector<std::string> names;
        void Value(std::string_view n, bool&) override { names.emplace_back(n); }
        void Value(std::string_view n, int&) override { names.emplace_back(n); }
        void Value(std::string_view n, float&) override { names.emplace_back(n); }
        void Value(std::string_view n, bw::Vec3&) override { names.emplace_back(n); }
    };
    Names box, sphere, capsule;
    // The colliders are temporaries with no object or scene, so listing fields must work without
    // either. The comparisons below also fix the order of the names.
    bw::BoxCollider().Fields(box);
    bw::SphereCollider().Fields(sphere);
    bw::CapsuleCollider().Fields(capsule);
    EXPECT_EQ(box.names, (std::vector<std::string>{"isTrigger", "center", "size"}));
    EXPECT_EQ(sphere.names, (std::vector<std::string>{"isTrigger", "center", "radius"}));
    EXPECT_EQ(capsule.names,
              (std::vector<std::string>{"isTrigger", "center", "radius", "height", "direction"}));
}

TEST_F(LifetimeTest, ColliderFieldsWrittenAsSceneDataTakeEffect) {
    bw::BoxCollider* crate = nullptr;
    Load([&](bw::Scene& s) {
        crate = Box(s, "Crate", {0, 0, 0}, {2, 2, 2}).GetComponent<bw::BoxCollider>();
    });
    struct Grow final : bw::FieldVisitor {
        void Value(std::string_view name, bw::Vec3& v) override {
            // The box's center is a Vec3 as well; without the name check it would be overwritten
            // too.
            if (name == "size") v = {2, 10, 2};
        }
    } grow;
    // Writes through the reference the visitor is handed, without SetSize, so the collider has to
    // notice the change by another way.
    crate->Fields(grow);
    Steps(1);
    const auto hit = bw::Physics::Raycast({0, 20, 0}, bw::Vectors::Down);
    ASSERT_TRUE(hit);
    // A box 10 high around y 0 has its top at 5, which is 15 below the ray's start at 20. The old
    // height of 2 would give 19.
    EXPECT_NEAR(hit->distance, 15.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
