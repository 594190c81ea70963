// The screens' object trees as the package reads them: every screen of the name table under
// the provider, reference holders whose every field is set and stays inside its screen,
// preset objects with a reader and variants, button fields on buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/GameLayers.h"
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"
#include "package/core/OrvaneScreensName.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "package/store/ShopFactory.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/screens/ScreenTreeWalk.h"
#include "tests/app/screens/ScreensScene.h"

namespace screenstest {
namespace {

using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;
using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;

// The list is kept by hand, and the first test below looks up only what stands in it. A screen
// added to OrvaneScreensName must be added here too, or that test does not notice when it is not
// under the provider. ReusableUI is the one entry expected to be on from the start.
const std::vector<std::string_view> TableNames = {
    OrvaneScreensName::StartScreen,    OrvaneScreensName::GameScreen,    OrvaneScreensName::Final,
    OrvaneScreensName::Fail,           OrvaneScreensName::Pause,         OrvaneScreensName::ChestRoomScreen,
    OrvaneScreensName::ChestBoxScreen, OrvaneScreensName::Settings,      OrvaneScreensName::ReusableUI,
    OrvaneScreensName::GDPR,           OrvaneScreensName::RateUs,        OrvaneScreensName::Loading,
    OrvaneScreensName::Shop,           OrvaneScreensName::DailyMissions, OrvaneScreensName::NativeShop,
    OrvaneScreensName::VipLevel};

// Two tests below pick out holders by finding "ReferenceHolderMono" in this registered name. A
// holder class registered without that piece would be passed over, with no failure to show it.
std::string TypeName(const bw::Component& component) {
    return bw::ComponentRegistry::Global().NameOf(component);
}

// GoogleTest makes a new fixture object for each TEST_F, so each test builds its own ScreensScene
// before its body runs, and changes one test makes to the object tree are not seen by the next.
class ScreenSetTest : public ::testing::Test {
  protected:
    ScreensScene s;
    bw::SceneObject& Provider() { return s.set.provider->Owner(); }
    bw::SceneObject& ReusableUI() { return *s.set.reusable.root; }
};

// Each name is looked up in two ways, through the output pointer of TryGetElementInChild and
// through GetElementByName. Addresses are compared, so both lookups must lead to the very same
// object.
TEST_F(ScreenSetTest, EveryScreenOfTheTableIsAChildOfTheProviderAndOffUntilShown) {
    for (std::string_view name : TableNames) {
        SCOPED_TRACE(std::string(name));
        bw::SceneObject* screen = nullptr;
        // An ASSERT, since the lines below dereference the pointer. It leaves the whole test, so
        // the first name not found also ends the checks on the names after it.
        ASSERT_TRUE(s.set.provider->TryGetElementInChild(screen, Provider(), std::string(name)));
        // The shared panels are always there; every screen waits to be shown.
        EXPECT_EQ(screen->ActiveSelf(), name == OrvaneScreensName::ReusableUI);
        EXPECT_EQ(&s.set.provider->GetElementByName(std::string(name)), screen);
    }
    // The shared panels draw over every screen.
    EXPECT_EQ(&Provider().Node().Child(Provider().Node().ChildCount() - 1).Owner(), &ReusableUI());
    EXPECT_TRUE(s.set.canvas);
    EXPECT_EQ(s.set.canvas->Layer(), art::GameLayers::UIScreen);
    EXPECT_EQ(Provider().Layer(), art::GameLayers::UIScreen);
}

// Two rules are checked on each component in the trees: a holder's fields are all set, and an
// object that any component's field leads to lies in the same screen or in the shared panels. A
// start screen field that led to a button of the pause screen would break the second rule.
TEST_F(ScreenSetTest, EveryHolderFieldIsSetAndPointsInsideItsScreen) {
    // Keeps the test from passing on nothing: with an empty tree the loops check no field at all,
    // and the lower bound at the end then fails.
    int holders = 0;
    for (std::size_t i = 0; i < Provider().Node().ChildCount(); ++i) {
        bw::SceneObject& screen = Provider().Node().Child(i).Owner();
        for (bw::SceneObject* object : Tree(screen)) {
            for (const auto& component : object->Components()) {
                const std::string type = TypeName(*component);
                SCOPED_TRACE(screen.Name() + ": " + object->Name() + " " + type);
                const bool holder = type.find("ReferenceHolderMono") != std::string::npos;
                holders += holder ? 1 : 0;
                // Items of a list come back as separate fields under the list's name, so one empty
                // slot in a holder's list is enough to fail the null check.
                for (const ReferenceField& field : References(*component)) {
                    SCOPED_TRACE(field.name);
                    // A holder names every element; other behaviours may leave optional ones.
                    if (holder) {
                        EXPECT_NE(field.target, nullptr);
                    }
                    // ObjectOf gives null for an empty field and also for a target that is neither
                    // a scene object nor a component. Such a target has no place in the tree, so
                    // only the null check above applies to it.
                    bw::SceneObject* target = ObjectOf(field.target);
                    if (!target) continue;
                    // The shared panels, and the flight manager carrier, may be used by any screen.
                    EXPECT_TRUE(IsInside(*target, screen) || IsInside(*target, ReusableUI()))
                        << "points at " << target->Name() << " outside its screen";
                }
            }
        }
    }
    // Start, game, pause, fail, final, settings, consent, chest box, chest room and its nine
    // chests, the final screen's chest progress and the counter's holders.
    EXPECT_GE(holders, 21);
}

// A preset object is recognised by its ScreenStateReaderMono and not by its name. The checks go
// from its place in the tree to its variants, and from there to the elements each variant lists.
TEST_F(ScreenSetTest, PresetObjectsCarryAReaderAndVariantsOfTheirOwnScreen) {
    int readers = 0;
    for (std::size_t i = 0; i < Provider().Node().ChildCount(); ++i) {
        bw::SceneObject& screen = Provider().Node().Child(i).Owner();
        for (bw::SceneObject* object : Tree(screen)) {
            if (!object->GetComponent<ScreenStateReaderMono>()) continue;
            ++readers;
            SCOPED_TRACE(screen.Name() + "/" + object->Name());
            // The walk goes to any depth, so a preset object put one level too deep, under a panel
            // of the screen, is still found and then fails here.
            EXPECT_EQ(object->Parent(), &screen) << "a preset object is a child of its screen";
            EXPECT_FALSE(object->ActiveSelf());
            const std::vector<ScreenStatePreset*> variants = object->GetComponents<ScreenStatePreset>();
            ASSERT_FALSE(variants.empty());
            if (variants.size() > 1) {
                // One variant for each advert state.
                ASSERT_EQ(variants.size(), 2u);
                EXPECT_NE(variants[0]->AdsExist, variants[1]->AdsExist);
            }
            for (ScreenStatePreset* preset : variants) {
                // The lists run in parallel: entry e of each one belongs to UiElements[e]. A
                // preset with 5 elements must therefore have 5 entries in each of the six other
                // lists, so adding an element means adding to all seven.
                const std::size_t n = preset->UiElements.size();
                EXPECT_GT(n, 0u);
                EXPECT_EQ(preset->IsActive.size(), n);
                EXPECT_EQ(preset->StartTime.size(), n);
                EXPECT_EQ(preset->EditStartPosition.size(), n);
                EXPECT_EQ(preset->NewStartPosition.size(), n);
                EXPECT_EQ(preset->MoveAfterStart.size(), n);
                EXPECT_EQ(preset->Movement.size(), n);
                for (std::size_t e = 0; e < n; ++e) {
                    ASSERT_TRUE(preset->UiElements[e]);
                    const bw::SceneObject& element = preset->UiElements[e]->Owner();
                    EXPECT_TRUE(IsInside(element, screen) || IsInside(element, ReusableUI()))
                        << element.Name();
                    // Delays stay short: a screen is complete within a second or so.
                    EXPECT_LE(preset->StartTime[e], 1.6f) << element.Name();
                }
            }
        }
    }
    // A lower bound, so presets may be added without touching the test, while a count of 23 or
    // less fails it, as does a walk that finds none.
    EXPECT_GE(readers, 24);
}

// Fields are judged by their names, so renaming a holder's field can take it out of these checks.
// Empty fields are skipped, because the holder test above already reports them.
TEST_F(ScreenSetTest, HolderPresetFieldsLeadToReadersAndButtonFieldsToButtons) {
    for (std::size_t i = 0; i < Provider().Node().ChildCount(); ++i) {
        bw::SceneObject& screen = Provider().Node().Child(i).Owner();
        for (bw::SceneObject* object : Tree(screen)) {
            for (const auto& component : object->Components()) {
                if (TypeName(*component).find("ReferenceHolderMono") == std::string::npos) continue;
                for (const ReferenceField& field : References(*component)) {
                    bw::SceneObject* target = ObjectOf(field.target);
                    if (!target) continue;
                    SCOPED_TRACE(screen.Name() + " " + field.name);
                    // With a start position of 0, rfind can match only at the very beginning,
                    // which makes this a prefix test: "screenPresetShown" is checked,
                    // "oldscreenPreset" is not.
                    if (field.name.rfind("screenPreset", 0) == 0) {
                        EXPECT_NE(target->GetComponent<ScreenStateReaderMono>(), nullptr);
                    }
                    // Case matters here: "buttonClose" passes by its prefix and "closeButton" by
                    // the capital B, while "closebutton" matches neither and is not checked.
                    const bool buttonField =
                        field.name.rfind("button", 0) == 0 || field.name.find("Button") != std::string::npos;
                    if (buttonField) {
                        EXPECT_NE(target->GetComponent<bw::Button>(), nullptr);
                    }
                }
            }
        }
    }
}

TEST_F(ScreenSetTest, TheReusablePanelsAndTheRewardServicesAreWired) {
    const app::ScreenSet::Reusable& r = s.set.reusable;
    // One ASSERT for the whole group, because the lines below dereference several of these
    // references and must not run when one is empty.
    ASSERT_TRUE(r.provider && r.counterProvider && r.counterHolder && r.counterSound && r.counterText &&
                r.levelText && r.globalDiamonds && r.counterCarrier && r.wallet && r.diamondProvider &&
                r.flightSound && r.flightManager && r.audioController);
    EXPECT_EQ(r.provider->PanelDiamondNumber(), &r.counterProvider->Owner());
    EXPECT_EQ(r.counterHolder->TextDiamondsNumber(), &r.counterText->Owner());
    // The counter's number is the panel's child, and pulses on the bool "Tick".
    EXPECT_EQ(r.counterText->Owner().Parent(), &r.counterProvider->Owner());
    auto* tick = r.counterText->Owner().GetComponent<bw::AnimationController>();
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->HasParameter("Tick"));
    // The carrier stays on (the store and the shop find it by its tag when they start).
    EXPECT_EQ(s.Scene().FindWithTag("GlobalDiamonds"), &*r.globalDiamonds);
    // Takes the parents into account as well, so switching off an object above the carrier fails
    // this even if the carrier itself is left on.
    EXPECT_TRUE(r.globalDiamonds->ActiveInHierarchy());
    EXPECT_TRUE(r.diamondProvider->DiamondSprite());
    // Every sound holder has a clip for every sound.
    EXPECT_TRUE(r.counterSound->OneCrystalCounting());
    EXPECT_TRUE(r.flightSound->Crumbled() && r.flightSound->Fly());
    EXPECT_TRUE(s.set.chestBox.sounds->Key() && s.set.chestBox.sounds->OpenChest() &&
                s.set.chestBox.sounds->FallChest() && s.set.chestBox.sounds->Flash());
    EXPECT_TRUE(s.set.chestRoom.sounds->Key() && s.set.chestRoom.sounds->OpenSmallChest() &&
                s.set.chestRoom.sounds->ShowPanel() && s.set.chestRoom.sounds->Flash() &&
                s.set.chestRoom.sounds->ShowChest() && s.set.chestRoom.sounds->FallChest());
}

TEST_F(ScreenSetTest, TheStoreShelvesAreBuiltFromTheCatalogue) {
    // Skins (8), premium skins (6) and blades (8): one shelf each; the prize diamonds none.
    ASSERT_EQ(s.set.shop.factory->Shelfs().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        bw::SceneObject* shelf = s.set.shop.factory->Shelfs()[i].Get();
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->Name(), "Shelf" + std::to_string(i));
    }
    // The count also pins the order of the shelves: if skins and premium skins changed places,
    // shelf 1 would hold 8 children instead of 6.
    EXPECT_EQ(s.set.shop.factory->Shelfs()[1]->Node().ChildCount(), 6u);
}

