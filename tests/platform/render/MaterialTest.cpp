// Shared materials and a renderer's own instance of its first material.

#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

// Checks how a material's colours, floats and textures are stored and copied, and when a renderer
// stops sharing its first material and gets a copy of its own. The renderers made by MakeRenderer
// start with one box mesh and the passed material in the first slot. SharedMaterial reads that
// slot as it stands, while the first call to Material puts a copy there, so the order of these
// calls decides what a test sees. Later changes to the shared material no longer reach such a
// renderer.
class MaterialTest : public bwtest::SceneFixture {
  protected:
    // The pointer is moved into a one-element list, so passing road to several calls gives
    // renderers that hold the same material object, not equal copies.
    bw::MeshRenderer& MakeRenderer(const std::string& name, std::shared_ptr<bw::Material> material) {
        auto& renderer = scene->CreateObject(name).AddComponent<bw::MeshRenderer>();
        renderer.mesh = box;
        renderer.materials = {std::move(material)};
        return renderer;
    }
    std::shared_ptr<bw::Mesh> box = bw::MeshBuilder::Box();
    std::shared_ptr<bw::Material> road =
        std::make_shared<bw::Material>("Road", bw::ShadingKind::Lit, bw::Color::Hex(0x808080));
};

TEST_F(MaterialTest, MainColourIsTheColorProperty) {
    bw::Material water("Water", bw::ShadingKind::Water);
    water.SetColor("_Color", bw::Color(0.1f, 0.4f, 0.8f, 1));
    EXPECT_EQ(water.MainColor(), bw::Color(0.1f, 0.4f, 0.8f, 1));
    water.SetMainColor(bw::Color::Black());
    EXPECT_EQ(water.GetColor("_Color"), bw::Color::Black());
    // Two writes through different setters leave one entry, which shows that SetMainColor
    // overwrites _Color instead of storing a second value.
    EXPECT_EQ(water.Colors().size(), 1u);
    EXPECT_EQ(water.GetColor("_DeepColor", bw::Color::White()), bw::Color::White())
        << "unknown names read the fallback";
}

TEST_F(MaterialTest, ChangingASharedMaterialReachesEveryRendererThatUsesIt) {
    auto& a = MakeRenderer("RoadA", road);
    auto& b = MakeRenderer("RoadB", road);
    auto& own = MakeRenderer("Bot", road);
    // Material() swaps in the copy before the write, so the red lands on the copy and road is
    // still grey when the next line reads its version.
    own.Material()->SetMainColor(bw::Color(1, 0, 0, 1));
    const auto version = road->Version();

    road->SetMainColor(bw::Color(0, 1, 0, 1));
    EXPECT_GT(road->Version(), version);
    EXPECT_EQ(a.SharedMaterial()->MainColor(), bw::Color(0, 1, 0, 1));
    EXPECT_EQ(b.SharedMaterial()->MainColor(), bw::Color(0, 1, 0, 1));
    EXPECT_EQ(own.SharedMaterial()->MainColor(), bw::Color(1, 0, 0, 1))
        << "an instance no longer follows the shared one";
}

