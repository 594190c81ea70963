// The start, game, pause and fail screens over their reference holders: the properties
// forward to the holder, button properties look the button up on every access, the default
// presets are the ones the holders name, and the pause screen switches its two layouts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "package/screens/FailScreenImpl.h"
#include "package/screens/FailScreenReferenceHolderMono.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/PauseScreenImpl.h"
#include "package/screens/PauseScreenReferenceHolderMono.h"
#include "package/screens/StartScreenImpl.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

namespace Start = Packages::Scripts::Runtime::Screens::StartScreen;
namespace Game = Packages::Scripts::Runtime::Screens::GameScreen;
namespace Pause = Packages::Scripts::Runtime::Screens::PauseScreen;
namespace Fail = Packages::Scripts::Runtime::Screens::FailScreen;
using bwtest::package::ElementSetup;

// Fixture for the start, game, pause and fail screens. Each test adds its screen objects to the
// scene, puts a reference holder on each, sets the holder's preset reference and only then builds
// the screen over that holder. The other holder fields may be filled later, because the properties
// read them on access.
class RaceScreensTest : public ::testing::Test {
  protected:
    // An element with no button on it.
    bw::SceneObject& Plain(bw::SceneObject& screen, const std::string& name) {
        return s.AddRect(screen, name).Owner();
    }

    // GoogleTest builds a new fixture for each test, so every test has its own scene and names
    // such as "PauseScreen" can be used again.
    bwtest::package::ScreenTestScene s;
};