TEST(ScreenSetBuild, BuildsAgainInANewSceneLoadWithoutErrors) {
    // Declared before the scene, so it is already listening while the constructor builds the
    // screens. For the same reason this test does not use the fixture, whose scene exists before
    // the body starts.
    bw::LogCapture log;
    ScreensScene s;
    s.Frames(3);
    // A copy of the set, because s.set describes the new screens after Reload. The copy's
    // references are expected to turn empty once the old scene is gone, which is what the checks
    // on it look at.
    app::ScreenSet first = s.set;
    s.Reload();
    s.Frames(3);
    // The first load's screens are gone with their scene; the new ones are live.
    EXPECT_FALSE(first.provider);
    EXPECT_FALSE(first.finish.holder);
    ASSERT_TRUE(s.set.provider);
    EXPECT_TRUE(s.set.finish.holder);
    EXPECT_NE(s.set.provider.Get(), first.provider.Get());
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, bw::LogLevel::Error) << line.text;
}

TEST(ScreenSetBuild, WithoutACatalogueTheStoreSaysWhyItHasNoShelves) {
    bw::LogCapture log;
    SceneSetup setup;
    // Must be set before the scene is constructed, since the screens are built from this setup.
    setup.withCatalogue = false;
    ScreensScene s(setup);
    EXPECT_TRUE(s.set.shop.factory->Shelfs().empty());
    EXPECT_TRUE(log.Contains("no product catalogue", bw::LogLevel::Error));
}

}  // namespace
}  // namespace screenstest
