/*
 * Builds the surroundings that a chest box screen needs in a test: a small catalogue, the diamond
 * counter and flights, and a scene with buttons, chest and layouts. The constructors only prepare
 * these parts; the screen logic is created by Build, so a test can spoil or adjust something in
 * between. The catalogue, the counter and the chest box share one test scene and one audio player,
 * which lets sounds be read back from the environment. The remaining methods act as the player
 * would, or read what the screen has done.
 */
#include "tests/package/chest_box/ChestBoxTestScene.h"

#include "package/chest_box/ChestBoxAnimator.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondPrizeImpl.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiRect.h"

namespace chestboxtest {

using Packages::Scripts::Runtime::Sound::AudioPlayerImpl;
using Packages::Scripts::Runtime::Sound::AudioSourceGetterImpl;

// Makes a silent clip at 1000 samples a second, so 0.25 s gives 250 zeros. Tests tell clips apart
// by name or pointer, never by content.
std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<bw::SoundClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1000);
}

// ---- catalogue ----

namespace {

// "<name>Model" with a child "Mesh" with a child "Detail"; a diamond prize also carries a
// DiamondPrize and a text label.
bwtest::package::CatalogueProduct ChestBoxPrizeEntry(const std::string& name, int id, const std::string& type,
                                                     const std::string& group, bool diamondLabel) {
    auto model = std::make_shared<bw::Template>(name + "Model");
    bw::SceneObject& root = model->Root();
    // The suffix matters: PrizeModels recognises a prize in the chest by a name that ends in
    // "Model".
    root.SetName(name + "Model");
    // Two levels below the root, so a test can tell whether a change to the copy reaches its
    // deeper objects.
    root.CreateChild("Mesh").CreateChild("Detail");
    if (diamondLabel) {
        root.AddComponent<RewardUI::DiamondPrizeImpl>();
        bw::SceneObject& label = root.CreateChild("Label");
        label.AddComponent<bw::UiRect>();
        label.AddComponent<bw::Text>();
    }
    bwtest::package::CatalogueProduct product{name, id, type, group};
    product.model = model;
    // Position, rotation and scale all differ from their neutral values, so a placement that
    // skipped one of them would be noticed.
    product.position = {0, 0.5f, -0.25f};
    product.rotation = {0, 30, 0};
    product.scale = {2, 2, 2};
    return product;
}

}  // namespace

// Offers two products that can be owned, the hat and the sword, plus a pile of diamonds as the
// fallback prize.
Catalogue::Catalogue(bwtest::package::ScreenTestScene& s)
    : TestCatalogue({{"Skins"}, {"Blades"}, {"Diamonds", "", 0, 0, 0}},
                    {ChestBoxPrizeEntry("Hat", HatId, "skin", "Skins", false),
                     ChestBoxPrizeEntry("Sword", SwordId, "blade", "Blades", false),
                     ChestBoxPrizeEntry("DiamondsPile", DefaultPrizeId, "diamonds", "Diamonds", true)}) {
    // The types must be registered before Load, which is handed this registry.
    Store::RegisterStoreTypes(registry);
    Load(s.Scene(), registry);
}

// ---- counter and flights ----