// Takes eleven button properties through the same three states: an object without a button gives
// null, an empty reference gives null, and a button added afterwards is found. All four screens
// stand in one scene so that a single table can cover them.
TEST_F(RaceScreensTest, ButtonPropertiesReturnNothingWithoutAButtonAndSeeOneAddedLater) {
    bw::SceneObject& start = s.AddScreen("StartScreen");
    auto& startHolder = start.AddComponent<Start::StartScreenReferenceHolderMono>();
    startHolder.screenPresetStartScreen = s.AddPreset(start, "ScreenPresetStartScreen").Object();
    startHolder.buttonStartGame = Plain(start, "ButtonStartGame");
    // This reference has a real button from the start. It is left out of the table and checked by
    // itself at the end, as the plain case of a button that was there all along.
    startHolder.buttonSettings = s.AddButton(start, "ButtonSettings").Owner();
    Start::StartScreenImpl startScreen(startHolder);

    bw::SceneObject& game = s.AddScreen("GameScreen");
    auto& gameHolder = game.AddComponent<Game::GameScreenReferenceHolderMono>();
    gameHolder.screenPresetGame = s.AddPreset(game, "ScreenPresetGame").Object();
    gameHolder.buttonPause = Plain(game, "ButtonPause");
    // The null is the advert provider. No screen is shown in this test, so no preset variant has
    // to be picked.
    Game::GameScreenImpl gameScreen(gameHolder, nullptr);

    bw::SceneObject& pause = s.AddScreen("PauseScreen");
    auto& pauseHolder = pause.AddComponent<Pause::PauseScreenReferenceHolderMono>();
    pauseHolder.screenPresetPause = s.AddPreset(pause, "ScreenPresetPause").Object();
    // Only one of the pause screen's four button fields is filled here. The other three stay empty
    // on purpose, so that the loop also starts from references that were never set.
    pauseHolder.buttonContinue = Plain(pause, "ButtonContinue");
    Pause::PauseScreenImpl pauseScreen(pauseHolder);

    bw::SceneObject& fail = s.AddScreen("FailScreen");
    auto& failHolder = fail.AddComponent<Fail::FailScreenReferenceHolderMono>();
    failHolder.screenPresetFinal = s.AddPreset(fail, "ScreenPresetFinal").Object();
    failHolder.tapToContinueButton = Plain(fail, "TapToContinueButton");
    Fail::FailScreenImpl failScreen(failHolder, nullptr);

    // One row ties a screen property to the holder field behind it. The property is a function,
    // not a stored result, so each call makes a new lookup after the loop has changed the field.
    struct Case {
        const char* name;
        std::function<bw::Button*()> property;
        bw::Ref<bw::SceneObject>* field;
    };
    // ButtonRestart is listed twice because the game and pause holders each have their own field
    // of that name. The lambdas and field pointers refer to locals declared above, which outlive
    // the table.
    const std::vector<Case> cases = {
        {"ButtonStartGame", [&] { return startScreen.ButtonStartGame(); }, &startHolder.buttonStartGame},
        {"ButtonDailyMissions", [&] { return startScreen.ButtonDailyMissions(); },
         &startHolder.buttonDailyMissions},
        {"ButtonVipShop", [&] { return startScreen.ButtonVipShop(); }, &startHolder.buttonVipShop},
        {"ButtonPause", [&] { return gameScreen.ButtonPause(); }, &gameHolder.buttonPause},
        {"ButtonRestart", [&] { return gameScreen.ButtonRestart(); }, &gameHolder.buttonRestart},
        {"ButtonLevelSkip", [&] { return gameScreen.ButtonLevelSkip(); }, &gameHolder.buttonLevelSkip},
        {"ButtonRestart", [&] { return pauseScreen.ButtonRestart(); }, &pauseHolder.buttonRestart},
        {"ButtonContinue", [&] { return pauseScreen.ButtonContinue(); }, &pauseHolder.buttonContinue},
        {"ButtonContinueNo", [&] { return pauseScreen.ButtonContinueNo(); }, &pauseHolder.buttonContinueNo},
        {"ButtonContinueYes", [&] { return pauseScreen.ButtonContinueYes(); },
         &pauseHolder.buttonContinueYes},
        {"TapToContinueButton", [&] { return failScreen.TapToContinueButton(); },
         &failHolder.tapToContinueButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An object without a button, or no object at all.
        if (!*c.field) *c.field = Plain(s.Provider().Owner(), std::string(c.name) + "Plain");
        // The field surely refers to an object now, so null here can only mean that the object
        // carries no button.
        EXPECT_EQ(c.property(), nullptr);
        // The object is remembered before the reference is cleared. Reset empties the field but
        // leaves the object in the scene, so the same one can be put back below.
        bw::SceneObject& object = **c.field;
        c.field->Reset();
        EXPECT_EQ(c.property(), nullptr);
        // Looked up on every access: a button added to the object is found at once.
        *c.field = object;
        bw::Button& added = object.AddComponent<bw::Button>();
        // This is the same object that gave null above. A screen that kept the result of its first
        // lookup would still return null here.
        EXPECT_EQ(c.property(), &added);
    }
    // The expected button comes from a path search through the whole scene, so the check does not
    // lean on the holder field that the property itself reads.
    EXPECT_EQ(startScreen.ButtonSettings(),
              s.Scene().Find("Screens/StartScreen/ButtonSettings")->GetComponent<bw::Button>());
}

// Checks that object properties return exactly what the holder refers to, that an empty field
// gives null, and that a destroyed holder leads to an exception instead.
TEST_F(RaceScreensTest, SceneObjectPropertiesForwardToTheHolder) {
    bw::SceneObject& pause = s.AddScreen("PauseScreen");
    auto& holder = pause.AddComponent<Pause::PauseScreenReferenceHolderMono>();
    holder.screenPresetPause = s.AddPreset(pause, "ScreenPresetPause").Object();
    holder.screenPresetRestart = s.AddPreset(pause, "ScreenPresetRestart").Object();
    Pause::PauseScreenImpl screen(holder);

    // Read while the field is still empty. The fields below are filled after the screen was built,
    // so a screen that copied them in its constructor would fail the comparisons that follow.
    EXPECT_EQ(screen.TextPause(), nullptr);
    holder.darkBackground = Plain(pause, "DarkBackground");
    holder.textPause = Plain(pause, "TextPause");
    holder.textWantToExit = Plain(pause, "TextWantToExit");
    holder.textRestart = Plain(pause, "TextRestart");
    EXPECT_EQ(screen.DarkBackground(), holder.darkBackground.Get());
    EXPECT_EQ(screen.TextPause(), holder.textPause.Get());
    EXPECT_EQ(screen.TextWantToExit(), holder.textWantToExit.Get());
    EXPECT_EQ(screen.TextRestart(), holder.textRestart.Get());
    EXPECT_EQ(screen.ScreenPresetPause(), holder.screenPresetPause.Get());
    EXPECT_EQ(screen.ScreenPresetRestart(), holder.screenPresetRestart.Get());

    bw::SceneObject& start = s.AddScreen("StartScreen");
    auto& startHolder = start.AddComponent<Start::StartScreenReferenceHolderMono>();
    startHolder.startGuide = Plain(start, "StartGuide");
    startHolder.darkBackground = Plain(start, "DarkBackground");
    startHolder.screenPresetStartScreen = s.AddPreset(start, "ScreenPresetStartScreen").Object();
    Start::StartScreenImpl startScreen(startHolder);
    EXPECT_EQ(startScreen.StartGuide(), startHolder.startGuide.Get());
    EXPECT_EQ(startScreen.DarkBackground(), startHolder.darkBackground.Get());
    EXPECT_EQ(startScreen.ScreenPresetStartScreen(), startHolder.screenPresetStartScreen.Get());

    bw::SceneObject& fail = s.AddScreen("FailScreen");
    auto& failHolder = fail.AddComponent<Fail::FailScreenReferenceHolderMono>();
    failHolder.imageLevelFailed = Plain(fail, "ImageLevelFailed");
    failHolder.screenPresetFinal = s.AddPreset(fail, "ScreenPresetFinal").Object();
    Fail::FailScreenImpl failScreen(failHolder, nullptr);
    EXPECT_EQ(failScreen.ImageLevelFailed(), failHolder.imageLevelFailed.Get());
    // The fail holder's darkBackground was never set, so null is the right answer even though
    // other screens in this scene do have a background.
    EXPECT_EQ(failScreen.DarkBackground(), nullptr);

    // A screen whose holder has gone with its object reports it rather than reading freed memory.
    bw::DestroyImmediate(fail);
    // The holder was a component of the destroyed object, so fail and failHolder must not be
    // touched from here on. Only failScreen, a local outside the tree, can still be asked.
    // Contrast this with an empty field on a living holder, which gives null and does not throw.
    EXPECT_THROW(failScreen.ImageLevelFailed(), bw::MissingReferenceError);
}

// Shows three screens and tells from one button on each which preset and which variant was played.
TEST_F(RaceScreensTest, EachScreenShowsTheDefaultPresetItsHolderNames) {
    auto ads = std::make_shared<bwtest::package::FakeScreenAds>();

    bw::SceneObject& game = s.AddScreen("GameScreen");
    bw::Button& pauseButton = s.AddButton(game, "ButtonPause");
    // The button starts switched off, so finding it on after Show proves that the preset did it.
    pauseButton.Owner().SetActive(false);
    auto& gameHolder = game.AddComponent<Game::GameScreenReferenceHolderMono>();
    bwtest::package::PresetBuilder gamePreset = s.AddPreset(game, "ScreenPresetGame");
    // The two variants do opposite things to the same button: the one for a ready advert keeps it
    // off, the other switches it on. Its state therefore reveals which variant was chosen.
    gamePreset.Variant(true).Element(pauseButton, ElementSetup().Off());
    gamePreset.Variant(false).Element(pauseButton);
    gameHolder.screenPresetGame = gamePreset.Object();
    gameHolder.buttonPause = pauseButton.Owner();
    Game::GameScreenImpl gameScreen(gameHolder, ads);
    // Checked before Show: the default preset is already the active one as soon as the screen has
    // been built.
    EXPECT_EQ(gameScreen.ScreenPresetsChanger().ActivePresetGo(), &gamePreset.Object());
    EXPECT_EQ(gameScreen.ScreenPresetGame(), &gamePreset.Object());

    // The advert provider given to the game screen picks the variant: no advert is ready.
    gameScreen.Show();
    s.Frame();
    EXPECT_TRUE(pauseButton.Owner().ActiveSelf());
    gameScreen.Hide();
    // Here Hide switches off the element as well as the preset object, and does so without another
    // frame. The pause screen behaves differently, as its own test shows.
    EXPECT_FALSE(pauseButton.Owner().ActiveSelf());
    EXPECT_FALSE(gamePreset.Object().ActiveSelf());

    // The start screen has no provider: the sample one always has an advert ready.
    bw::SceneObject& start = s.AddScreen("StartScreen");
    bw::Button& startButton = s.AddButton(start, "ButtonStartGame");
    startButton.Owner().SetActive(false);
    auto& startHolder = start.AddComponent<Start::StartScreenReferenceHolderMono>();
    bwtest::package::PresetBuilder startPreset = s.AddPreset(start, "ScreenPresetStartScreen");
    // The variants are the other way round from the game screen's. With no provider passed in, a
    // button that comes on shows that the variant for a ready advert was played.
    startPreset.Variant(true).Element(startButton);
    startPreset.Variant(false).Element(startButton, ElementSetup().Off());
    startHolder.screenPresetStartScreen = startPreset.Object();
    Start::StartScreenImpl startScreen(startHolder);
    startScreen.Show();
    s.Frame();
    EXPECT_TRUE(startButton.Owner().ActiveSelf());

    bw::SceneObject& fail = s.AddScreen("FailScreen");
    bw::Button& tap = s.AddButton(fail, "TapToContinueButton");
    tap.Owner().SetActive(false);
    auto& failHolder = fail.AddComponent<Fail::FailScreenReferenceHolderMono>();
    bwtest::package::PresetBuilder failPreset = s.AddPreset(fail, "ScreenPresetFinal");
    // Only the variant without an advert is filled, which is the one the shared fake provider
    // leads to. The button is due half a second after Show.
    failPreset.Variant(false).Element(tap, ElementSetup().StartAfter(0.5f));
    failHolder.screenPresetFinal = failPreset.Object();
    Fail::FailScreenImpl failScreen(failHolder, ads);
    failScreen.Show();
    // The checks fall at 0.4 s and 0.4 + 0.2 = 0.6 s, a tenth of a second either side of the 0.5 s
    // delay, so the result does not hang on the exact frame.
    s.RunFor(0.4);
    EXPECT_FALSE(tap.Owner().ActiveSelf());
    s.RunFor(0.2);
    EXPECT_TRUE(tap.Owner().ActiveSelf());
}

// Fixture with a pause layout and a restart layout on one screen, each with a single button of its
// own, so that a test can tell which layout was switched on and which was really played. The
// screen itself is built in each test, after the constructor has wired the holder.
class PauseScreenTest : public ::testing::Test {
  protected:
    PauseScreenTest() {
        // Both buttons start off, so one that is on later was switched on by a played preset.
        continueButton.Owner().SetActive(false);
        yes.Owner().SetActive(false);
        pausePreset.Variant(true).Element(continueButton);
        restartPreset.Variant(true).Element(yes);
        holder.screenPresetPause = pausePreset.Object();
        holder.screenPresetRestart = restartPreset.Object();
        holder.buttonContinue = continueButton.Owner();
        holder.buttonContinueYes = yes.Owner();
    }

    // The order of these members matters: each initialiser below uses the scene or the screen
    // object declared before it, and the scene, being first, is destroyed last.
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& screenObject = s.AddScreen("PauseScreen");
    bw::Button& continueButton = s.AddButton(screenObject, "ButtonContinue");
    bw::Button& yes = s.AddButton(screenObject, "ButtonContinueYes");
    bwtest::package::PresetBuilder pausePreset = s.AddPreset(screenObject, "ScreenPresetPause");
    bwtest::package::PresetBuilder restartPreset = s.AddPreset(screenObject, "ScreenPresetRestart");
    Pause::PauseScreenReferenceHolderMono& holder =
        screenObject.AddComponent<Pause::PauseScreenReferenceHolderMono>();
};

TEST_F(PauseScreenTest, RestartLayoutGoesOnOverThePauseLayoutAndHideSwitchesBothOff) {
    Pause::PauseScreenImpl screen(holder);
    // Of the two presets the holder names, the pause one is the default.
    EXPECT_EQ(screen.ScreenPresetsChanger().ActivePresetGo(), &pausePreset.Object());
    screen.Show();
    s.Frame();
    EXPECT_TRUE(continueButton.Owner().ActiveSelf());
    EXPECT_TRUE(pausePreset.Object().ActiveSelf());

    screen.ShowRestartScreen();
    // Showing the restart layout leaves the pause layout on beneath it. Both checks follow the
    // call directly, so the switch does not wait for a frame.
    EXPECT_TRUE(pausePreset.Object().ActiveSelf());
    EXPECT_TRUE(restartPreset.Object().ActiveSelf());

    screen.Hide();
    EXPECT_FALSE(pausePreset.Object().ActiveSelf());
    EXPECT_FALSE(restartPreset.Object().ActiveSelf());
    // Hide only switches the preset objects: the elements are left as they were.
    EXPECT_TRUE(continueButton.Owner().ActiveSelf());
}

TEST_F(PauseScreenTest, SwitchingALayoutOnDoesNotPlayIt) {
    Pause::PauseScreenImpl screen(holder);
    // Both preset objects are switched off by hand, so that each call below shows exactly which
    // object it turns on.
    restartPreset.Object().SetActive(false);
    pausePreset.Object().SetActive(false);

    screen.ShowRestartScreen();
    // Neither preset has a delay, so half a second is ample time for the buttons to appear if the
    // layout were being played.
    s.RunFor(0.5);
    EXPECT_TRUE(restartPreset.Object().ActiveSelf());
    EXPECT_FALSE(pausePreset.Object().ActiveSelf());
    EXPECT_FALSE(yes.Owner().ActiveSelf()) << "the restart preset's elements were not shown";

    screen.ShowPauseScreen();
    s.RunFor(0.5);
    EXPECT_TRUE(pausePreset.Object().ActiveSelf());
    // Show did switch this button on in the test above with the same preset. ShowPauseScreen only
    // activates the preset object.
    EXPECT_FALSE(continueButton.Owner().ActiveSelf());
}

}  // namespace
