// The settings window: its sliding switches (start-up position, click slides, reports, clicks
// during a slide, a slide cut short), the screen over its reference holder, and the view
// setter that puts the stored sound and haptics flags onto the switches.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/SettingViewSetterImpl.h"
#include "package/screens/SettingsScreenImpl.h"
#include "package/screens/SettingsScreenReferenceHolderMono.h"
#include "package/screens/ToggleMono.h"
#include "platform/core/Log.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

namespace Settings = Packages::Scripts::Runtime::Screens::SettingsScreen;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Settings::ToggleMono;

// One switch on the screen, with counters of its scene events and a list of its reports.
struct Switch {
    // These four pointers refer to things that live in the scene and are filled by AddSwitch. The
    // struct itself owns only its counters and the list of reports.
    bw::SceneObject* object = nullptr;
    ToggleMono* toggle = nullptr;
    bw::UiRect* handle = nullptr;
    bw::Image* panel = nullptr;
    int turnOnEvents = 0;
    int turnOffEvents = 0;
    // The values handed to the subscriber, in order of arrival. Each is the state the click is
    // switching to, not the one the switch has at that moment.
    std::vector<bool> reports;

    // The handle's horizontal place in its switch: -30 is the off side, 30 the on side and 0 the
    // middle.
    float HandleX() const { return handle->AnchoredPosition().x; }
};

// Fixture that builds switches on a shared screen and drives them with real taps and frames, so
// that the handle, picture, events and reports can all be compared after each step.
class SwitchTest : public ::testing::Test {
  protected:
    // A switch whose button is on its own object, at `position` on a settings screen. Call
    // before the first frame to set its state ahead of its start.
    Switch& AddSwitch(const std::string& name, bw::Vec2 position) {
        // Each record is on the heap because the listeners below capture its address. When the
        // vector grows it moves only the owning pointers, so those addresses, and the references
        // already given to tests, stay valid.
        auto sw = std::make_unique<Switch>();
        // The button goes onto the object before the switch does. Adding a switch to an active
        // object makes it look for its button at once, and one that finds none logs an error.
        bw::Button& button = s.AddButton(Screen(), name, position, {160, 80});
        sw->object = &button.Owner();
        sw->panel = sw->object->GetComponent<bw::Image>();
        // The handle begins in the middle, on neither side, so the move made at start-up can be
        // seen.
        sw->handle = &s.AddRect(*sw->object, "Handle", {0, 0}, {60, 60});
        sw->toggle = &sw->object->AddComponent<ToggleMono>();
        sw->toggle->SetHandle(sw->handle);
        sw->toggle->SetTogglePanel(sw->panel);
        sw->toggle->TurnOnColor = onPicture;
        sw->toggle->TurnOffColor = offPicture;
        Switch* raw = sw.get();
        // The scene events and the subscription below are counted separately because they behave
        // differently: start-up fires an event but sends no report.
        sw->toggle->ThenTurnOn.AddListener([raw] { ++raw->turnOnEvents; });
        sw->toggle->ThenTurnOff.AddListener([raw] { ++raw->turnOffEvents; });
        sw->toggle->SubscribeChangedToggle([raw](bool isActive) { raw->reports.push_back(isActive); });
        switches.push_back(std::move(sw));
        return *raw;
    }

    bw::SceneObject& Screen() {
        // The screen is added on first use and then reused, so all switches of a test share one
        // parent.
        if (!_screen) _screen = &s.AddScreen("Settings");
        return *_screen;
    }

    // Taps the centre of the switch's own rectangle, so the click travels through the input
    // handling like a player's would. A tap also runs a frame, and a slide already under way moves
    // on during it.
    void Click(const Switch& sw) {
        s.Tap(bwtest::package::ScreenTestScene::CentreOf(*sw.object->GetComponent<bw::UiRect>()));
    }

    // Steps frames until the click's slide ends (at most `limit` frames).
    int FinishSlide(const Switch& sw, int limit = 200) {
        // The limit keeps a slide that never ends from hanging the test. Reaching it is not
        // reported here, so callers check the state afterwards. A full slide needs only 12 frames.
        int frames = 0;
        while (sw.toggle->IsSliding() && frames < limit) {
            s.Frame();
            ++frames;
        }
        return frames;
    }

