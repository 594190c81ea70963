// Screens come from scene data: the framework's behaviours load with their fields from the
// object-tree JSON and play as they do when built in code.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "package/core/BaseScreenImpl.h"
#include "package/core/DarkBackground.h"
#include "package/core/RegisterPackageCoreTypes.h"
#include "package/core/ScreenSafeArea.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Screen.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::ScreenPreset::ScreenSafeArea;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::Screens::BaseScreenImpl;
using Packages::Scripts::Runtime::Screens::DarkBackground;

// Parses a small pause screen from JSON, loads it under the provider of a test scene and follows
// it through its life: the fit to the safe area, the fade of the backdrop, the delayed and gliding
// button, and the save back to JSON. The type names in the tree are resolved through a component
// registry, which has to be filled before the load. The checks read live objects by their paths,
// and several expected numbers come straight from the fields in this text.
const char* const PauseScreenJson = R"({
  "name": "PauseScreen",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "ScreenSafeArea", "fields": {"_SafeTop": true, "_SafeButtom": false}}
  ],
  "children": [
    {"name": "DarkBackground",
     "components": [{"type": "UiRect"},
                    {"type": "DarkBackground", "fields": {"_maxAlpha": 0.5, "_dimmingSpeed": 0.25, "_color": [0, 0, 0, 1]}}],
     "children": [{"name": "Image", "components": [{"type": "UiRect"}, {"type": "Image"}]}]},
    {"name": "ButtonContinue", "active": false,
     "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "ScreenPresetPause",
     "components": [
       {"type": "UiRect"},
       {"type": "ScreenStateReaderMono"},
       {"type": "ScreenStatePreset", "fields": {
         "AdsExist": true, "MovementMinSpeed": 0.5, "MovementMaxSpeed": 0.5,
         "UiElements": ["ButtonContinue"], "IsActive": [true], "StartTime": [0.25],
         "EditStartPosition": [true], "NewStartPosition": [[0, -400]],
         "MoveAfterStart": [true], "Movement": [{"Time": [0.1], "Pos": [[0, 0]]}]}}
     ]}
  ]
})";

TEST(SceneDataTest, AScreenLoadedFromItsTreePlaysItsPresetAndFitsTheSafeArea) {
    bwtest::package::ScreenTestScene s;
    // Has to be in place before the load, because the fit happens when the component is created.
    bw::Screen::SetSafeArea({0, 100, 1080, 1700});
    bw::ComponentRegistry registry;
    bw::RegisterUiTypes(registry);
    Packages::Scripts::Runtime::RegisterPackageCoreTypes(registry);

    // Loading under the provider's owner is what makes paths such as PauseScreen/DarkBackground
    // resolve below.
    bw::SceneObject& screen = bw::ObjectTreeJson::LoadInto(s.Scene(), nlohmann::json::parse(PauseScreenJson),
                                                           &s.Provider().Owner(), {&registry, nullptr});
    // The fit ran at creation with the loaded flags: the top fitted, the bottom kept.
    const bw::UiRect& rect = *screen.GetComponent<bw::UiRect>();
    // The area begins at 100 and is 1700 high, so its top edge lies at 1800 of 1920, an anchor of
    // 0.9375.
    EXPECT_NEAR(rect.AnchorMax().y, 1800 / 1920.0f, 1e-6f);
    EXPECT_EQ(rect.AnchorMin().y, 0.0f);
    ASSERT_NE(screen.GetComponent<ScreenSafeArea>(), nullptr);
    EXPECT_FALSE(screen.GetComponent<ScreenSafeArea>()->SafeButtom());

    // The backdrop faded in with its loaded speed: 0.25, 0.5, 0.75.
    auto& backdrop =
        *s.Provider().GetElementByName("PauseScreen/DarkBackground").GetComponent<DarkBackground>();
    s.Frame(5, 0.02f);
    // The result is one step of 0.25 above the loaded _maxAlpha of 0.5, so a change to when the
    // fade ends shows here.
    EXPECT_NEAR(backdrop.Owner().Node().Child(0).Owner().GetComponent<bw::Image>()->color.a, 0.75f, 1e-6f);

    bw::SceneObject& preset = s.Provider().GetElementByName("PauseScreen/ScreenPresetPause");
    bw::Button& button = s.Provider().GetButtonByName("PauseScreen/ButtonContinue");
    const ScreenStatePreset& variant = *preset.GetComponent<ScreenStatePreset>();
    ASSERT_EQ(variant.UiElements.size(), 1u);
    // The JSON gives only the bare name ButtonContinue; after the load the entry has to point at
    // the live rectangle.
    EXPECT_EQ(variant.UiElements[0].Get(), button.Owner().GetComponent<bw::UiRect>());

    BaseScreenImpl pause(&preset, nullptr);
    pause.Show();
    EXPECT_EQ(button.Owner().GetComponent<bw::UiRect>()->AnchoredPosition(), (bw::Vec2{0, -400}));
    // The loaded StartTime is 0.25 s, so the button is still off at 0.2 s and on at 0.3 s.
    s.RunFor(0.2);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    s.RunFor(0.1);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    s.RunFor(1.0);
    // With both speeds at 0.5 each move halves the distance: 400, 200, 100 and so on, below 1
    // after nine moves (400 / 512 = 0.78).
    EXPECT_NEAR(button.Owner().GetComponent<bw::UiRect>()->AnchoredPosition().y, 0.0f, 1.0f);

    // Saved again, the tree keeps the framework's fields.
    const nlohmann::json saved = bw::ObjectTreeJson::Save(screen, {&registry, nullptr});
    // Children and components keep their order when saved, so index 2 is again the preset object
    // and its ScreenStatePreset. 0.25 is exact in binary, which allows a plain comparison.
    EXPECT_EQ(saved["children"][2]["components"][2]["fields"]["StartTime"], nlohmann::json::array({0.25}));
    EXPECT_EQ(saved["components"][1]["fields"]["_SafeButtom"], false);
}

}  // namespace
