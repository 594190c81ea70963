// Scene objects: finding, handles, nodes, templates and their copies.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/core/Template.h"

namespace {

// A behaviour with references to fill: one into its own tree, one outside it.
class Linker : public bw::Behaviour {
    BW_COMPONENT(Linker)
  public:
    bw::Ref<bw::SceneObject> inside;
    bw::Ref<bw::SceneObject> outside;
    // A list of handles, so that references held inside a container are tested as well as single
    // ones.
    std::vector<bw::Ref<Linker>> peers;
    int value = 0;
    // Counts the created hook. Fields does not list it, so a copy is expected to count from 0 on
    // its own.
    int created = 0;
    void OnCreated() override { ++created; }
    // Names the members that a visitor may read and write. The copying tests expect these to
    // arrive in a copy, with the references into the tree repointed.
    void Fields(bw::FieldVisitor& v) override {
        v("inside", inside);
        v("outside", outside);
        v("peers", peers);
        v("value", value);
    }
};

// Starts each test with an empty scene, so that whatever a search or the list of roots returns was
// made by the test itself.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Scenes().Register("S", [](bw::Scene&) {});
        engine.Scenes().LoadNow("S");
        scene = engine.ActiveScene();
    }
    bw::Engine engine;
    bw::Scene* scene = nullptr;
};

TEST_F(SceneTest, FindByNamePathAndTagSeesOnlyActiveObjects) {
    // The tree is A with the children B and Hidden, and C below B.
    auto& a = scene->CreateObject("A");
    auto& b = scene->CreateObject("B", &a);
    auto& c = scene->CreateObject("C", &b);
    c.SetTag("Road");
    auto& hidden = scene->CreateObject("Hidden", &a);
    // Carries the same tag as C, so that the single result below shows that the tag search skips
    // inactive objects.
    hidden.SetTag("Road");
    hidden.SetActive(false);

    EXPECT_EQ(scene->Find("C"), &c);
    EXPECT_EQ(scene->Find("A/B/C"), &c);
    EXPECT_EQ(scene->Find("B/C"), &c) << "a path may start below the top";
    EXPECT_EQ(scene->Find("/B/C"), nullptr) << "a leading slash anchors at the top";
    // A path has to name each level in between: C is a grandchild of A, not a child.
    EXPECT_EQ(scene->Find("A/C"), nullptr);
    EXPECT_EQ(scene->Find("Hidden"), nullptr);
    EXPECT_EQ(a.Node().Find("Hidden"), &hidden.Node()) << "a node finds inactive children";
    EXPECT_EQ(scene->FindWithTag("Road"), &c);
    EXPECT_EQ(scene->FindObjectsWithTag("Road").size(), 1u);
}

TEST_F(SceneTest, HandlesReadEmptyOnceTheirObjectIsDestroyed) {
    auto& a = scene->CreateObject("A");
    auto& linker = a.AddComponent<Linker>();
    bw::Ref<bw::SceneObject> object(a);
    bw::Ref<Linker> component(linker);
    // A handle to a component converts to a handle to its base class and goes empty along with the
    // one it came from.
    bw::Ref<bw::Behaviour> asBase = component;
    EXPECT_EQ(asBase.Get(), &linker);
    // Destroy takes effect in the course of a frame, so the handle still reads as filled on the
    // next line and as empty once Frame has run.
    bw::Destroy(a);
    EXPECT_TRUE(object);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(object.WasDestroyed());
    // Use of an emptied handle is reported by an exception, before anything is written to the
    // component that is gone.
    EXPECT_THROW(component->value = 1, bw::MissingReferenceError);
}

