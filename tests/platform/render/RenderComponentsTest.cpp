// Render components by type name for scene data, their editor-set fields, and sprite sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

// Collects the names of the top-level fields a component lists.
struct FieldNames final : bw::FieldVisitor {
    // Names in the order the component visits them; a test reads them after one Fields call.
    std::vector<std::string> names;
    // Number of lists and records now open. Names met while it is above zero belong to nested
    // fields and are dropped.
    int depth = 0;
    void Add(std::string_view n) {
        if (depth == 0) names.emplace_back(n);
    }
    void Value(std::string_view n, bool&) override { Add(n); }
    void Value(std::string_view n, int&) override { Add(n); }
    void Value(std::string_view n, float&) override { Add(n); }
    void Value(std::string_view n, bw::Vec2&) override { Add(n); }
    void Value(std::string_view n, bw::Vec3&) override { Add(n); }
    void Value(std::string_view n, bw::Color&) override { Add(n); }
    void AssetField(std::string_view n, bw::AssetSlot&) override { Add(n); }
    bool BeginList(std::string_view n, std::size_t&) override {
        // The list's own name is added before depth rises, so the list counts as a top-level field
        // while the names inside it do not. EndList must bring depth back down, or later top-level
        // fields would be lost.
        Add(n);
        ++depth;
        return true;
    }
    void EndList() override { --depth; }
    bool BeginRecord(std::string_view n) override {
        Add(n);
        ++depth;
        return true;
    }
    void EndRecord() override { --depth; }
};

TEST(RenderTypesTest, EveryRenderComponentIsCreatedByItsName) {
    bw::ComponentRegistry registry;
    bw::RegisterRenderTypes(registry);
    for (const char* name :
         {"MeshRenderer", "SkinnedMesh", "Camera", "Light", "SpriteRenderer", "ParticleEffect"}) {
        const auto component = registry.Create(name);
        ASSERT_NE(component, nullptr) << name;
        // For a component built on another, such as SkinnedMesh on MeshRenderer, this also shows
        // that the registry reports the derived name and not the base's.
        EXPECT_EQ(registry.NameOf(*component), name);
    }
    EXPECT_NE(dynamic_cast<bw::MeshRenderer*>(registry.Create("SkinnedMesh").get()), nullptr)
        << "a skinned mesh is a mesh renderer";
}

TEST(RenderTypesTest, FieldsListWhatSceneDataSets) {
    auto names = [](bw::Component& c) {
        // A fresh visitor for each call keeps one component's names out of the next one's list.
        FieldNames visitor;
        c.Fields(visitor);
        return visitor.names;
    };
    bw::SkinnedMesh skin;
    // This compares the whole list and its order, so adding, renaming or moving a field of
    // SkinnedMesh fails here. The camera and the effect are searched name by name instead, so they
    // may list further fields.
    EXPECT_EQ(names(skin), (std::vector<std::string>{"mesh", "materials", "blendShapeWeights"}));
    bw::Camera camera;
    const auto cameraFields = names(camera);
    for (const char* f : {"fieldOfView", "nearClip", "farClip", "clear", "skyTopColor", "skyBottomColor",
                          "cullingMask", "depth"}) {
        EXPECT_NE(std::find(cameraFields.begin(), cameraFields.end(), f), cameraFields.end()) << f;
    }
    bw::ParticleEffect effect;
    const auto effectFields = names(effect);
    for (const char* f : {"rateOverTime", "bursts", "startLifetime", "colorOverLife", "simulationSpace",
                          "maxParticles", "blend"}) {
        EXPECT_NE(std::find(effectFields.begin(), effectFields.end(), f), effectFields.end()) << f;
    }
}

// Writes every int field it meets; shows the mask fields round-trip through int.
struct IntWriter final : bw::FieldVisitor {
    std::string_view wanted;
    int value = 0;
    void Value(std::string_view n, int& field) override {
        // Only the field whose name equals wanted is written; other int fields keep their values.
        if (n == wanted) field = value;
    }
};

TEST(RenderTypesTest, CullingMaskTravelsAsInt) {
    bw::Camera camera;
    IntWriter writer;
    writer.wanted = "cullingMask";
    // As an int, -1 has all 32 bits set, which read back as unsigned is 0xFFFFFFFF. The mask
    // starts at 0, so the final check can pass only if Fields carried the value back into the
    // camera.
    writer.value = -1;
    camera.cullingMask = 0;
    camera.Fields(writer);
    EXPECT_EQ(camera.cullingMask, 0xFFFFFFFFu);
}

using SpriteRendererTest = bwtest::SceneFixture;

TEST_F(SpriteRendererTest, StartsAtTheSpritesSizeAndCanBeResizedFreely) {
    auto texture = std::make_shared<bw::Texture>("Gauge", 270, 30);
    auto sprite = std::make_shared<bw::Sprite>("Gauge", texture);
    auto& renderer = scene->CreateObject("Bar").AddComponent<bw::SpriteRenderer>();
    // With no sprite set, the natural size is one unit by one unit.
    EXPECT_EQ(renderer.NaturalSize(), bw::Vec2(1, 1));
    renderer.SetSprite(sprite);
    // The 270 x 30 texture gives 2.7 x 0.3, which is 100 pixels to a unit.
    EXPECT_NEAR(renderer.Size().x, 2.7f, 1e-5f);
    EXPECT_NEAR(renderer.Size().y, 0.3f, 1e-5f);
    // 50 * 0.027 is 1.35, half the sprite's own width, while the height is passed back as it was.
    // The sprite must stay set, so resizing stretches the same picture.
    renderer.SetSize({50 * 0.027f, renderer.Size().y});
    EXPECT_NEAR(renderer.size.x, 1.35f, 1e-5f);
    EXPECT_EQ(renderer.sprite, sprite);
}

}  // namespace