RewardUi::RewardUi(bwtest::package::ScreenTestScene& s) : scene(&s) {
    // One player serves the counter, the flights and later the chest box, so their sounds end up
    // in the same record.
    audioPlayer =
        std::make_shared<AudioPlayerImpl>(std::make_shared<AudioSourceGetterImpl>(s.AudioController()));

    bw::SceneObject& panel =
        s.AddRect(s.CanvasObject(), "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
    // Starts with the amount that StoreStartState saves, so the label and the balance agree before
    // a prize is paid.
    counterText = &s.AddText(panel, "TextDiamondsNumber", std::to_string(StartAmount), {40, 0}, {200, 80});
    auto& animator = counterText->Owner().AddComponent<bw::AnimationController>();
    // A minimal controller with a Tick flag and a single Idle state, in place of a real counting
    // animation.
    animator.SetController(bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
    auto& numberHolder = panel.AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
    numberHolder.textDiamondsNumber = &counterText->Owner();
    numberHolder.image = &s.AddImage(panel, "Image", {-100, 0}, {80, 80}).Owner();
    auto& provider = panel.AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto& tick = panel.AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    tick.oneCrystalCounting = Clip("OneCrystalCounting");
    counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
        provider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(tick), audioPlayer);

    bw::SceneObject& services = s.Scene().CreateObject("FlightServices");
    auto& diamond = services.AddComponent<RewardUI::DiamondProviderMono>();
    diamond.diamondSprite =
        std::make_shared<bw::Sprite>("Diamond", std::make_shared<bw::Texture>("Diamond", 32, 24));
    auto& flightSounds = services.AddComponent<RewardUI::DiamondFlightSoundReferenceHolderMono>();
    flightSounds.crumbled = Clip("Crumbled");
    flightSounds.fly = Clip("Fly");
    flights = std::make_shared<RewardUI::DiamondFlightManagerImpl>(
        diamond, std::make_shared<RewardUI::DiamondFlightSoundImpl>(flightSounds), audioPlayer);
}

// Searches under the canvas object, where the flights place their diamonds, so the result falls to
// 0 once they have reached the counter.
std::size_t RewardUi::DiamondCount() const {
    return scene->CanvasObject().GetComponentsInChildren<RewardUI::FlyingDiamond>(true).size();
}

// ---- the chest box ----

bool ChestBoxScene::StoreStartState() {
    // Puts the saved balance and sound setting into a known state. A test that wants silence
    // overrides the sound afterwards, before it opens the chest.
    GameState::ScreenPropertiesImpl properties;
    properties.SetAmount(StartAmount);
    properties.SetIsSound(true);
    return true;
}

// Creates the scene objects and fills the holder and the settings, but leaves `box` empty. Calls
// that need the screen, such as ActiveLayout, are valid only after Build.
ChestBoxScene::ChestBoxScene() {
    bw::SceneBuild build(s.Scene());
    screen = &s.AddScreen("ChestBoxScreen");
    holder = &screen->AddComponent<CB::ChestBoxReferenceHolderMono>();
    sounds = &screen->AddComponent<CB::ChestBoxSoundReferenceHolderMono>();
    sounds->key = Clip("Key");
    sounds->openChest = Clip("OpenChest");
    sounds->fallChest = Clip("FallChest");
    sounds->flash = Clip("Flash");

    bw::SceneObject& background = s.AddImage(*screen, "Background", {0, 0}, {1080, 1920}).Owner();
    // The background covers the whole screen and must not take the taps meant for the buttons.
    background.GetComponent<bw::Image>()->raycastTarget = false;
    bw::SceneObject& title = s.AddText(*screen, "PanelTitle", "Bonus chest", {0, 750}).Owner();

    chestObject = &screen->CreateChild("ChestObject");
    // The chest is moved, turned and scaled by 100, so local and world values of a prize inside it
    // cannot be confused.
    chestObject->Node().SetLocalPosition({0, 200, -50});
    chestObject->Node().SetLocalEulerAngles({10, 20, 0});
    chestObject->Node().SetLocalScale({100, 100, 100});
    bw::SceneObject& body = chestObject->CreateChild("Body");
    body.CreateChild("Lid").Node().SetLocalPosition({0, 0.5f, 0.5f});
    body.CreateChild("Lock").Node().SetLocalPosition({0, 0.1f, -0.52f});
    chestObject->CreateChild("Glow").SetActive(false);
    animator = &chestObject->AddComponent<bw::AnimationController>();
    animator->controller = CB::MakeChestBoxAnimator();
    events = &chestObject->AddComponent<CB::ChestBoxAnimationEventsMono>();

    adsOpen = &s.AddButton(*screen, "ButtonAdsOpen", {0, -500}, {400, 150});
    // Must be a direct child of the advert button under exactly this name, or building the screen
    // throws.
    adsLoadImage = &s.AddImage(adsOpen->Owner(), "ImageAdsLoad", {150, 0}, {60, 60}).Owner();
    freeOpen = &s.AddButton(*screen, "ButtonFreeOpen", {0, -300}, {400, 150});
    noThanks = &s.AddButton(*screen, "ButtonNoThanks", {0, -800}, {300, 100});
    pickUp = &s.AddButton(*screen, "ButtonPickUp", {0, -650}, {400, 150});

    // Added after the buttons, because AddLayout dereferences them. The closed layouts show the
    // three opening buttons and hide the pick-up; the clicked one does the reverse.
    presetChestBox = &AddLayout("ScreenPresetChestBox", true, false);
    presetOpenClicked = &AddLayout("ScreenPresetOpenClicked", false, true);
    presetOpenForFree = &AddLayout("ScreenPresetOpenForFree", true, false);

    holder->background = &background;
    holder->panelTitle = &title;
    holder->chestObject = chestObject;
    holder->buttonAdsOpen = &adsOpen->Owner();
    holder->buttonNoThanks = &noThanks->Owner();
    holder->buttonFreeOpen = &freeOpen->Owner();
    holder->buttonPickUp = &pickUp->Owner();
    holder->screenPresetChestBox = presetChestBox;
    holder->screenPresetOpenClicked = presetOpenClicked;
    holder->screenPresetOpenForFree = presetOpenForFree;

    settings = &s.Scene().CreateObject("ChestBoxSettings").AddComponent<CB::ChestBoxSettingsMono>();
    settings->multiplierScale = MultiplierScale;
    settings->defaultPrizeId = DefaultPrizeId;
    settings->reward = DefaultReward;
    // The order is part of the setup: tests expect the hat first and the sword once the hat is
    // owned.
    settings->specifiedProductId = {HatId, SwordId};
}

// Drops the screen logic first, while the holder, settings and catalogue it was built with still
// exist, whatever the order of the members.
ChestBoxScene::~ChestBoxScene() {
    box.reset();
}

bw::SceneObject& ChestBoxScene::AddLayout(const std::string& name, bool closedButtons, bool pickUpShown) {
    bwtest::package::PresetBuilder preset = s.AddPreset(*screen, name);
    // Both variants get the same setup, so a layout looks alike whether or not adverts exist.
    for (bool adsExist : {true, false}) {
        bwtest::package::ElementSetup closed, picking;
        if (!closedButtons) closed.Off();
        if (!pickUpShown) picking.Off();
        preset.Variant(adsExist)
            .Element(*adsOpen, closed)
            .Element(*freeOpen, closed)
            .Element(*noThanks, closed)
            .Element(*pickUp, picking);
    }
    // Layouts start hidden; the screen activates the one it chooses when it is shown.
    preset.Object().SetActive(false);
    return preset.Object();
}

// Creates the screen and shows it. The new box is constructed before an old one is released, so
// tests that build twice reset `box` first. The returned reference is good until the next Build or
// reset.
CB::ChestBoxImpl& ChestBoxScene::Build() {
    box = std::make_unique<CB::ChestBoxImpl>(*holder, *catalogue.container, *settings, s.Pending(),
                                             rewardUi.audioPlayer, rewardUi.flights, rewardUi.counter, ads,
                                             analytics);
    box->Show();
    return *box;
}

// Taps the centre of the button's rectangle through the simulated input, so a disabled button does
// not react. Button::Press skips that path.
void ChestBoxScene::Tap(const bw::Button& button) {
    s.Tap(bwtest::package::ScreenTestScene::CentreOf(*button.Owner().GetComponent<bw::UiRect>()));
}

bw::SceneObject* ChestBoxScene::ActiveLayout() const {
    return box->ScreenPresetsChanger().ActivePresetGo();
}

std::vector<bw::SceneObject*> ChestBoxScene::PrizeModels() const {
    std::vector<bw::SceneObject*> models;
    const bw::SceneNode& node = chestObject->Node();
    // Looks at the chest's direct children only. Its own parts, Body and Glow, do not have the
    // suffix and are passed over.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& child = node.Child(i).Owner();
        if (child.Name().ends_with("Model")) models.push_back(&child);
    }
    return models;
}

// Lists the clips in the order they started, from the last ClearStarts on; a clip that played
// twice appears twice.
std::vector<std::string> ChestBoxScene::Sounds() {
    std::vector<std::string> names;
    for (const auto& start : env.Audio().Starts())
        names.push_back(start.clip);
    return names;
}

}  // namespace chestboxtest