TEST_F(SceneTest, InstantiateCopiesTheTreeRepointsInsideReferencesAndKeepsOutsideOnes) {
    auto& outsider = scene->CreateObject("Outsider");
    // The template holds a tree of its own, apart from the scene in which outsider lives.
    bw::Template prefab("Course");
    bw::SceneObject& root = prefab.Root();
    root.SetTag("Track");
    root.Node().SetLocalPosition({1, 2, 3});
    bw::SceneObject& child = root.CreateChild("Marker");
    child.SetLayer(6);
    auto& rootLinker = root.AddComponent<Linker>();
    auto& childLinker = child.AddComponent<Linker>();
    rootLinker.inside = &child;
    rootLinker.outside = &outsider;
    // One peer on the child and one on the root itself, so that the copy must repoint a reference
    // down the tree and one back to its own component.
    rootLinker.peers = {bw::Ref<Linker>(childLinker), bw::Ref<Linker>(rootLinker)};
    rootLinker.value = 7;
    EXPECT_EQ(rootLinker.created, 0) << "template objects run no hooks";

    bw::SceneObject& copy = bw::Instantiate(prefab);
    auto* copyLinker = copy.GetComponent<Linker>();
    ASSERT_NE(copyLinker, nullptr);
    // Found by its place under the copy and not through a reference, so that it can serve to check
    // the references below.
    bw::SceneObject* copyChild = &copy.Node().Child(0).Owner();
    EXPECT_EQ(copy.Tag(), "Track");
    EXPECT_EQ(copy.Node().Position(), bw::Vec3(1, 2, 3)) << "at the template's own pose";
    EXPECT_EQ(copyChild->Layer(), 6);
    EXPECT_EQ(copyLinker->inside.Get(), copyChild);
    EXPECT_EQ(copyLinker->outside.Get(), &outsider);
    EXPECT_EQ(copyLinker->peers[0].Get(), copyChild->GetComponent<Linker>());
    EXPECT_EQ(copyLinker->peers[1].Get(), copyLinker);
    EXPECT_EQ(copyLinker->value, 7);
    // Exactly one call, for the copy; the template's linker was still at 0.
    EXPECT_EQ(copyLinker->created, 1);
    EXPECT_EQ(rootLinker.inside.Get(), &child) << "the template itself is unchanged";

    // The given pose replaces the template's own (1, 2, 3). A turn of 90 degrees about up takes
    // forward from +Z to +X, hence the 1 in Forward().x.
    bw::SceneObject& placed = bw::Instantiate(prefab, bw::Vec3{10, 0, 0}, bw::EulerToQuat({0, 90, 0}));
    EXPECT_NEAR(placed.Node().Position().x, 10, 1e-5);
    EXPECT_NEAR(placed.Node().Forward().x, 1, 1e-5);
    bw::SceneObject& under = bw::Instantiate(prefab, outsider);
    EXPECT_EQ(under.Parent(), &outsider);
}

TEST_F(SceneTest, ATemplateCopiedFromALiveTreeKeepsItAsItWasAndMakesFreshCopies) {
    auto& outsider = scene->CreateObject("Outsider");
    auto& screen = scene->CreateObject("Screen");
    // Switched off before the copy is taken and on again afterwards, so that the last check can
    // tell the copied state from the live one.
    screen.SetActive(false);
    auto& chest = scene->CreateObject("Chest", &screen);
    auto& linker = screen.AddComponent<Linker>();
    linker.inside = &chest;
    linker.outside = &outsider;
    linker.value = 3;

    const std::shared_ptr<bw::Template> pristine = bw::Template::CopyOf(screen);
    EXPECT_EQ(pristine->Root().Name(), "Screen");
    EXPECT_EQ(pristine->Root().GetScene(), nullptr) << "the template belongs to no scene";
    // The live tree changes after the copy was taken; the template does not.
    linker.value = 9;
    chest.SetName("OpenedChest");
    screen.SetActive(true);
    EXPECT_EQ(pristine->Root().GetComponent<Linker>()->value, 3);
    EXPECT_EQ(pristine->Root().Node().Child(0).Owner().Name(), "Chest");
    EXPECT_EQ(pristine->Root().GetComponent<Linker>()->created, 0) << "template objects run no hooks";

    bw::SceneObject& fresh = bw::Instantiate(*pristine, outsider);
    auto* freshLinker = fresh.GetComponent<Linker>();
    ASSERT_NE(freshLinker, nullptr);
    EXPECT_EQ(freshLinker->value, 3);
    // The copied chest, not the live one that linker points to, which has been renamed since.
    EXPECT_EQ(freshLinker->inside.Get(), &fresh.Node().Child(0).Owner())
        << "inside references lead into the copy";
    EXPECT_EQ(freshLinker->outside.Get(), &outsider) << "outside references stay";
    EXPECT_FALSE(fresh.ActiveSelf()) << "as the tree was when copied";
}

TEST_F(SceneTest, AComponentRemovedAtOnceMayOutliveItsObjectOnlyUntilTheFrameEnds) {
    // Both go to the end-of-frame clean-up; the component must not reach its freed object.
    auto& a = scene->CreateObject("A");
    auto& linker = a.AddComponent<Linker>();
    bw::DestroyImmediate(linker);
    bw::DestroyImmediate(a);
    engine.Frame(1.0f / 60);
    auto& b = scene->CreateObject("B");
    // The second pair takes the other way out: the component and its object wait for clean-up when
    // Unload ends the scene, with no frame in between.
    bw::DestroyImmediate(b.AddComponent<Linker>());
    bw::DestroyImmediate(b);  // and the scene ends before any frame runs
    engine.Scenes().Unload();
    // There is no value to compare: the test passes by getting here without a crash.
    SUCCEED();
}

