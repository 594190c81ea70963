// Object trees in JSON: loading templates with fields, references and assets, saving them
// back, and clear errors for data that cannot be read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"

namespace {

using nlohmann::json;

// Carries nothing but its name, which is what the "swatch" field in the JSON looks it up by.
class Swatch : public bw::Asset {
  public:
    using Asset::Asset;
};

struct Step {
    float time = 0;
    bw::Vec2 pos{0, 0};
    // The names given to the visitor are the keys used in the JSON, so renaming one here means
    // changing Tree too.
    void Fields(bw::FieldVisitor& v) {
        v("time", time);
        v("pos", pos);
    }
};

// One field for each kind of value the tests load: plain values, lists, a list of structs,
// references to an object and to a component, and a shared asset. A new kind of field needs a
// member here, a line in Fields and a value in Tree.
class Sample : public bw::Behaviour {
    BW_COMPONENT(Sample)
  public:
    int count = 1;
    float speed = 0;
    bool flag = false;
    std::string label;
    bw::Color tint;
    std::vector<bool> visible;
    std::vector<Step> steps;
    bw::Ref<bw::SceneObject> target;
    bw::Ref<Sample> peer;
    std::shared_ptr<Swatch> swatch;
    void Fields(bw::FieldVisitor& v) override {
        v("count", count);
        v("speed", speed);
        v("flag", flag);
        v("label", label);
        v("tint", tint);
        v("visible", visible);
        v("steps", steps);
        v("target", target);
        v("peer", peer);
        v("swatch", swatch);
    }
};

class ObjectTreeJsonTest : public ::testing::Test {
  protected:
    // The name given to Add is the "type" that Tree and the error cases use. The context holds the
    // addresses of the fixture's own registry and library, so both have to live as long as it is
    // used.
    void SetUp() override {
        registry.Add<Sample>("Test.Sample");
        library.Add(std::make_shared<Swatch>("Red"));
        context = {&registry, &library};
    }
    bw::ComponentRegistry registry;
    bw::AssetLibrary library;
    bw::ObjectTreeContext context;
};

// Reference paths start below the root and leave out its name: "Road/Marker" is the child Marker
// of the child Road of "Course". Marker comes after the component that refers to it, so a
// reference cannot be resolved by the time its own field is read.
const json Tree = json::parse(R"({
  "name": "Course", "tag": "Track", "layer": "Water", "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [{"type": "Test.Sample", "fields": {
      "count": 5, "speed": 2.5, "flag": true, "label": "hi", "tint": "#FF8000",
      "visible": [true, false, true], "steps": [{"time": 0.2, "pos": [1, 2]}, {"time": 0.3, "pos": [3, 4]}],
      "target": "Road/Marker", "peer": "Road/Marker", "swatch": "Red"}}],
  "children": [{"name": "Road", "children": [
      {"name": "Marker", "active": false, "components": [{"type": "Test.Sample", "fields": {"target": ""}}]}]}]
})");

