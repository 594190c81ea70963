// The race screens come from scene data: their reference holders and the level progress bar
// load under their registered names with their references resolved inside the tree.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "package/core/RegisterPackageCoreTypes.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/ProgressBar.h"
#include "package/screens/RegisterScreensTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

namespace Game = Packages::Scripts::Runtime::Screens::GameScreen;

// References in the fields are paths from the screen's root, without the root's own name, even
// when they are written deep in the tree: the slider on Segment names its fill as
// LevelProgress/Segment/Fill. In the preset, UiElements and IsActive are parallel lists, so
// ButtonRestart is paired with false.
const char* const GameScreenJson = R"({
  "name": "GameScreen",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Packages.Scripts.Runtime.Screens.GameScreen.GameScreenReferenceHolderMono", "fields": {
      "buttonPause": "ButtonPause", "buttonRestart": "ButtonRestart", "buttonLevelSkip": "",
      "screenPresetGame": "ScreenPresetGame"}}
  ],
  "children": [
    {"name": "ButtonPause", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "ButtonRestart", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "LevelProgress",
     "components": [
       {"type": "UiRect", "fields": {"sizeDelta": [240, 30]}},
       {"type": "Packages.Scripts.Runtime.Screens.GameScreen.ProgressBar", "fields": {
         "_mainSlider": "LevelProgress/Segment", "_maxWidth": 240}}],
     "children": [
       {"name": "Segment",
        "components": [{"type": "UiRect"}, {"type": "Slider", "fields": {"fillRect": "LevelProgress/Segment/Fill"}}],
        "children": [{"name": "Fill", "components": [{"type": "UiRect"}]}]}]},
    {"name": "ScreenPresetGame",
     "components": [
       {"type": "UiRect"},
       {"type": "ScreenStateReaderMono"},
       {"type": "ScreenStatePreset", "fields": {"UiElements": ["ButtonRestart"], "IsActive": [false]}}]}
  ]
})";

// Loads the JSON through the registry, builds the screen over the loaded holder, then plays the
// preset and splits the progress bar to show that the loaded parts work together.
TEST(ScreensSceneDataTest, TheGameScreenLoadsWithItsHolderAndProgressBar) {
    bwtest::package::ScreenTestScene s;
    bw::ComponentRegistry registry;
    // All three groups of types are registered before the load, because the loader turns the type
    // names in the JSON into components through this registry.
    bw::RegisterUiTypes(registry);
    Packages::Scripts::Runtime::RegisterPackageCoreTypes(registry);
    Packages::Scripts::Runtime::Screens::RegisterScreensTypes(registry);

    // The tree is attached under the provider's object, which is why the provider's paths below
    // begin with GameScreen. The null stands where an asset library could go; this JSON names no
    // pictures.
    bw::SceneObject& screen = bw::ObjectTreeJson::LoadInto(s.Scene(), nlohmann::json::parse(GameScreenJson),
                                                           &s.Provider().Owner(), {&registry, nullptr});
    auto* holder = screen.GetComponent<Game::GameScreenReferenceHolderMono>();
    ASSERT_NE(holder, nullptr);
    Game::GameScreenImpl game(*holder, nullptr);
    // The expected buttons are found by path in the loaded tree, independently of the holder's
    // references.
    EXPECT_EQ(game.ButtonPause(), &s.Provider().GetButtonByName("GameScreen/ButtonPause"));
    EXPECT_EQ(game.ButtonRestart(), &s.Provider().GetButtonByName("GameScreen/ButtonRestart"));
    EXPECT_EQ(game.ButtonLevelSkip(), nullptr);
    EXPECT_EQ(game.ScreenPresetGame(), &s.Provider().GetElementByName("GameScreen/ScreenPresetGame"));

    // The preset named by the holder plays: it switches the restart button off.
    game.Show();
    s.Frame();
    // The property still finds the button although its object is now switched off: being inactive
    // does not hide a component from the lookup.
    EXPECT_FALSE(game.ButtonRestart()->Owner().ActiveSelf());

    auto* bar = s.Provider().GetElementByName("GameScreen/LevelProgress").GetComponent<Game::ProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->MaxWidth(), 240.0f);
    ASSERT_EQ(bar->SlidersList().size(), 1u) << "listed when the loaded bar was switched on";
    // The width of 240 is shared by four segments of 60. The first is centred at -120 + 30 = -90
    // and the last at 120 - 30 = 90, which are the positions expected below.
    bar->SetSliderCount(4);
    bar->UpdateProgressValue(1.5f);
    ASSERT_EQ(bar->SlidersList().size(), 4u);
    EXPECT_FLOAT_EQ(bar->RectSlidersList()[0]->Node().LocalPosition().x, -90.0f);
    EXPECT_FLOAT_EQ(bar->RectSlidersList()[3]->Node().LocalPosition().x, 90.0f);
    // Progress is counted in segments: of 1.5, the first segment takes 1, the second the remaining
    // 0.5, and nothing is left for the third.
    EXPECT_FLOAT_EQ(bar->SlidersList()[1]->Value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->SlidersList()[2]->Value(), 0.0f);

    // Every behaviour of the race screens is known under its qualified name.
    for (const char* name : {"Packages.Scripts.Runtime.Screens.StartScreen.StartScreenReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.GameScreen.GameScreenReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.GameScreen.ProgressBar",
                             "Packages.Scripts.Runtime.Screens.PauseScreen.PauseScreenReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.FailScreen.FailScreenReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.FinalScreen.FinalScreenReferenceHolderMono"}) {
        // Scene data refers to behaviours by these exact strings, so renaming a registration would
        // stop existing scene data from loading. The name is printed on failure because all rows
        // share this line.
        EXPECT_TRUE(registry.Has(name)) << name;
    }
}

}  // namespace