TEST_F(SceneTest, NodeRotateTurnsAboutOwnAxesAndLookAtFacesThePoint) {
    auto& o = scene->CreateObject("O");
    bw::SceneNode& n = o.Node();
    n.Rotate({0, 90, 0});
    EXPECT_NEAR(n.Forward().x, 1, 1e-5) << "a positive turn about up turns forward to the right";
    n.Rotate({-90, 0, 0});  // about its own right axis, now world -Z
    // After the first turn forward is +X and right is -Z; a turn of -90 degrees about that axis
    // lifts forward to +Y.
    EXPECT_NEAR(n.Forward().y, 1, 1e-5);
    n.SetLocalRotation(bw::Quat{1, 0, 0, 0});
    n.SetPosition({0, 0, 0});
    n.LookAt({-5, 0, 5});
    // The direction (-5, 0, 5) scaled to length 1 has x = -5 / √50, about -0.707, which is -√0.5.
    EXPECT_NEAR(n.Forward().x, -std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(n.Up().y, 1, 1e-5);
}

TEST_F(SceneTest, ChildWorldPoseFollowsTheParentAndReparentingKeepsIt) {
    auto& parent = scene->CreateObject("P");
    auto& child = scene->CreateObject("C", &parent);
    parent.Node().SetLocalPosition({10, 0, 0});
    parent.Node().SetLocalScale({2, 2, 2});
    child.Node().SetLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset before the parent's position is added: 10 +
    // 2 × 1 = 12.
    EXPECT_EQ(child.Node().Position(), bw::Vec3(12, 0, 0));
    child.Node().SetParent(nullptr);
    EXPECT_EQ(child.Node().Position(), bw::Vec3(12, 0, 0));
    // With no parent left to double it, the child must take the factor 2 into its own scale to
    // look the same in the world.
    EXPECT_EQ(child.Node().LocalScale(), bw::Vec3(2, 2, 2));
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(scene->Roots().size(), 2u);
}

TEST_F(SceneTest, HierarchyOrderIsTheOrderOfADepthFirstWalkAndMovesAreCounted) {
    // a(b(c), d), e; and f in another scene's tree (a template's).
    auto& a = scene->CreateObject("a");
    auto& b = scene->CreateObject("b", &a);
    auto& c = scene->CreateObject("c", &b);
    auto& d = scene->CreateObject("d", &a);
    auto& e = scene->CreateObject("e");
    bw::Template other("T");
    bw::SceneObject& f = other.Root();
    // Walks the tree anew on each call, because the moves below change the order.
    const auto walk = [&] {
        std::vector<bw::SceneObject*> order;
        scene->VisitActive([&](bw::SceneObject& o) {
            order.push_back(&o);
            return true;
        });
        return order;
    };
    // Compares every pair in both directions, and each object with itself: for i == j the expected
    // answer is false, so no object precedes itself.
    const auto expectWalkOrder = [&] {
        const auto order = walk();
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (std::size_t j = 0; j < order.size(); ++j) {
                EXPECT_EQ(order[i]->Node().PrecedesInHierarchy(order[j]->Node()), i < j)
                    << order[i]->Name() << " before " << order[j]->Name();
            }
        }
    };
    expectWalkOrder();
    // Objects of separate trees have no order between them, so the answer is false both ways.
    EXPECT_FALSE(a.Node().PrecedesInHierarchy(f.Node()));
    EXPECT_FALSE(f.Node().PrecedesInHierarchy(a.Node()));

    // Created and destroyed objects move nothing; a new parent or sibling place does.
    const std::uint64_t before = scene->HierarchyMoves();
    scene->CreateObject("g", &b);
    bw::DestroyImmediate(*scene->Find("g"));
    EXPECT_EQ(scene->HierarchyMoves(), before);
    // The tree becomes a(d, b(c)), e, which puts d before c.
    d.Node().SetAsFirstSibling();
    EXPECT_EQ(scene->HierarchyMoves(), before + 1);
    EXPECT_TRUE(d.Node().PrecedesInHierarchy(c.Node()));
    expectWalkOrder();
    d.Node().SetAsFirstSibling();  // already first: no move
    EXPECT_EQ(scene->HierarchyMoves(), before + 1);
    // The tree becomes a(d, b), e(c). c still comes after b, now by way of e.
    c.Node().SetParent(&e.Node());
    EXPECT_EQ(scene->HierarchyMoves(), before + 2);
    EXPECT_TRUE(b.Node().PrecedesInHierarchy(c.Node()));
    expectWalkOrder();
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundAndRealDrawsIncludeBoth) {
    bw::Random::Seed(42);
    // Range(-2, 2) can give four values. The draws must meet both -2 and 1, so a range cut short
    // at either end fails too.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = bw::Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        sawLow = sawLow || v == -2;
        sawHigh = sawHigh || v == 1;
        // The float arguments choose the overload that may return its upper bound, so the check is
        // at most, not less than.
        const float f = bw::Random::Range(0.9f, 1.1f);
        ASSERT_GE(f, 0.9f);
        ASSERT_LE(f, 1.1f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its bound, although the upper bound is otherwise left out.
    EXPECT_EQ(bw::Random::Range(5, 5), 5);
    bw::Random::Seed(42);
    const int first = bw::Random::Range(0, 1000000);
    bw::Random::Seed(42);
    EXPECT_EQ(bw::Random::Range(0, 1000000), first) << "a seed repeats its sequence";
}

TEST(LayersTest, TheEngineNamesOnlyItsBuiltInLayers) {
    bw::ScopedPlatform platform;
    struct Case {
        const char* name;
        int layer;
    };
    // Letter case counts: "UI" is found and "ui" is not.
    const Case cases[] = {
        {"Default", bw::Layers::Default},
        {"TransparentFX", bw::Layers::TransparentFX},
        {"Ignore Raycast", bw::Layers::IgnoreRaycast},
        {"Water", bw::Layers::Water},
        {"UI", bw::Layers::UI},
        {"Nope", -1},
        {"", -1},
        {"ui", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bw::Layers::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(bw::Layers::LayerToName(c.layer), c.name);
        }
    }
    // Unnamed layers such as 3 and 31 and numbers outside 0..31 such as -1 and 32 are answered
    // alike.
    for (int layer : {3, 6, 8, 31, -1, 32})
        EXPECT_EQ(bw::Layers::LayerToName(layer), "") << layer;
    // Default is bit 0 and UI is bit 5, so the mask is 1 + 32 = 33; the unknown name adds no bit.
    EXPECT_EQ(bw::Layers::Mask({"Default", "UI", "Nope"}), 0b100001u);
}

TEST(LayersTest, AGameNamesItsOwnLayersAndResetLeavesTheBuiltInOnes) {
    bw::ScopedPlatform platform;
    bw::Layers::SetName(6, "Movers");
    bw::Layers::SetName(40, "Nowhere");
    EXPECT_EQ(bw::Layers::NameToLayer("Movers"), 6);
    EXPECT_EQ(bw::Layers::NameToLayer("Nowhere"), -1) << "layers outside 0..31 are ignored";
    // Movers is bit 6 and Water is bit 4: 64 + 16 = 80.
    EXPECT_EQ(bw::Layers::Mask({"Movers", "Water"}), (1u << 6) | (1u << 4));
    bw::Layers::SetName(bw::Layers::Water, "");
    EXPECT_EQ(bw::Layers::NameToLayer("Water"), -1) << "an empty name takes the name away";
    bw::Layers::Reset();
    EXPECT_EQ(bw::Layers::NameToLayer("Movers"), -1);
    EXPECT_EQ(bw::Layers::NameToLayer("Water"), bw::Layers::Water);
}

}  // namespace

namespace {

TEST(MathTest, EulerAnglesTurnZThenXThenYAndComeBack) {
    const bw::Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {10, 20, 30}, {-40, 170, 95}};
    for (const bw::Vec3 euler : cases) {
        const bw::Vec3 r = glm::radians(euler);
        // Quaternion products act from right to left, so the turn about z comes first, then x,
        // then y, the order that EulerToQuat must match.
        const bw::Quat expected = glm::angleAxis(r.y, bw::Vec3{0, 1, 0}) *
                                  glm::angleAxis(r.x, bw::Vec3{1, 0, 0}) *
                                  glm::angleAxis(r.z, bw::Vec3{0, 0, 1});
        const bw::Quat q = bw::EulerToQuat(euler);
        // q and -q are the same rotation, so the sign of the dot product is dropped; a result of 1
        // means equal rotations.
        EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f)
            << euler.x << " " << euler.y << " " << euler.z;
        // Different angle triples can describe one rotation, so the angles are turned back into a
        // quaternion and compared there.
        const bw::Quat back = bw::EulerToQuat(bw::QuatToEuler(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
}

}  // namespace
