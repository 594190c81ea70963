/*
 * Holds everything a final-screen test needs in one object. The constructor writes the stored
 * values first, then builds the screen's elements, the counter and the diamond flights. Build() is
 * a separate, later step that makes the screen object on top of them, so a test can alter or
 * remove scene objects in between. The counter, flights, adverts and analytics are held by shared
 * pointers and handed to each built screen, so what a screen does can be read back through these
 * same members.
 */
#pragma once
// A final screen built the way the composition root builds it, in a stepped scene on a real
// settings store: the screen's elements and presets under the screen provider, the diamond
// counter panel with its provider, holder, text, "Tick" animation and tick sound, and the
// flight manager with its diamond picture and sounds, all playing through the UI audio player
// on the silent device. Only the analytics sink is a recording stand-in.

#include <memory>
#include <string>
#include <vector>

#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace screenstest {

namespace Final = Packages::Scripts::Runtime::Screens::FinalScreen;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
namespace Sound = Packages::Scripts::Runtime::Sound;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

// The analytics back end's side: the events in the order they came.
class RecordingAnalytics final : public Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAnalytics {
  public:
    void GetMoreKeysClicked() override { events.push_back("GetMoreKeysClicked"); }
    void GetMoreKeysReceived() override { events.push_back("GetMoreKeysReceived"); }
    void NewItemApplied(const std::string& prizeId) override {
        events.push_back("NewItemApplied " + prizeId);
    }
    void ChestBoxOpened(const std::string& prizeId) override {
        events.push_back("ChestBoxOpened " + prizeId);
    }
    void GetMoreCrystalsClicked() override { events.push_back("GetMoreCrystalsClicked"); }
    // The argument follows the name after one space, so a reward of 150 is recorded as
    // "MoreCrystalsReceived 150".
    void MoreCrystalsReceived(int amount) override {
        events.push_back("MoreCrystalsReceived " + std::to_string(amount));
    }

    // Tests compare the whole list, so an extra or repeated report fails them just as a lost one
    // does. Clear it to start a new count within one test.
    std::vector<std::string> events;
};

// The clip has a name and samples like a real one, but each of its 50 samples is zero.
inline std::shared_ptr<bw::SoundClip> SilentClip(const std::string& name) {
    return std::make_shared<bw::SoundClip>(name, std::vector<float>(50, 0.0f), 1000);
}

class FinalScreenScene {
  public:
    // The stored state the screen and the counter read when they are built.
    explicit FinalScreenScene(int amount = 100, int chestBoxProgress = 40) {
        // This object is a local, yet the values outlive it: a new ScreenPropertiesImpl reads them
        // back from the settings. They must be written before BuildCounter() makes the counter,
        // which would otherwise start from another amount.
        ScreenPropertiesImpl properties;
        properties.SetAmount(amount);
        properties.SetChestBoxProgress(chestBoxProgress);
        properties.SetIsSound(true);
        BuildScreen();
        BuildCounter();
        BuildFlights();
    }

    // The screen as the composition root builds it.
    std::unique_ptr<Final::FinalScreenImpl> Build() {
        // Each call makes a new screen over the same holder, counter and flights. The caller owns
        // the result and should let go of it before this scene ends, since the holder lives in the
        // scene. If the scene lacks a part the screen needs, this throws std::invalid_argument.
        return std::make_unique<Final::FinalScreenImpl>(*holder, s.Pending(), flights, counter, ads,
                                                        analytics);
    }

    // Flying diamonds that are switched on now.
    std::size_t ActiveDiamonds() { return s.Scene().FindObjectsOf<RewardUI::FlyingDiamond>().size(); }
    std::string CounterText() const { return counterText->text; }

    // Declared before the scene, so it is set up first and torn down last. Both are ready by the
    // time the constructor body writes the settings.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;

    // The scene owns the objects behind these raw pointers, which are null until the Build
    // functions below fill them in. A pointer must not be used after a test has destroyed its
    // object.
    bw::SceneObject* screen = nullptr;
    Final::FinalScreenReferenceHolderMono* holder = nullptr;
    bw::SceneObject* diamondResult = nullptr;
    bw::Text* rewardLabel = nullptr;
    bw::Button* getX = nullptr;
    bw::Text* getXCaption = nullptr;
    bw::Button* noThanks = nullptr;
    Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelReferenceHolderMono* panel = nullptr;
    bw::SceneObject* mainPreset = nullptr;

    bw::Text* counterText = nullptr;
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<RewardUI::DiamondFlightManagerImpl> flights;
    // The adverts and the analytics are made here rather than in a Build function, so they exist
    // before the constructor body runs. Without further setup no advert is ready, and the main
    // preset then shows its variant without the multiply button.
    std::shared_ptr<bwtest::package::FakeScreenAds> ads = std::make_shared<bwtest::package::FakeScreenAds>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

