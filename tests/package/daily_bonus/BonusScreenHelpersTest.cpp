// The small helpers of the bonus screen: the turning light rays, the developer day counter,
// the mesh swap of the authoring helper, the tile row filled from its children, and the
// registered names of every behaviour.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/DevPanel.h"
#include "package/daily_bonus/ExampleTrueCodding.h"
#include "package/daily_bonus/RegisterDailyBonusTypes.h"
#include "package/daily_bonus/RewardTextView.h"
#include "package/daily_bonus/RotateChestLight.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace bonustest {
namespace {

namespace Bonus = Packages::Scripts::Runtime::DailyBonus;

// Fixture whose environment, and with it the store, lasts for one whole test, so a value stored
// under the first loaded scene is still there for the second. The engine is declared after the
// environment and is therefore destroyed before it.
class BonusHelpersTest : public ::testing::Test {
  protected:
    // Loads the scene "Helpers" built by `build` and runs its first frame.
    void Load(std::function<void(bw::Scene&)> build) {
        // Some tests call this twice with different builders, so registering the same name again
        // has to replace the earlier builder.
        engine.Scenes().Register("Helpers", std::move(build));
        engine.Scenes().LoadNow("Helpers");
        // The components need this frame to run their start code before a test reads what they
        // show.
        engine.RunFrames(1);
    }
    // Builders capture locals of the test body by reference, and those are gone by now, so the
    // scene may only be unloaded here, not loaded again.
    void TearDown() override { engine.Scenes().Unload(); }

