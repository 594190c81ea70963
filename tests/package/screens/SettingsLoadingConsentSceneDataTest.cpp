// The settings, loading and consent screens come from scene data: their behaviours load under
// their registered names, with references resolved inside the tree, pictures from the asset
// library and scene events wired by object and operation.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "package/core/RegisterPackageCoreTypes.h"
#include "package/screens/FakeLoading.h"
#include "package/screens/GDPRScreenImpl.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/RegisterScreensTypes.h"
#include "package/screens/RichTextLinkHandlerMono.h"
#include "package/screens/SettingsScreenImpl.h"
#include "package/screens/SettingsScreenReferenceHolderMono.h"
#include "package/screens/ToggleMono.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Slider.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

namespace Settings = Packages::Scripts::Runtime::Screens::SettingsScreen;
namespace Consent = Packages::Scripts::Runtime::Screens::GDPRScreen;
using Packages::Scripts::Runtime::Screens::LoadingScreen::FakeLoading;

// The settings window with one switch. TurnOnColor and TurnOffColor are names of sprites in the
// asset library, while the other references are paths from the root. ThenTurnOn is wired to press
// ButtonClose, which turns a fired event into a click that the test can count. The switch lies 200
// units off centre, away from the close button, which has no position of its own.
const char* const SettingsJson = R"({
  "name": "Settings",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Packages.Scripts.Runtime.Screens.SettingsScreen.SettingsScreenReferenceHolderMono", "fields": {
      "panelSettingsWindow": "PanelSettingsWindow", "toggleSound": "PanelSettingsWindow/ToggleSound",
      "buttonClose": "PanelSettingsWindow/ButtonClose", "screenPresetSettings": "ScreenPresetSettings"}}
  ],
  "children": [
    {"name": "PanelSettingsWindow", "components": [{"type": "UiRect", "fields": {"sizeDelta": [800, 900]}}],
     "children": [
       {"name": "ToggleSound",
        "components": [
          {"type": "UiRect", "fields": {"sizeDelta": [160, 80], "anchoredPosition": [0, 200]}}, {"type": "Image"},
          {"type": "Button"},
          {"type": "Packages.Scripts.Runtime.Screens.SettingsScreen.ToggleMono", "fields": {
            "_handle": "PanelSettingsWindow/ToggleSound/Handle", "_togglePanel": "PanelSettingsWindow/ToggleSound",
            "TurnOnColor": "SwitchOn", "TurnOffColor": "SwitchOff",
            "ThenTurnOn": {"calls": [{"target": "PanelSettingsWindow/ButtonClose", "operation": "Press"}]}}}],
        "children": [{"name": "Handle", "components": [{"type": "UiRect", "fields": {"sizeDelta": [60, 60]}}]}]},
       {"name": "ButtonClose", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "ScreenPresetSettings",
     "components": [{"type": "UiRect"}, {"type": "ScreenStateReaderMono"}, {"type": "ScreenStatePreset"}]}
  ]
})";

// A loading screen that lasts 0.5 s. Random timing is switched off so that the test knows when it
// ends, and the event at the end presses the Done button, where a listener can count it.
const char* const LoadingJson = R"({
  "name": "LoadingScreen",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Packages.Scripts.Runtime.Screens.LoadingScreen.FakeLoading", "fields": {
      "_progressBar": "Bar", "_progressText": "Caption", "_loadingTime": 0.5, "_randomizeTime": false,
      "loadEvent": {"calls": [{"target": "Done", "operation": "Press"}]}}}
  ],
  "children": [
    {"name": "Bar", "components": [{"type": "UiRect", "fields": {"sizeDelta": [600, 40]}}, {"type": "Slider"}]},
    {"name": "Caption", "components": [{"type": "UiRect"}, {"type": "Text", "fields": {"text": "Loading"}}]},
    {"name": "Done", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]}
  ]
})";

// The consent screen. The backslashes before the quotes in the link tag are for JSON: the raw
// string passes them through unchanged, and the parser turns them into plain quotes.
const char* const ConsentJson = R"({
  "name": "GDPR",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Packages.Scripts.Runtime.Screens.GDPRScreen.GDPRScreenReferenceHolderMono", "fields": {
      "textBody": "TextBody", "buttonPlay": "ButtonPlay", "screenPresetGDPR": "ScreenPresetGDPR"}}
  ],
  "children": [
    {"name": "TextBody", "components": [
      {"type": "UiRect", "fields": {"sizeDelta": [800, 200]}},
      {"type": "Text", "fields": {"text": "Read our <link=\"p\">Privacy Policy</link>"}},
      {"type": "Packages.Scripts.Runtime.Screens.GDPRScreen.RichTextLinkHandlerMono", "fields": {
        "privacyUrl": "https://breezeway.example/privacy"}}]},
    {"name": "ButtonPlay", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "ScreenPresetGDPR",
     "components": [{"type": "UiRect"}, {"type": "ScreenStateReaderMono"}, {"type": "ScreenStatePreset"}]}
  ]
})";

// Fixture with a filled type registry and a small asset library, shared by the loads of all three
// screens. Each test loads one JSON tree and builds the matching screen or fetches its component.
class SettingsLoadingConsentSceneDataTest : public ::testing::Test {
  protected:
    SettingsLoadingConsentSceneDataTest() {
        bw::RegisterUiTypes(registry);
        Packages::Scripts::Runtime::RegisterPackageCoreTypes(registry);
        Packages::Scripts::Runtime::Screens::RegisterScreensTypes(registry);
        // The sprites are declared after the library but are still ready here, because all members
        // are initialised before the constructor body runs. They must be in the library before a
        // load that names them.
        assets.Add(on);
        assets.Add(off);
    }