TEST_F(MaterialTest, InstanceIsMadeOnceAndLeavesTheSharedMaterialAlone) {
    road->SetRim(0.4f, bw::Color::Hex(0xFFEECC));
    road->SetFloat("_Glossiness", 0.3f);
    auto& bot = MakeRenderer("Bot", road);
    auto& other = MakeRenderer("Other", road);

    EXPECT_FALSE(bot.HasInstanceMaterial());
    // This call creates the copy, so the check for no instance has to come before it. From here on
    // the first slot, GetInstanceMaterial and this pointer are the same object.
    const auto instance = bot.Material();
    EXPECT_NE(instance, road);
    EXPECT_EQ(bot.GetInstanceMaterial(), instance) << "reused on the next request";
    EXPECT_EQ(bot.SharedMaterial(), instance) << "the instance takes the first slot";
    EXPECT_TRUE(bot.HasInstanceMaterial());
    EXPECT_EQ(instance->Name(), "Road (Instance)");
    EXPECT_EQ(instance->MainColor(), road->MainColor());
    // Exact float comparison works because the values are copied, not computed again.
    EXPECT_EQ(instance->RimStrength(), 0.4f);
    EXPECT_EQ(instance->GetFloat("_Glossiness"), 0.3f);

    instance->SetMainColor(bw::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(road->MainColor(), bw::Color::Hex(0x808080));
    EXPECT_EQ(other.SharedMaterial(), road);
    // Material() replaces the slot of other, so the check that it still holds road must come
    // first.
    EXPECT_NE(other.Material(), instance) << "each renderer has its own";

    // Setting a shared material drops the instance, and the next Material() call copies again. The
    // local pointer keeps the old copy alive, so the new one cannot land on the same address and
    // make the last check fail by chance.
    bot.SetSharedMaterial(road);
    EXPECT_FALSE(bot.HasInstanceMaterial());
    EXPECT_NE(bot.Material(), instance) << "after a new shared material, a fresh instance";
}

TEST_F(MaterialTest, InstanceOfARendererWithoutMaterialsIsAPlainMaterial) {
    auto& skin = scene->CreateObject("Body").AddComponent<bw::SkinnedMesh>();
    const auto instance = skin.Material();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Kind(), bw::ShadingKind::Lit);
    // The empty list grew to one entry: the default material is stored in the slot, which is why
    // the second call returns it again.
    EXPECT_EQ(skin.materials.size(), 1u);
    EXPECT_EQ(skin.Material(), instance);
}

TEST_F(MaterialTest, CopiesOfARendererMakeTheirOwnInstances) {
    bw::Template bot("Bot");
    auto& renderer = bot.Root().AddComponent<bw::MeshRenderer>();
    renderer.materials = {road};
    // The template's renderer already has its own instance before it is cloned, so a clone that
    // merely copied the pointer would share it and fail below.
    const auto templateInstance = renderer.Material();

    auto& first = bw::Instantiate(bot);
    auto& second = bw::Instantiate(bot);
    const auto a = first.GetComponent<bw::MeshRenderer>()->Material();
    const auto b = second.GetComponent<bw::MeshRenderer>()->Material();
    EXPECT_NE(a, templateInstance);
    EXPECT_NE(a, b);
    // The clones and the template instance start with the same grey, so a colour that leaked from
    // one to another would show as equal red.
    a->SetMainColor(bw::Color(1, 0, 0, 1));
    EXPECT_NE(b->MainColor(), a->MainColor());
    EXPECT_NE(templateInstance->MainColor(), a->MainColor());
}

TEST_F(MaterialTest, CopyIsIndependentOfItsOriginal) {
    auto texture = std::make_shared<bw::Texture>("Dots", 4, 4);
    bw::Material original("Glow", bw::ShadingKind::Additive);
    original.SetTexture(texture);
    original.SetTextureScaleAndOffset({2, 2}, {0.5f, 0});
    original.SetDoubleSided(true);
    const auto copy = original.Copy();
    EXPECT_EQ(copy->Kind(), bw::ShadingKind::Additive);
    EXPECT_TRUE(copy->IsTransparent());
    EXPECT_EQ(copy->GetTexture(), texture) << "textures stay shared";
    EXPECT_EQ(copy->TextureScale(), bw::Vec2(2, 2));
    EXPECT_TRUE(copy->DoubleSided());
    copy->SetKind(bw::ShadingKind::Unlit);
    copy->SetColor("_RimColor", bw::Color::Black());
    EXPECT_EQ(original.Kind(), bw::ShadingKind::Additive);
    // The original never had a _RimColor, so finding none after the copy was given one shows that
    // the two keep separate colour tables.
    EXPECT_FALSE(original.HasColor("_RimColor"));
}

}  // namespace