    bwtest::package::PackageTestEnvironment env;
    bw::Engine engine;
};

TEST_F(BonusHelpersTest, ChestLightTurnsOneDegreeAboutItsZAxisEachPhysicsStep) {
    bw::SceneObject* light = nullptr;
    Load([&](bw::Scene& scene) {
        light = &scene.CreateObject("Rays");
        // The tilt about x makes the object's own z axis differ from the world's, so a turn about
        // the wrong axis would not match the expected rotation.
        light->Node().SetLocalEulerAngles({30, 0, 0});
        light->AddComponent<Bonus::RotateChestLight>();
    });
    // Read after the first frame, so a physics step taken while loading is not counted in the 50.
    const bw::Quat before = light->Node().LocalRotation();
    engine.RunFor(1.0);  // 50 physics steps
    // Multiplying on the right turns about the local axis: 50 steps of one degree give 50 degrees
    // about the tilted z.
    const bw::Quat expected = before * bw::EulerToQuat({0, 0, 50});
    const bw::Quat actual = light->Node().LocalRotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared; 1 means equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

TEST_F(BonusHelpersTest, DevPanelShowsAndKeepsItsOwnDayCounter) {
    Bonus::DevPanel* panel = nullptr;
    bw::Text* preview = nullptr;
    // Kept in a variable because the scene is loaded twice; each run points panel and preview at
    // the new objects, as those of the earlier scene are no longer valid.
    auto build = [&](bw::Scene& scene) {
        bw::SceneObject& object = scene.CreateObject("DevPanel");
        preview = &object.CreateChild("Preview").AddComponent<bw::Text>();
        panel = &object.AddComponent<Bonus::DevPanel>();
        panel->previewText = preview;
    };
    Load(build);
    // With nothing stored the counter starts at 1, so the two NextDay calls below lead to 3.
    EXPECT_EQ(panel->NowDay(), 1);
    EXPECT_EQ(preview->text, "1");
    panel->NextDay();
    panel->NextDay();
    EXPECT_EQ(preview->text, "3");
    EXPECT_EQ(env.Store().GetInt(Bonus::DevPanel::ExampleDayNumberPrefs), 3);
    panel->SetNowDay(9);
    EXPECT_EQ(preview->text, "9");
    EXPECT_EQ(env.Store().GetInt(Bonus::DevPanel::ExampleDayNumberPrefs), 3) << "only NextDay stores";

    // The reload shows 3 and not 9: the day set through SetNowDay lived only in the panel that is
    // now gone.
    Load(build);
    EXPECT_EQ(preview->text, "3");
    EXPECT_EQ(env.Store().GetInt("DaysForWaiting", -1), -1) << "the bonus itself is untouched";
}

TEST_F(BonusHelpersTest, DevPanelTakesItsDayFromTheStoreWhenCreatedWhateverTheEditorSet) {
    struct Case {
        int stored;  // 0: nothing stored
        int expected;
    };
    // The case with nothing stored must come first, because the store is kept between iterations
    // and nothing here deletes the key.
    for (const Case& c : {Case{0, 1}, Case{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        if (c.stored) env.Store().SetInt(Bonus::DevPanel::ExampleDayNumberPrefs, c.stored);
        Bonus::DevPanel* panel = nullptr;
        bw::Text* preview = nullptr;
        Load([&](bw::Scene& scene) {
            bw::SceneObject& object = scene.CreateObject("DevPanel");
            preview = &object.CreateChild("Preview").AddComponent<bw::Text>();
            panel = &object.AddComponent<Bonus::DevPanel>();
            panel->previewText = preview;
            // Set after the component was added, so the checks hold only if the panel takes its
            // day later than this, during the first frame. The 7 must not survive in either case.
            panel->nowDay = 7;
        });
        EXPECT_EQ(panel->nowDay, c.expected);
        EXPECT_EQ(panel->NowDay(), c.expected);
        EXPECT_EQ(preview->text, std::to_string(c.expected));
    }
}

TEST_F(BonusHelpersTest, MeshSwapTakesTheMeshOfTheSameNamedTemplateChild) {
    auto body = std::make_shared<bw::Mesh>("SlimBody");
    auto skins = std::make_shared<bw::Template>("Skins");
    // Hat comes before Body and carries another renderer type, so taking the first child instead
    // of matching by name would give the wrong result.
    skins->Root().CreateChild("Hat").AddComponent<bw::MeshRenderer>().mesh =
        std::make_shared<bw::Mesh>("Hat");
    skins->Root().CreateChild("Body").AddComponent<bw::SkinnedMesh>().mesh = body;

    bw::SkinnedMesh* renderer = nullptr;
    Bonus::ExampleTrueCodding* swap = nullptr;
    Load([&](bw::Scene& scene) {
        bw::SceneObject& character = scene.CreateObject("Character");
        // Body lies two levels below the character but directly below the template's root: the
        // match goes by the object's name, not by its path.
        renderer = &character.CreateChild("Model").CreateChild("Body").AddComponent<bw::SkinnedMesh>();
        renderer->mesh = std::make_shared<bw::Mesh>("FatBody");
        swap = &character.AddComponent<Bonus::ExampleTrueCodding>();
        swap->templateSkinObject = skins;
    });
    swap->InitialMeshComponent();
    EXPECT_EQ(renderer->mesh, body);
    EXPECT_EQ(swap->ResultChildMesh("Nose"), nullptr);

    // After the rename the template has no matching child, so the second swap has to clear the
    // mesh that the first one set instead of leaving it.
    renderer->Owner().SetName("Tail");
    swap->InitialMeshComponent();
    EXPECT_EQ(renderer->mesh, nullptr) << "no child of that name: no mesh";
}

TEST_F(BonusHelpersTest, TileRowCanBeFilledFromItsChildrenInOrder) {
    Bonus::DaysInfoView* row = nullptr;
    Load([&](bw::Scene& scene) {
        bw::SceneObject& object = scene.CreateObject("Days");
        for (const char* name : {"Day1", "Day2", "Day3"})
            object.CreateChild(name);
        row = &object.AddComponent<Bonus::DaysInfoView>();
    });
    row->InitialAllChildSprites();
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(row->DaysSprites().size(), 3u);
    EXPECT_EQ(row->DaysSprites()[0]->Name(), "Day1");
    EXPECT_EQ(row->DaysSprites()[2]->Name(), "Day3");
}

TEST(DailyBonusTypes, EveryBehaviourIsRegisteredUnderItsFullName) {
    bw::ComponentRegistry registry;
    Bonus::RegisterDailyBonusTypes(registry);
    // Written out in full instead of using the TypeName constants, so that a changed constant
    // fails here. Scene data refers to component types by such names.
    const std::vector<std::string> names = {
        "Packages.Scripts.Runtime.DailyBonus.DailyBonusScreen",
        "Packages.Scripts.Runtime.DailyBonus.DailyBonusController",
        "Packages.Scripts.Runtime.DailyBonus.CompletedDaysSkin",
        "Packages.Scripts.Runtime.DailyBonus.RewardTextView",
        "Packages.Scripts.Runtime.DailyBonus.DaysInfoView",
        "Packages.Scripts.Runtime.DailyBonus.RotateChestLight",
        "Packages.Scripts.Runtime.DailyBonus.DevPanel",
        "Packages.Scripts.Runtime.DailyBonus.ExampleTrueCodding",
        "Packages.Scripts.Runtime.DailyBonus.CustomChestBoxScreen",
    };
    for (const std::string& name : names) {
        // Checked in both directions: the name creates a component, and the registry finds the
        // same name again from the created object.
        const std::unique_ptr<bw::Component> made = registry.Create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(registry.NameOf(*made), name);
    }
}

}  // namespace
}  // namespace bonustest
