// The race's content: the course pieces under the names course files use, the food models and
// the characters' look, each put together from shared meshes and materials in the library.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "art/race/CharacterModel.h"
#include "art/race/CourseArt.h"
#include "art/race/CoursePalette.h"
#include "art/race/FoodModels.h"
#include "art/race/RaceAnimators.h"
#include "art/race/RaceEffects.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "tests/platform/render/MeshChecks.h"

namespace {

// Has the art builders fill a fresh asset library in each test, then looks the results up again by
// name. Comparing the pointer found with the one a builder returned or put on an object shows that
// assets are shared, not copied. Models and effects are attached to throwaway templates, whose
// object trees are then inspected for names, layers, materials and positions. Animators and
// effects are checked as data, without being played.
TEST(CourseArtTest, EveryNameACourseFileUsesIsInTheLibrary) {
    bw::AssetLibrary library;
    const art::CourseArt course = art::CourseArt::Make(library);
    // These names are the link between data and code: a course file can refer to a piece only by
    // the string it is stored under.
    for (const char* mesh : {art::CourseArt::UnitBox, art::CourseArt::UnitWedge, art::CourseArt::WaterSurface,
                             art::CourseArt::Arrow}) {
        EXPECT_NE(library.Find<bw::Mesh>(mesh), nullptr) << mesh;
    }
    for (const char* material :
         {art::CourseArt::Road1, art::CourseArt::Road2, art::CourseArt::Water, art::CourseArt::Marker,
          art::CourseArt::FinishBanner, art::CourseArt::FinishPost, art::CourseArt::Trophy}) {
        EXPECT_NE(library.Find<bw::Material>(material), nullptr) << material;
    }
    // The shared road and water materials, which a colour scheme repaints, start in the first one.
    EXPECT_EQ(library.Find<bw::Material>(art::CourseArt::Road1), course.road1);
    // The colours are compared with the first scheme itself, not with fixed numbers, so the
    // palette can be retuned without touching this test.
    EXPECT_EQ(course.road1->MainColor(), art::CoursePalette::Schemes().front().road1);
    EXPECT_EQ(course.road2->MainColor(), art::CoursePalette::Schemes().front().road2);
    EXPECT_EQ(course.water->MainColor(), art::CoursePalette::Schemes().front().water);

    // The road corner is a closed prism facing outwards, one unit high around y = 0.
    const auto wedge = library.Find<bw::Mesh>(art::CourseArt::UnitWedge);
    const bwtest::EdgeReport edges = bwtest::Edges(wedge->Positions(), wedge->Indices());
    EXPECT_EQ(edges.boundaryEdges, 0);
    EXPECT_EQ(edges.badEdges, 0);
    // Half the volume of a unit cube, and positive, which also shows that the faces are wound
    // outwards.
    EXPECT_NEAR(bwtest::SignedVolume(wedge->Positions(), wedge->Indices()), 0.5f, 1e-4f);
}

TEST(FoodModelsTest, EveryFoodIsDressedInPiecesOfTheLibrarysMeshesAndMaterials) {
    bw::AssetLibrary library;
    art::FoodModels models(library);
    ASSERT_EQ(art::FoodModels::Names().size(), 5u);
    for (const std::string& name : art::FoodModels::Names()) {
        SCOPED_TRACE(name);
        bw::Template food(name);
        bw::SceneObject& visual = food.Root().CreateChild("Visual");
        // Set before dressing, so that the pieces can take it over as they are made.
        visual.SetLayer(2);
        models.Dress(name, visual);
        // At least two pieces, which also keeps the loop below from passing with nothing to look
        // at.
        ASSERT_GE(visual.Node().ChildCount(), 2u);
        for (std::size_t i = 0; i < visual.Node().ChildCount(); ++i) {
            bw::SceneObject& piece = visual.Node().Child(i).Owner();
            EXPECT_EQ(piece.Layer(), 2) << "pieces take the layer of the part they are on";
            const auto* renderer = piece.GetComponent<bw::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << piece.Name();
            ASSERT_NE(renderer->mesh, nullptr);
            // Looking the mesh up by its own name must lead back to the same object; a private
            // copy would fail here even if it looked identical.
            EXPECT_EQ(library.Find<bw::Mesh>(renderer->mesh->Name()), renderer->mesh);
            ASSERT_EQ(renderer->materials.size(), 1u);
            EXPECT_EQ(library.Find<bw::Material>(renderer->materials[0]->Name()), renderer->materials[0]);
        }
    }

    bw::Template pizza("Pizza");
    // Measured after the real foods were dressed, so anything they added to the library is already
    // counted.
    const std::size_t before = library.Size();
    // An unknown name has to be refused before anything is built: no half-made pieces on the
    // object and no new assets in the library.
    EXPECT_THROW(models.Dress("Pizza", pizza.Root()), std::invalid_argument);
    EXPECT_EQ(pizza.Root().Node().ChildCount(), 0u);
    EXPECT_EQ(library.Size(), before);
}

TEST(CharacterModelTest, DressesABodyThatSwellsWithTwoEyes) {
    bw::AssetLibrary library;
    const art::CharacterModel look(library);
    // The skin is made apart from the body and passed in, so characters can wear different colours
    // over one body mesh.
    const auto skin = look.Skin("PlayerSkin", art::CharacterModel::PlayerSkin());
    EXPECT_EQ(library.Find<bw::Material>("PlayerSkin"), skin);

    bw::Template character("Character");
    bw::SceneObject& model = character.Root().CreateChild("Model");
    bw::SkinnedMesh& body = look.Dress(model, skin);
    // The returned component sits on a child of the model, and the same name finds both that child
    // and the mesh in the library.
    EXPECT_EQ(model.Node().Find(art::CharacterModel::BodyName), &body.Owner().Node());
    EXPECT_EQ(body.mesh, library.Find<bw::Mesh>(art::CharacterModel::BodyName));
    // The weight below is read by index, so the fat shape must be number 0.
    EXPECT_EQ(body.mesh->BlendShapeIndex("Fat"), 0);
    EXPECT_EQ(body.GetBlendShapeWeight(0), 0.0f) << "a character starts thin";
    ASSERT_EQ(body.materials.size(), 1u);
    EXPECT_EQ(body.materials[0], skin);
    // Paths go through the eye to its pupil, so each pupil must be a child of its eye and move
    // with it.
    ASSERT_NE(model.Node().Find("EyeLeft/Pupil"), nullptr);
    ASSERT_NE(model.Node().Find("EyeRight/Pupil"), nullptr);
    // The eyes sit on the front of the head, one each side.
    EXPECT_LT(model.Node().Find("EyeLeft")->LocalPosition().x, 0.0f);
    EXPECT_GT(model.Node().Find("EyeRight")->LocalPosition().x, 0.0f);
    // Above 70 % of the body's height; for a body 6 units tall that is 4.2.
    EXPECT_GT(model.Node().Find("EyeLeft")->LocalPosition().y, body.mesh->GetBounds().max.y * 0.7f);
}

TEST(RaceAnimatorsTest, TheCharacterControllerIsSoundAndItsBodyMovesAroundItsRestBelowTheMiddle) {
    bw::AssetLibrary library;
    // The second argument is how far the body rests below the character's middle, so its rest
    // height is y = -3 here.
    const art::RaceAnimators animators = art::RaceAnimators::Make(library, 3.0f);
    EXPECT_EQ(library.Find<bw::AnimatorAsset>(art::RaceAnimators::Character), animators.character);
    EXPECT_EQ(library.Find<bw::AnimatorAsset>(art::RaceAnimators::FoodSpin), animators.foodSpin);
    EXPECT_TRUE(animators.character->Problems().empty());
    EXPECT_TRUE(animators.foodSpin->Problems().empty());
    // The triggers the race's behaviours set.
    for (const char* trigger : {"Start", "Jump", "JumpEnd", "Fall", "Finish"})
        EXPECT_NE(animators.character->FindParameter(trigger), nullptr) << trigger;
    EXPECT_NE(animators.foodSpin->FindParameter("StartRotate"), nullptr);

    // Every clip that moves the body keeps it near its rest, 3 below the character's middle.
    int moving = 0;
    for (const auto& clip : animators.character->Clips()) {
        for (const bw::AnimationTrack& track : clip->Tracks()) {
            // Only position tracks carry a height; the y of another property would mean something
            // else.
            if (track.Property() != bw::TrackProperty::Position) continue;
            // Only the body part may be moved. Shifting another object would break the rest height
            // checked below.
            EXPECT_EQ(track.Path(), art::RaceAnimators::CharacterBody);
            ++moving;
            for (const bw::Keyframe& key : track.Keys()) {
                // Within 3 of the rest at -3, so keys may lie anywhere from -6 to 0.
                EXPECT_NEAR(key.value.y, -3.0f, 3.0f) << clip->Name();
                EXPECT_LE(key.value.y, 0.0f) << clip->Name() << ": the body stays below the middle";
            }
        }
    }
    // Counts tracks, not clips, and makes sure the checks in the loop really ran.
    EXPECT_GE(moving, 3);
    // Made in the same library under the same names, while the first set stays alive through its
    // own pointers and can still be compared.
    const art::RaceAnimators higher = art::RaceAnimators::Make(library, 5.0f);
    // Relies on the first track of the Idle clip being the one that places the body. At time 0 the
    // two rests are -3 and -5, so the difference is -2.
    const bw::Vec4 low = animators.character->FindState("Idle")->clip->Tracks()[0].Sample(0.0f);
    const bw::Vec4 high = higher.character->FindState("Idle")->clip->Tracks()[0].Sample(0.0f);
    EXPECT_NEAR(high.y - low.y, -2.0f, 1e-5f);
}

TEST(RaceEffectsTest, EffectsAreInTheLibraryAndFartPuffsWaitSwitchedOff) {
    bw::AssetLibrary library;
    const art::RaceEffects effects = art::RaceEffects::Make(library);
    for (const char* name : {art::RaceEffects::EatBurst, art::RaceEffects::Splash,
                             art::RaceEffects::FinishBurst, art::RaceEffects::Firework}) {
        EXPECT_NE(library.Find<bw::Template>(name), nullptr) << name;
    }
    // The effect component must be on the root of the template, not on a child.
    EXPECT_NE(effects.eatBurst->Root().GetComponent<bw::ParticleEffect>(), nullptr);
    // Stops the test here on a mismatch, because the loop below uses the kind as an index into
    // this list.
    ASSERT_EQ(effects.fartPuffs.size(), static_cast<std::size_t>(art::RaceEffects::FartKinds));

    bw::Template character("Character");
    for (int kind = 0; kind < art::RaceEffects::FartKinds; ++kind) {
        // The puff is added to an existing character rather than spawned from a template, so it
        // stays with the character and only has to be switched on.
        bw::SceneObject& puff = effects.AddFart(character.Root(), kind);
        EXPECT_FALSE(puff.ActiveSelf()) << "a character farts only when it flies";
        const auto* effect = puff.GetComponent<bw::ParticleEffect>();
        ASSERT_NE(effect, nullptr);
        // A looping effect keeps emitting for as long as it is switched on, however long the
        // flight lasts.
        EXPECT_TRUE(effect->looping);
        EXPECT_EQ(effect->material, effects.fartPuffs[static_cast<std::size_t>(kind)]);
        // Characters face +z, so a negative z blows the puff out behind them.
        EXPECT_LT(effect->emitDirection.z, 0.0f) << "out of the back";
    }
}

}  // namespace