    bwtest::package::ScreenTestScene s;
    std::shared_ptr<bw::Sprite> onPicture = std::make_shared<bw::Sprite>("On", nullptr);
    std::shared_ptr<bw::Sprite> offPicture = std::make_shared<bw::Sprite>("Off", nullptr);
    std::shared_ptr<bw::Sprite> otherPicture = std::make_shared<bw::Sprite>("Other", nullptr);
    std::vector<std::unique_ptr<Switch>> switches;

  private:
    bw::SceneObject* _screen = nullptr;
};

// Compares a switch that is off by default with one set to on before its first frame. Both go
// through the same start-up slide, which must leave their state alone.
TEST_F(SwitchTest, StartPutsTheHandleOnTheSideOfItsStateWithoutChangingIt) {
    Switch& off = AddSwitch("ToggleSound", {0, 200});
    Switch& on = AddSwitch("ToggleHaptic", {0, -200});
    // This must come before the first frame, since the switch takes its side from the state it has
    // when it starts.
    on.toggle->SetActiveState(true);

    s.Frame();
    // The start-up slide fired its event at once and moves on its first step.
    EXPECT_EQ(off.turnOffEvents, 1);
    EXPECT_EQ(on.turnOnEvents, 1);
    // After one frame the event has fired but the handle is still in the middle. The slide takes
    // its first step in the next frame.
    EXPECT_FLOAT_EQ(off.HandleX(), 0.0f);
    s.Frame();

    struct Case {
        const char* name;
        Switch* sw;
        float x;
        std::shared_ptr<bw::Sprite> picture;
        bool state;
    };
    // One row for each side, with the target position, the picture and the state expected after
    // the second frame.
    for (const Case& c : {Case{"off", &off, -ToggleMono::DeltaXPosition, offPicture, false},
                          Case{"on", &on, ToggleMono::DeltaXPosition, onPicture, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.sw->HandleX(), c.x) << "speed 1 jumps onto the target in one step";
        EXPECT_FLOAT_EQ(c.sw->handle->AnchoredPosition().y, 0.0f);
        EXPECT_EQ(c.sw->panel->sprite, c.picture);
        EXPECT_EQ(c.sw->toggle->ActiveState(), c.state);
        EXPECT_FALSE(c.sw->toggle->IsSliding());
        EXPECT_TRUE(c.sw->reports.empty()) << "the start-up slide reports nothing";
    }
    // Ten more frames must add no events: the start-up slide runs once and does not repeat.
    s.Frame(10);
    EXPECT_EQ(off.turnOffEvents + off.turnOnEvents, 1);
    EXPECT_EQ(on.turnOnEvents + on.turnOffEvents, 1);
}

// Follows one click through its stages: the report and the event come at once, the handle and
// picture follow frame by frame, and the state changes last.
TEST_F(SwitchTest, AClickReportsAtOnceAndChangesTheStateWhenItsSlideEnds) {
    Switch& sw = AddSwitch("ToggleSound", {0, 0});
    s.Frame(2);
    // The step count below assumes the full distance from -30 to 30, so the test stops here if
    // start-up left the handle elsewhere.
    ASSERT_FLOAT_EQ(sw.HandleX(), -30.0f);

    Click(sw);
    EXPECT_EQ(sw.reports, std::vector<bool>{true});
    EXPECT_FALSE(sw.toggle->ActiveState()) << "the state changes at the end of the slide";
    EXPECT_TRUE(sw.toggle->IsSliding());
    EXPECT_EQ(sw.turnOnEvents, 1);

    // Every 0.01 s (here: every frame) the handle covers 30% of what is left, in the on picture.
    float expected = sw.HandleX();
    int steps = 0;
    while (sw.toggle->IsSliding() && steps < 100) {
        s.Frame();
        ++steps;
        // Each step is worked out from the previous one: -30 + 60 * 0.3 = -12, then -12 + 42 * 0.3
        // = 0.6, and so on in ever smaller moves. The tolerance allows for float rounding.
        expected += (30.0f - expected) * 0.3f;
        ASSERT_NEAR(sw.HandleX(), expected, 1e-3f) << "step " << steps;
        EXPECT_EQ(sw.panel->sprite, onPicture);
    }
    // 60 units, 70% left after each step, until within 1 unit: 12 steps.
    EXPECT_EQ(steps, 12);
    EXPECT_LE(std::abs(sw.HandleX() - 30.0f), 1.0f);
    EXPECT_LT(sw.HandleX(), 30.0f) << "the handle stops within 1 unit; it does not snap";
    EXPECT_TRUE(sw.toggle->ActiveState());
    // Still a single report: reaching the end of the slide changes the state but does not announce
    // it again.
    EXPECT_EQ(sw.reports, std::vector<bool>{true});

    // And back.
    Click(sw);
    FinishSlide(sw);
    EXPECT_EQ(sw.reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sw.toggle->ActiveState());
    EXPECT_NEAR(sw.HandleX(), -30.0f, 1.0f);
    EXPECT_EQ(sw.panel->sprite, offPicture);
    // One event comes from start-up, when the switch was off, and one from this second click.
    EXPECT_EQ(sw.turnOffEvents, 2);
}

// Covers impatient clicking: a click during a slide is still reported but neither restarts the
// slide nor turns it round.
TEST_F(SwitchTest, TwoClicksDuringOneSlideMakeOneSlideAndTwoReportsOfTheSameState) {
    Switch& sw = AddSwitch("ToggleSound", {0, 0});
    s.Frame(2);

    Click(sw);
    Click(sw);
    // Both reports say true because each is the opposite of the current state, and the state stays
    // false until the slide has finished.
    EXPECT_EQ(sw.reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(sw.turnOnEvents, 1) << "the second click starts no slide";
    // One slide: the handle moved one step per frame, not two.
    EXPECT_NEAR(sw.HandleX(), -30.0f + 60.0f * 0.3f, 1e-3f);
    FinishSlide(sw);
    EXPECT_TRUE(sw.toggle->ActiveState());
    EXPECT_EQ(sw.turnOnEvents, 1);

    // Once the slide is over, a click slides again.
    Click(sw);
    EXPECT_EQ(sw.reports, (std::vector<bool>{true, true, false}));
    // One event from start-up and one from this click. There is no need to finish the slide, as
    // the event fires at its beginning.
    EXPECT_EQ(sw.turnOffEvents, 2);
}

// Separates the state from the handle. Setting the state after start-up makes the two disagree,
// and the next click goes by the state, not by where the handle lies.
TEST_F(SwitchTest, AStateSetAfterStartLeavesTheHandleAndTheNextClickSlidesToItsOpposite) {
    Switch& sw = AddSwitch("ToggleSound", {0, 0});
    s.Frame(2);
    ASSERT_FLOAT_EQ(sw.HandleX(), -30.0f);

    sw.toggle->SetActiveState(true);
    s.Frame(5);
    EXPECT_FLOAT_EQ(sw.HandleX(), -30.0f) << "setting the state moves nothing";

    // The handle already lies where the click's slide goes: no step, so the picture is left
    // as it is, but the event fires and the state changes at once.
    sw.panel->sprite = otherPicture;
    // The state is on, so this click switches to off, whose place is -30. The handle is there
    // already, so the distance is 0 and the slide ends without a step. The third picture, neither
    // on nor off, would show it if a step had repainted the panel.
    Click(sw);
    EXPECT_EQ(sw.reports, std::vector<bool>{false}) << "the report is the state the click switches to";
    EXPECT_FALSE(sw.toggle->ActiveState());
    EXPECT_FALSE(sw.toggle->IsSliding());
    EXPECT_EQ(sw.turnOffEvents, 2);
    s.Frame(5);
    EXPECT_EQ(sw.panel->sprite, otherPicture);
    EXPECT_FLOAT_EQ(sw.HandleX(), -30.0f);

    // With state and handle in agreement again, a click makes an ordinary slide across the full
    // distance.
    Click(sw);
    FinishSlide(sw);
    EXPECT_EQ(sw.reports, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sw.toggle->ActiveState());
    EXPECT_NEAR(sw.HandleX(), 30.0f, 1.0f);
    EXPECT_EQ(sw.panel->sprite, onPicture);
}

// Closing the window in the middle of a slide must not leave the switch halfway, nor at odds with
// the report it has already sent.
TEST_F(SwitchTest, ASwitchOffMidSlideEndsWhereTheClickSentItAndReactsOncePerClickWhenBack) {
    Switch& sw = AddSwitch("ToggleSound", {0, 0});
    s.Frame(2);
    Click(sw);
    // Two steps take the handle from -30 to -12 and then to 0.6, about the middle, with the state
    // still unchanged.
    s.Frame(2);
    ASSERT_TRUE(sw.toggle->IsSliding());

    // The window closes during the slide: the report said "on", so the switch is on.
    Screen().SetActive(false);
    // No frame runs between switching the screen off and these checks, so the slide is completed
    // while the switch is being disabled.
    EXPECT_TRUE(sw.toggle->ActiveState());
    EXPECT_FALSE(sw.toggle->IsSliding());
    // Exactly 30 here: a slide cut short puts the handle on its target, whereas one that runs to
    // its end stops within 1 unit of it.
    EXPECT_FLOAT_EQ(sw.HandleX(), 30.0f);
    EXPECT_EQ(sw.panel->sprite, onPicture);

    Screen().SetActive(true);
    s.Frame();
    Click(sw);
    // If enabling again added a second click listener without the first having been removed, this
    // one click would be reported twice.
    EXPECT_EQ(sw.reports, (std::vector<bool>{true, false})) << "one report per click after enabling again";
    EXPECT_TRUE(sw.toggle->IsSliding()) << "a switch cut short still slides afterwards";
    FinishSlide(sw);
    EXPECT_FALSE(sw.toggle->ActiveState());
}

// The first half wires a switch to a button on another object; the second adds a switch that has
// no button at all.
TEST_F(SwitchTest, ClicksComeFromTheSetButtonAndASwitchWithoutAnyButtonIsReported) {
    // The row lies at -300 and the switch at 300, so a tap on the row cannot land on the switch by
    // accident.
    bw::Button& remote = s.AddButton(Screen(), "SoundRow", {0, -300}, {400, 80});
    bw::SceneObject& object = s.AddRect(Screen(), "ToggleSound", {0, 300}, {160, 80}).Owner();
    // The object is switched off while it is being put together, so the switch gets its button
    // before it is first enabled. On an active object it would look for one as soon as it was
    // added.
    object.SetActive(false);
    bw::UiRect& handle = s.AddRect(object, "Handle");
    auto& toggle = object.AddComponent<ToggleMono>();
    toggle.SetHandle(&handle);
    toggle.SetTogglePanel(&object.AddComponent<bw::Image>());
    toggle.SetSelfButtonComponent(&remote);
    std::vector<bool> reports;
    toggle.SubscribeChangedToggle([&](bool isActive) { reports.push_back(isActive); });
    object.SetActive(true);
    s.Frame(2);
    s.Tap(bwtest::package::ScreenTestScene::CentreOf(*remote.Owner().GetComponent<bw::UiRect>()));
    EXPECT_EQ(reports, std::vector<bool>{true});

    // The capture has to exist before the switch is added, because the error is logged during
    // AddComponent. No frame is run in between.
    bw::LogCapture log;
    bw::SceneObject& bare = s.AddRect(Screen(), "ToggleHaptic").Owner();
    bare.AddComponent<ToggleMono>();
    EXPECT_TRUE(
        log.Contains("The switch ToggleHaptic has no button to take its clicks", bw::LogLevel::Error));
}

// Fixture for the whole settings window: a holder with its references filled, the screen over it,
// and the setter that copies the stored flags onto the two switches. Each test calls Build first;
// until then the pointers are null.
class SettingsScreenTest : public ::testing::Test {
  protected:
    // A settings screen like the shipped one: the window, two switches with their icons and
    // labels, three buttons and the preset, all referenced by the holder.
    void Build() {
        bw::SceneObject& screen = s.AddScreen("Settings");
        holder = &screen.AddComponent<Settings::SettingsScreenReferenceHolderMono>();
        holder->darkBackground = s.AddRect(screen, "DarkBackground").Owner();
        bw::SceneObject& window = s.AddRect(screen, "PanelSettingsWindow", {0, 0}, {800, 900}).Owner();
        holder->panelSettingsWindow = window;
        holder->textSettings = s.AddText(window, "TextSettings", "Settings").Owner();
        holder->imageSound = s.AddImage(window, "ImageSound", {-250, 200}).Owner();
        holder->textSound = s.AddText(window, "TextSound", "Sound", {-50, 200}).Owner();
        holder->imageHaptic = s.AddImage(window, "ImageHaptic", {-250, 0}).Owner();
        holder->textHaptic = s.AddText(window, "TextHaptic", "Haptics", {-50, 0}).Owner();
        sound = &AddToggle(window, "ToggleSound", {250, 200});
        haptic = &AddToggle(window, "ToggleHaptic", {250, 0});
        holder->toggleSound = sound->Owner();
        holder->toggleHaptic = haptic->Owner();
        holder->buttonRestore = s.AddButton(window, "ButtonRestore", {-250, -250}).Owner();
        holder->buttonGDPR = s.AddButton(window, "ButtonGDPR", {0, -250}).Owner();
        holder->buttonClose = s.AddButton(window, "ButtonClose", {250, -250}).Owner();
        bwtest::package::PresetBuilder preset = s.AddPreset(screen, "ScreenPresetSettings");
        preset.Variant(true).Element(window);
        holder->screenPresetSettings = preset.Object();
        // The screen is built after the holder is complete and is shared with the setter, so both
        // work with the same holder and a later change to a field reaches both.
        screenImpl = std::make_shared<Settings::SettingsScreenImpl>(*holder);
        setter = std::make_unique<Settings::SettingViewSetterImpl>(properties, screenImpl);
    }

    // Builds a working switch but gives it no pictures, as these tests look only at its state and
    // the place of its handle.
    ToggleMono& AddToggle(bw::SceneObject& parent, const std::string& name, bw::Vec2 position) {
        bw::Button& button = s.AddButton(parent, name, position, {160, 80});
        bw::UiRect& handle = s.AddRect(button.Owner(), "Handle", {0, 0}, {60, 60});
        auto& toggle = button.Owner().AddComponent<ToggleMono>();
        toggle.SetHandle(&handle);
        toggle.SetTogglePanel(button.Owner().GetComponent<bw::Image>());
        return toggle;
    }

    static float HandleX(const ToggleMono& toggle) { return toggle.Handle()->AnchoredPosition().x; }
    void Click(const ToggleMono& toggle) {
        s.Tap(bwtest::package::ScreenTestScene::CentreOf(*toggle.Owner().GetComponent<bw::UiRect>()));
    }

    // Declared first so that the storage it provides is in place before the properties object is
    // made and is still there when that object is destroyed.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    std::shared_ptr<ScreenPropertiesImpl> properties = std::make_shared<ScreenPropertiesImpl>();
    Settings::SettingsScreenReferenceHolderMono* holder = nullptr;
    ToggleMono* sound = nullptr;
    ToggleMono* haptic = nullptr;
    std::shared_ptr<Settings::SettingsScreenImpl> screenImpl;
    std::unique_ptr<Settings::SettingViewSetterImpl> setter;
};

// Compares the object properties with the holder's fields, takes the button properties through an
// empty and a changed reference, and finally shows and hides the default preset.
TEST_F(SettingsScreenTest, PropertiesForwardToTheHolderAndButtonsAreLookedUpOnEveryAccess) {
    Build();
    EXPECT_EQ(screenImpl->ScreenPresetsChanger().ActivePresetGo(), holder->screenPresetSettings.Get());
    const std::vector<std::pair<bw::SceneObject*, bw::SceneObject*>> objects = {
        {screenImpl->DarkBackground(), holder->darkBackground.Get()},
        {screenImpl->PanelSettingsWindow(), holder->panelSettingsWindow.Get()},
        {screenImpl->TextSettings(), holder->textSettings.Get()},
        {screenImpl->ImageSound(), holder->imageSound.Get()},
        {screenImpl->TextSound(), holder->textSound.Get()},
        {screenImpl->ImageHaptic(), holder->imageHaptic.Get()},
        {screenImpl->TextHaptic(), holder->textHaptic.Get()},
        {screenImpl->ToggleSound(), &sound->Owner()},
        {screenImpl->ToggleHaptic(), &haptic->Owner()},
        {screenImpl->ScreenPresetSettings(), holder->screenPresetSettings.Get()},
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        // Without this check a property and a field that were both null would count as equal.
        EXPECT_NE(objects[i].first, nullptr);
        EXPECT_EQ(objects[i].first, objects[i].second);
    }

    struct Case {
        const char* name;
        std::function<bw::Button*()> property;
        bw::Ref<bw::SceneObject>* field;
    };
    const std::vector<Case> cases = {
        {"ButtonRestore", [&] { return screenImpl->ButtonRestore(); }, &holder->buttonRestore},
        {"ButtonGDPR", [&] { return screenImpl->ButtonGDPR(); }, &holder->buttonGDPR},
        {"ButtonClose", [&] { return screenImpl->ButtonClose(); }, &holder->buttonClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the field is cleared, because the next object is added beneath it.
        bw::SceneObject& object = **c.field;
        EXPECT_EQ(c.property(), object.GetComponent<bw::Button>());
        c.field->Reset();
        EXPECT_EQ(c.property(), nullptr);
        // The plain object is a child of one that does have a button. Null therefore also shows
        // that the lookup stays on the referenced object and does not climb to its parent.
        bw::SceneObject& plain = s.AddRect(object, "Plain").Owner();
        *c.field = plain;
        EXPECT_EQ(c.property(), nullptr) << "an object without a button";
        bw::Button& added = plain.AddComponent<bw::Button>();
        EXPECT_EQ(c.property(), &added);
    }

    // Shown on its default preset (the sample advert provider picks the advert variant).
    holder->panelSettingsWindow->SetActive(false);
    // The window was switched off just before, so finding it on afterwards shows that the preset
    // lists it and was played.
    screenImpl->Show();
    s.Frame();
    EXPECT_TRUE(holder->panelSettingsWindow->ActiveSelf());
    screenImpl->Hide();
    EXPECT_FALSE(holder->panelSettingsWindow->ActiveSelf());
}

// Keeps showing and storing apart: a click changes the switch and sends a report, but the stored
// flag changes only if a subscriber writes it.
TEST_F(SettingsScreenTest, WithNothingStoredBothSwitchesStartOffAndClicksAreReportedNotStored) {
    Build();
    // Called before the first frame, so the switches start from the flags it sets and their
    // handles go to the matching side.
    setter->SetCurrentSettings();
    s.Frame(2);
    EXPECT_FALSE(sound->ActiveState());
    EXPECT_FALSE(haptic->ActiveState());
    EXPECT_FLOAT_EQ(HandleX(*sound), -30.0f);
    EXPECT_FLOAT_EQ(HandleX(*haptic), -30.0f);

    std::vector<bool> soundReports;
    sound->SubscribeChangedToggle([&](bool isActive) { soundReports.push_back(isActive); });
    Click(*sound);
    s.Frame(20);
    EXPECT_EQ(soundReports, std::vector<bool>{true});
    EXPECT_TRUE(sound->ActiveState());
    EXPECT_FALSE(env.Store().HasKey(ScreenPropertiesImpl::IsSoundField))
        << "the screen stores nothing itself";
    EXPECT_FALSE(env.Store().HasKey(ScreenPropertiesImpl::IsHapticField));
    EXPECT_FALSE(properties->IsSound());

    // Stored by whoever listens, as the composition root does, it is in the file at once.
    haptic->SubscribeChangedToggle([&](bool isActive) { properties->SetIsHaptic(isActive); });
    // The report is sent at the click itself, so the flag is stored without waiting for the slide.
    // That is why no frames are run before the check.
    Click(*haptic);
    EXPECT_EQ(env.Store().GetInt(ScreenPropertiesImpl::IsHapticField), ScreenPropertiesImpl::True);
    // The sound switch is on by now, yet its flag still reads false, because its subscriber only
    // collected the reports.
    EXPECT_FALSE(properties->IsSound());
}

// Runs through the three combinations with at least one flag set; the test above covers having
// none. The storage is shared by all rounds, so each one writes both flags and inherits nothing
// from the round before, while the scene is made anew.
TEST(SettingsScreenStoredFlagsTest, StoredFlagsReachTheSwitchesSetBeforeTheyStart) {
    bwtest::package::PackageTestEnvironment env;
    const struct {
        bool sound;
        bool haptic;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", haptic " << c.haptic);
        // The flags are written through temporary objects and read below by a new one, so the
        // values have to pass through the storage and not through an object's memory.
        ScreenPropertiesImpl().SetIsSound(c.sound);
        ScreenPropertiesImpl().SetIsHaptic(c.haptic);
        bwtest::package::ScreenTestScene scene;
        bw::SceneObject& screen = scene.AddScreen("Settings");
        auto& h = screen.AddComponent<Settings::SettingsScreenReferenceHolderMono>();
        h.screenPresetSettings = scene.AddPreset(screen, "ScreenPresetSettings").Object();
        std::vector<ToggleMono*> toggles;
        // The order of the names fixes the indices used below: 0 is the sound switch and 1 the
        // haptic one.
        for (const char* name : {"ToggleSound", "ToggleHaptic"}) {
            bw::Button& button = scene.AddButton(screen, name);
            auto& toggle = button.Owner().AddComponent<ToggleMono>();
            toggle.SetHandle(&scene.AddRect(button.Owner(), "Handle"));
            toggle.SetTogglePanel(button.Owner().GetComponent<bw::Image>());
            toggles.push_back(&toggle);
        }
        h.toggleSound = toggles[0]->Owner();
        h.toggleHaptic = toggles[1]->Owner();
        Settings::SettingViewSetterImpl viewSetter(std::make_shared<ScreenPropertiesImpl>(),
                                                   std::make_shared<Settings::SettingsScreenImpl>(h));
        // Has to run before the frames. A state set after start-up would change the switch but
        // leave its handle on the old side.
        viewSetter.SetCurrentSettings();
        scene.Frame(2);
        EXPECT_EQ(toggles[0]->ActiveState(), c.sound);
        EXPECT_EQ(toggles[1]->ActiveState(), c.haptic);
        EXPECT_FLOAT_EQ(toggles[0]->Handle()->AnchoredPosition().x, c.sound ? 30.0f : -30.0f);
        EXPECT_FLOAT_EQ(toggles[1]->Handle()->AnchoredPosition().x, c.haptic ? 30.0f : -30.0f);
    }
}

// The setter needs a switch behind both references. A plain object in that place and an empty
// reference end the same way, with an exception.
TEST_F(SettingsScreenTest, ASwitchReferenceWithoutAToggleIsReported) {
    Build();
    holder->toggleHaptic = s.AddRect(*holder->panelSettingsWindow, "NoSwitch").Owner();
    EXPECT_THROW(setter->SetCurrentSettings(), bw::MissingReferenceError);
    holder->toggleHaptic.Reset();
    EXPECT_THROW(setter->SetCurrentSettings(), bw::MissingReferenceError);
    // Missing properties are refused on construction, with a different exception, so that mistake
    // shows up before any settings are applied.
    EXPECT_THROW(Settings::SettingViewSetterImpl(nullptr, screenImpl), std::invalid_argument);
}

}  // namespace