  private:
    void BuildScreen() {
        screen = &s.AddScreen("FinalScreen");
        holder = &screen->AddComponent<Final::FinalScreenReferenceHolderMono>();
        holder->darkBackground = s.AddRect(*screen, "DarkBackground").Owner();
        holder->levelCompleted = s.AddText(*screen, "LevelCompleted", "Level completed", {0, 600}).Owner();

        diamondResult = &s.AddRect(*screen, "DiamondResult", {0, 300}, {400, 150}).Owner();
        s.AddImage(*diamondResult, "Diamond", {-120, 0}, {80, 80});
        // The screen finds this label by name among the direct children of DiamondResult, so
        // renaming it or nesting it deeper makes Build() throw. The counter's text has the same
        // name but sits under another parent.
        rewardLabel = &s.AddText(*diamondResult, "TextDiamondsNumber", "+0", {40, 0}, {240, 100});
        holder->diamondResult = *diamondResult;

        getX = &s.AddButton(*screen, "ButtonGetX", {0, -100}, {400, 120});
        // The caption has to be a text element under the button, or Build() throws. Its text is
        // the base to which the multiplier is added, as in "Get x3".
        getXCaption = &s.AddText(getX->Owner(), "Caption", "Get");
        // The holder takes the button's whole object, not its Button component. The screen's
        // getter looks for the component, and gives null when the object has none.
        holder->buttonGetX = getX->Owner();
        noThanks = &s.AddButton(*screen, "ButtonNoThanks", {0, -300});
        holder->buttonNoThanks = noThanks->Owner();
        holder->buttonNextLevel = s.AddButton(*screen, "ButtonNextLevel", {0, -500}).Owner();
        holder->buttonRestart = s.AddButton(*screen, "ButtonRestart", {0, -700}).Owner();

        bw::SceneObject& panelObject = s.AddRect(*screen, "PanelChestBoxProgress", {0, 0}, {500, 60}).Owner();
        // Build() refuses a panel object without this component. The "0%" set below is only a
        // start value: with the default progress of 40 the built screen shows "40%" and a fill of
        // 0.4.
        panel = &panelObject.AddComponent<
            Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelReferenceHolderMono>();
        panel->textProgress = &s.AddText(panelObject, "TextProgress", "0%");
        panel->fillSprite = &s.AddImage(panelObject, "Fill");
        holder->panelChestBoxProgress = panelObject;

        // The two variants differ only in the multiply button: on for true, off for false. The "no
        // thanks" button is part of both, so the player can go on without an advert.
        bwtest::package::PresetBuilder main = s.AddPreset(*screen, "ScreenPresetFinalMain");
        main.Variant(true).Element(*getX).Element(*noThanks);
        main.Variant(false).Element(*getX, bwtest::package::ElementSetup().Off()).Element(*noThanks);
        mainPreset = &main.Object();
        holder->screenPresetFinalMain = *mainPreset;
        // This preset and the next get no variants or elements, so only the main preset lays out
        // buttons in this scene.
        holder->screenPresetFinalRewardedShown =
            s.AddPreset(*screen, "ScreenPresetFinalRewardedShown").Object();
        holder->screenPresetFinalNextClicked = s.AddPreset(*screen, "ScreenPresetFinalNextClicked").Object();
    }

    void BuildCounter() {
        // The counter hangs on the canvas and not on the final screen, so it is no child of the
        // screen object.
        bw::SceneObject& counterPanel =
            s.AddRect(s.CanvasObject(), "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
        counterText = &s.AddText(counterPanel, "TextDiamondsNumber", "0", {40, 0}, {200, 80});
        // The controller knows the "Tick" parameter but has a single state and no transition, so
        // setting it is valid and leaves the animation in "Idle".
        counterText->Owner().AddComponent<bw::AnimationController>().SetController(
            bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
        auto& counterHolder =
            counterPanel.AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
        counterHolder.textDiamondsNumber = counterText->Owner();
        counterHolder.image = s.AddImage(counterPanel, "Image", {-100, 0}, {80, 80}).Owner();
        auto& provider = counterPanel.AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
        auto& sounds = counterPanel.AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
        sounds.oneCrystalCounting = SilentClip("OneCrystalCounting");
        // The provider and the sound holder sit on the panel, while the counter object itself is
        // shared with the screens through this pointer.
        counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
            provider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(sounds), UiAudio());
    }

    void BuildFlights() {
        // The provider and sounds of the flights get an object of their own in the scene, outside
        // the canvas elements made above.
        bw::SceneObject& rewardUi = s.Scene().CreateObject("RewardUI");
        auto& provider = rewardUi.AddComponent<RewardUI::DiamondProviderMono>();
        provider.diamondSprite =
            std::make_shared<bw::Sprite>("Diamond", std::make_shared<bw::Texture>("Diamond", 32, 24));
        auto& sounds = rewardUi.AddComponent<RewardUI::DiamondFlightSoundReferenceHolderMono>();
        sounds.crumbled = SilentClip("Crumbled");
        sounds.fly = SilentClip("Fly");
        flights = std::make_shared<RewardUI::DiamondFlightManagerImpl>(
            provider, std::make_shared<RewardUI::DiamondFlightSoundImpl>(sounds), UiAudio());
    }

    // Each call makes a new player and source getter, so the counter and the flights do not share
    // a player, but both are built on the scene's audio controller.
    std::shared_ptr<Sound::AudioPlayerImpl> UiAudio() {
        return std::make_shared<Sound::AudioPlayerImpl>(
            std::make_shared<Sound::AudioSourceGetterImpl>(s.AudioController()));
    }
};

}  // namespace screenstest