TEST_F(ObjectTreeJsonTest, LoadsObjectsFieldsReferencesAndAssetsAndSavesThemBack) {
    auto tree = bw::ObjectTreeJson::LoadTemplate(Tree, context);
    bw::SceneObject& root = tree->Root();
    EXPECT_EQ(root.Tag(), "Track");
    EXPECT_EQ(root.Layer(), bw::Layers::Water);
    // A turn of 90 degrees about the y axis brings the forward direction onto +x. The tolerance
    // takes up the rounding of the rotation.
    EXPECT_NEAR(root.Node().Forward().x, 1, 1e-5);
    auto* sample = root.GetComponent<Sample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->count, 5);
    EXPECT_FLOAT_EQ(sample->speed, 2.5f);
    EXPECT_TRUE(sample->flag);
    EXPECT_EQ(sample->label, "hi");
    // The green part of "#FF8000" is 0x80, which is 128 of 255.
    EXPECT_FLOAT_EQ(sample->tint.g, 128 / 255.0f);
    EXPECT_EQ(sample->visible, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(sample->steps.size(), 2u);
    EXPECT_FLOAT_EQ(sample->steps[1].pos.y, 4);
    bw::SceneObject* marker = &root.Node().Find("Road/Marker")->Owner();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(sample->target.Get(), marker);
    EXPECT_EQ(sample->peer.Get(), marker->GetComponent<Sample>())
        << "a component reference takes the component";
    // Marker refers up to the root while the root refers down to Marker, so the two form a cycle
    // that loading and saving must both cope with.
    EXPECT_EQ(marker->GetComponent<Sample>()->target.Get(), &root);
    EXPECT_EQ(sample->swatch->Name(), "Red");

    // The second save is compared with the first and not with Tree, so the test does not depend on
    // which defaults Save writes out or how it spells a colour.
    const json saved = bw::ObjectTreeJson::Save(root, context);
    auto again = bw::ObjectTreeJson::LoadTemplate(saved, context);
    EXPECT_EQ(bw::ObjectTreeJson::Save(again->Root(), context), saved) << "save and load agree";
}

TEST_F(ObjectTreeJsonTest, SceneReferencesResolveWhenLoadedIntoAScene) {
    bw::Engine engine;
    engine.Scenes().Register("S", [](bw::Scene& s) { s.CreateObject("====Scene===="); });
    engine.Scenes().LoadNow("S");
    // The tree holds only "Finish", so the target can be found nowhere but in the scene, which is
    // what the "scene:" prefix asks for.
    const json tree = {
        {"name", "Finish"},
        {"components", {{{"type", "Test.Sample"}, {"fields", {{"target", "scene:====Scene===="}}}}}}};
    bw::SceneObject& loaded = bw::ObjectTreeJson::LoadInto(*engine.ActiveScene(), tree, nullptr, context);
    EXPECT_EQ(loaded.GetComponent<Sample>()->target.Get(), engine.ActiveScene()->Find("====Scene===="));
}

TEST_F(ObjectTreeJsonTest, DataThatCannotBeReadFailsWithWhereAndWhat) {
    // A tree nested 20,000 deep: refused, never read down to the end of the stack.
    std::string nested;
    // The text must stay valid JSON: 20,000 openings, one innermost "{}" and 20,000 matching "]}".
    // Otherwise json::parse would throw its own error, which the catch below does not take.
    for (int i = 0; i < 20000; ++i)
        nested += R"({"name": "n", "children": [)";
    nested += "{}";
    for (int i = 0; i < 20000; ++i)
        nested += "]}";
    struct Case {
        const char* tree;
        const char* message;
    };
    // The messages are fragments to be found anywhere in the error text. The last case keeps a
    // pointer into `nested`, which therefore must not change from here on.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Test.Sample", "fields": {"count": "five"}}]})",
         "A[Test.Sample].count: a whole number was expected"},
        {R"({"name": "A", "components": [{"type": "Test.Sample", "fields": {"swatch": "Blue"}}]})",
         "no asset 'Blue'"},
        {R"({"name": "A", "components": [{"type": "Test.Sample", "fields": {"target": "B/C"}}]})",
         "no object 'B/C' in the tree"},
        {R"({"name": "A", "layer": "Nowhere"})", "no layer named 'Nowhere'"},
        {R"({"name": "A", "position": [1, 2]})", "a list of 3 numbers"},
        {R"({"name": "A", "components": [{"type": "Test.Sample", "fields": {"tint": "#12"}}]})",
         "is not a colour"},
        {nested.c_str(), "children nest deeper than"},
    };
    for (const Case& c : cases) {
        try {
            bw::ObjectTreeJson::LoadTemplate(json::parse(c.tree), context);
            // Reached only when loading throws nothing; without it, bad data that loads quietly
            // would pass the test.
            ADD_FAILURE() << "no error for " << c.tree;
        } catch (const bw::SceneDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