    // Parses the text and hangs the tree under the provider's object, returning its root.
    // Malformed JSON makes the parser throw, which fails the test at this point.
    bw::SceneObject& Load(const char* json) {
        return bw::ObjectTreeJson::LoadInto(s.Scene(), nlohmann::json::parse(json), &s.Provider().Owner(),
                                            {&registry, &assets});
    }

    bwtest::package::ScreenTestScene s;
    bw::ComponentRegistry registry;
    bw::AssetLibrary assets;
    std::shared_ptr<bw::Sprite> on = std::make_shared<bw::Sprite>("SwitchOn", nullptr);
    std::shared_ptr<bw::Sprite> off = std::make_shared<bw::Sprite>("SwitchOff", nullptr);
};

// Checks the loaded references first, then runs the switch for real: start-up on the off side, a
// tap, the wired event and the slide to the on side.
TEST_F(SettingsLoadingConsentSceneDataTest, TheSettingsScreenAndItsSwitchLoadAndTheSwitchSlidesOnAClick) {
    bw::SceneObject& screen = Load(SettingsJson);
    auto* holder = screen.GetComponent<Settings::SettingsScreenReferenceHolderMono>();
    ASSERT_NE(holder, nullptr);
    Settings::SettingsScreenImpl settings(*holder);
    EXPECT_EQ(settings.ButtonClose(),
              &s.Provider().GetButtonByName("Settings/PanelSettingsWindow/ButtonClose"));
    // The JSON does not mention a restore button, and a field left out reads as null.
    EXPECT_EQ(settings.ButtonRestore(), nullptr);
    EXPECT_EQ(settings.ScreenPresetsChanger().ActivePresetGo(),
              &s.Provider().GetElementByName("Settings/ScreenPresetSettings"));

    auto* toggle = settings.ToggleSound()->GetComponent<Settings::ToggleMono>();
    ASSERT_NE(toggle, nullptr);
    // These compare pointers, so the switch must hold the library's own sprite objects and not
    // merely sprites of the same name.
    EXPECT_EQ(toggle->TurnOnColor, on);
    EXPECT_EQ(toggle->TurnOffColor, off);
    // Counts presses of the close button. Start-up adds none, since a switch that starts off fires
    // ThenTurnOff, and only ThenTurnOn is wired.
    int closeClicks = 0;
    settings.ButtonClose()->onClick.AddListener([&] { ++closeClicks; });
    // Two frames are needed: the switch starts in the first, and its handle lands on the off side,
    // at -30, in the second.
    s.Frame(2);
    EXPECT_EQ(toggle->TogglePanel()->sprite, off);
    EXPECT_FLOAT_EQ(toggle->Handle()->AnchoredPosition().x, -30.0f);

    s.Tap(bwtest::package::ScreenTestScene::CentreOf(*settings.ToggleSound()->GetComponent<bw::UiRect>()));
    // Checked straight after the tap, because the event fires when the slide begins and not when
    // it ends.
    EXPECT_EQ(closeClicks, 1) << "ThenTurnOn is wired to the close button";
    // A full slide takes 12 steps at one per frame, so 20 frames are enough to finish it. The
    // state changes only at the end.
    s.Frame(20);
    EXPECT_TRUE(toggle->ActiveState());
    EXPECT_EQ(toggle->TogglePanel()->sprite, on);
}

// Runs the loaded bar past its end and checks that the event named in the JSON arrives exactly
// once.
TEST_F(SettingsLoadingConsentSceneDataTest, TheLoadingBarLoadsAndFiresItsWiredEvent) {
    bw::SceneObject& screen = Load(LoadingJson);
    auto* loading = screen.GetComponent<FakeLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->LoadingTime(), 0.5f);
    EXPECT_FALSE(loading->RandomizeTime());
    // The event presses this button, so its click count stands for the number of times the event
    // fired.
    int done = 0;
    s.Provider().GetButtonByName("LoadingScreen/Done").onClick.AddListener([&] { ++done; });
    // 0.6 s is a little more than the 0.5 s from the JSON, so the loading is over by the time of
    // the checks.
    s.RunFor(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(loading->ProgressBar()->Value(), 1.0f);
    EXPECT_EQ(loading->ProgressText()->text, "Loading 96%");
}

// Checks that the holder's references lead to the loaded objects, and that the link handler
// sitting beside the text kept its address.
TEST_F(SettingsLoadingConsentSceneDataTest, TheConsentScreenAndItsLinkHandlerLoad) {
    bw::SceneObject& screen = Load(ConsentJson);
    auto* holder = screen.GetComponent<Consent::GDPRScreenReferenceHolderMono>();
    ASSERT_NE(holder, nullptr);
    Consent::GDPRScreenImpl consent(*holder);
    EXPECT_EQ(consent.ButtonPlay(), &s.Provider().GetButtonByName("GDPR/ButtonPlay"));
    // The holder refers only to the text object. The handler is another component on that object
    // and has to be fetched from it.
    auto* link = consent.TextBody()->GetComponent<Consent::RichTextLinkHandlerMono>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->privacyUrl, "https://breezeway.example/privacy");
}

}  // namespace
