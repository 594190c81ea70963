/*
 * Builds the live scene in which the chest room is tested: a small product catalogue, the diamond
 * counter with its flights, and a screen with buttons, keys, chests and three layouts. RoomScene's
 * constructor lays out objects and settings but makes no room; Build does that, and Show must
 * follow before the chests appear. Tests then act by tapping button centres and running frames,
 * and read results from plain pointers into the scene. The scene owns those objects, so the
 * pointers last no longer than it does.
 */
#include "tests/package/chest_room/ChestRoomTestScene.h"

#include "package/chest_room/SmallChestAnimator.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondPrizeImpl.h"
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

namespace chestroomtest {

using Packages::Scripts::Runtime::Sound::AudioPlayerImpl;
using Packages::Scripts::Runtime::Sound::AudioSourceGetterImpl;

// A silent clip at 1000 samples per second: 0.25 s gives 250 samples. A fraction of a sample is
// cut off.
std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<bw::SoundClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1000);
}

// ---- catalogue ----

namespace {

// "<name>Model" with a child "Mesh"; a diamond prize also carries a DiamondPrize and a text
// label.
bwtest::package::CatalogueProduct ChestRoomPrizeEntry(const std::string& name, int id,
                                                      const std::string& type, const std::string& group,
                                                      bool diamondLabel) {
    // The Model suffix matters: PrizeModel finds a copy by it, and the tests compare these names
    // with the copies and the reported events.
    auto model = std::make_shared<bw::Template>(name + "Model");
    bw::SceneObject& root = model->Root();
    root.SetName(name + "Model");
    root.CreateChild("Mesh");
    // The prize component sits on the root, where LabelOf looks for it, while the text is in a
    // child, so readers of the text must search the children.
    if (diamondLabel) {
        root.AddComponent<RewardUI::DiamondPrizeImpl>();
        bw::SceneObject& label = root.CreateChild("Label");
        label.AddComponent<bw::UiRect>();
        label.AddComponent<bw::Text>();
    }
    bwtest::package::CatalogueProduct product{name, id, type, group};
    product.model = model;
    // Non-zero height and angle, so that a placement that ignores the product's own values is
    // noticed.
    product.position = {0, 0.5f, 0};
    product.rotation = {0, 30, 0};
    return product;
}

}  // namespace

Catalogue::Catalogue(bwtest::package::ScreenTestScene& s)
    : TestCatalogue({{"Skins"}, {"Blades"}, {"Diamonds", "", 0, 0, 0}},
                    {ChestRoomPrizeEntry("Hat", HatId, "skin", "Skins", false),
                     ChestRoomPrizeEntry("Sword", SwordId, "blade", "Blades", false),
                     ChestRoomPrizeEntry("Plain", PlainId, "skin", "Skins", false),
                     ChestRoomPrizeEntry("DiamondsPile", DefaultPrizeId, "diamonds", "Diamonds", true),
                     ChestRoomPrizeEntry("DiamondsChest", DiamondChestId, "diamonds", "Diamonds", true)}) {
    // The store's types must be in the registry before Load, which is given that registry.
    Store::RegisterStoreTypes(registry);
    Load(s.Scene(), registry);
}

RewardUI::DiamondPrize& Catalogue::LabelOf(int id) const {
    // Nothing is checked here: the id must be listed and must be one of the two diamond products,
    // since the others carry no such component. The result belongs to the template, not to a copy
    // in the scene.
    return *Find(id)->Object3D()->Root().GetComponent<RewardUI::DiamondPrize>();
}

// ---- counter and flights ----

RewardUi::RewardUi(bwtest::package::ScreenTestScene& s) : scene(&s) {
    // One player serves the counter, the flights and later the room, so all their sounds reach the
    // same audio controller.
    audioPlayer =
        std::make_shared<AudioPlayerImpl>(std::make_shared<AudioSourceGetterImpl>(s.AudioController()));

    bw::SceneObject& panel =
        s.AddRect(s.CanvasObject(), "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
    // The text starts at 0 whatever amount is stored, so the counter's first sum begins from
    // there.
    counterText = &s.AddText(panel, "TextDiamondsNumber", "0", {40, 0}, {200, 80});
    auto& animator = counterText->Owner().AddComponent<bw::AnimationController>();
    // A bare controller with the Tick flag and one idle state and no clips, so nothing animates
    // the text.
    animator.SetController(bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
    auto& numberHolder = panel.AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
    numberHolder.textDiamondsNumber = &counterText->Owner();
    numberHolder.image = &s.AddImage(panel, "Image", {-100, 0}, {80, 80}).Owner();
    auto& provider = panel.AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto& tick = panel.AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    tick.oneCrystalCounting = Clip("OneCrystalCounting");
    // Made last, once the holders on the panel have their text, image and clip.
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

// The search takes in inactive diamonds too, and the flag then filters them. A diamond under an
// inactive parent counts as inactive.
std::size_t RewardUi::DiamondCount(bool activeOnly) const {
    std::size_t count = 0;
    for (RewardUI::FlyingDiamond* diamond :
         scene->CanvasObject().GetComponentsInChildren<RewardUI::FlyingDiamond>(true)) {
        if (!activeOnly || diamond->Owner().ActiveInHierarchy()) ++count;
    }
    return count;
}

// ---- the room ----

bw::SceneObject* ChestParts::PrizeModel() const {
    // Looks at direct children and returns the first whose name ends in Model. The chest's own
    // parts, such as PanelProduct and AdsImage, do not match, so the result is null until a prize
    // has been placed.
    const bw::SceneNode& node = holder->Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& child = node.Child(i).Owner();
        if (child.Name().ends_with("Model")) return &child;
    }
    return nullptr;
}

RoomScene::RoomScene(int chestCount) {
    bw::SceneBuild build(s.Scene());
    screen = &s.AddScreen("ChestRoomScreen");
    holder = &screen->AddComponent<CR::ChestRoomReferenceHolderMono>();
    sounds = &screen->AddComponent<CR::ChestRoomSoundReferenceHolderMono>();
    sounds->key = Clip("Key");
    sounds->openChest = Clip("OpenChest");
    sounds->openSmallChest = Clip("OpenSmallChest");
    sounds->showPanel = Clip("ShowPanel");
    sounds->flash = Clip("Flash");
    sounds->showChest = Clip("ShowChest");
    sounds->fallChest = Clip("FallChest");

    getKeys = &s.AddButton(*screen, "ButtonGetKeys", {0, -700});
    noThanks = &s.AddButton(*screen, "ButtonNoThanks", {-300, -850});
    next = &s.AddButton(*screen, "ButtonNext", {300, -850});
    keysPanel = &s.AddRect(*screen, "Keys", {0, 700}, {400, 100}).Owner();
    // Keys stand at x = -120, 0 and 120, so index 2 is the rightmost and the first to be dimmed.
    for (int k = 0; k < 3; ++k)
        keys.push_back(&s.AddImage(*keysPanel, "Key" + std::to_string(k + 1),
                                   {-120.0f + 120.0f * static_cast<float>(k), 0}, {80, 80}));
    objectPlace = &s.AddRect(*screen, "ObjectPlace", {0, 450}, {300, 300}).Owner();
    panelChests = &s.AddRect(*screen, "PanelChests", {0, -100}, {900, 900}).Owner();
    // Added in index order, so a chest's index is also its place among the panel's children, the
    // order in which chests appear.
    for (int i = 0; i < chestCount; ++i)
        chests.push_back(AddChest(*panelChests, static_cast<std::size_t>(i)));

    // The layouts come after the buttons because AddLayout refers to them. The flags say whether
    // the keys button and the next button are shown.
    presetMain = &AddLayout("ScreenPresetChestRoom", false, false);
    presetNoKeys = &AddLayout("ScreenPresetChestRoomNoKeys", true, false);
    presetAllOpened = &AddLayout("ScreenPresetChestRoomAllOpened", false, true);

    // The room gets its objects through this holder, so the fields are filled here, before Build
    // can run.
    holder->buttonGetKeys = &getKeys->Owner();
    holder->buttonNoThanks = &noThanks->Owner();
    holder->buttonNext = &next->Owner();
    holder->screenPresetChestRoom = presetMain;
    holder->screenPresetChestRoomNoKeys = presetNoKeys;
    holder->screenPresetChestRoomAllOpened = presetAllOpened;
    holder->objectPlace = objectPlace;
    holder->keys = keysPanel;
    holder->panelChests = panelChests;

    bw::SceneObject& settingsObject = s.Scene().CreateObject("ChestRoomSettings");
    settings = &settingsObject.AddComponent<CR::ChestRoomSettingsMono>();
    settings->multiplierScale = 2;
    settings->offsetPosition = {0, 0, -10};
    // Differs from the diamond product set below, so a test can tell by the model's name which of
    // the two was handed out.
    settings->defaultPrizeId = DefaultPrizeId;
    settings->reward = 150;
    // Hat comes first and is not bought, which makes it the main prize. Plain is in the catalogue
    // but deliberately not listed.
    settings->specifiedProductId = {HatId, SwordId};
    settings->firstChance = 50;
    settings->secondChance = 80;
    settings->idDiamondProduct = DiamondChestId;
    // The upper end is excluded, so a chest pays from 20 to 100.
    settings->rangeOfCrystals = {20, 101};
}

RoomScene::~RoomScene() {
    // The room refers to the holder and settings in the scene, so it goes before the members are
    // destroyed. If a test has already reset it, this does nothing.
    room.reset();
}

bw::SceneObject& RoomScene::AddLayout(const std::string& name, bool getKeysShown, bool nextShown) {
    bwtest::package::PresetBuilder preset = s.AddPreset(*screen, name);
    // Both variants get the same elements, so the layout looks the same whether adverts exist or
    // not.
    for (bool adsExist : {true, false}) {
        bwtest::package::ElementSetup shownKeys, shownNext;
        if (!getKeysShown) shownKeys.Off();
        if (!nextShown) shownNext.Off();
        preset.Variant(adsExist).Element(*getKeys, shownKeys).Element(*next, shownNext).Element(*noThanks);
    }
    // Layouts start switched off, so one that is active later was turned on by the room.
    preset.Object().SetActive(false);
    return preset.Object();
}

ChestParts RoomScene::AddChest(bw::SceneObject& parent, std::size_t index) {
    // Built once and shared by the chests of every scene. The playing state is in each chest's own
    // controller, so chests still move independently.
    static const std::shared_ptr<bw::AnimatorAsset> animator = CR::MakeSmallChestAnimator();
    ChestParts parts;
    // Three to a row, filled from the top left: index 5 is column 2, row 1, which puts it at x =
    // 300, y = 0.
    const std::size_t column = index % 3;
    const std::size_t row = index / 3;
    const float x = -300.0f + 300.0f * static_cast<float>(column);
    const float y = 300.0f - 300.0f * static_cast<float>(row);
    parts.button = &s.AddButton(parent, "SmallChest" + std::to_string(index), {x, y}, {200, 200});
    bw::SceneObject& chest = parts.button->Owner();
    parts.holder = &chest.AddComponent<CR::SmallChestReferenceHolderMono>();
    parts.panelProduct = &s.AddRect(chest, "PanelProduct").Owner();
    parts.panelProduct->SetActive(false);
    parts.adsImage = &s.AddImage(chest, "AdsImage", {70, 70}, {50, 50}).Owner();
    parts.adsImage->SetActive(false);
    // A child apart from the button's object, so the chest's body can be hidden while the button
    // stays active.
    parts.chestObject = &chest.CreateChild("ChestObject");
    parts.chestObject->Node().SetLocalScale({60, 60, 60});
    bw::SceneObject& body = parts.chestObject->CreateChild("Body");
    body.CreateChild("Lid").Node().SetLocalPosition({0, 0.5f, 0.5f});
    parts.chestObject->CreateChild("Glow").SetActive(false);
    parts.animator = &parts.chestObject->AddComponent<bw::AnimationController>();
    parts.animator->controller = animator;
    parts.events = &parts.chestObject->AddComponent<CR::ChestRoomAnimationEventsMono>();
    // Hidden until the room shows it; the appearance test watches this flag.
    parts.chestObject->SetActive(false);
    parts.holder->panelProduct = parts.panelProduct;
    parts.holder->adsImage = parts.adsImage;
    parts.holder->chestObject = parts.chestObject;
    return parts;
}

CR::ChestRoomImpl& RoomScene::Build() {
    // A second call stands for a later visit. The new room is constructed before the old one is
    // destroyed, and references to the old one are then invalid.
    room = std::make_unique<CR::ChestRoomImpl>(*holder, *settings, properties, *catalogue.container,
                                               rewardUi.flights, ads, rewardUi.counter, rewardUi.audioPlayer,
                                               s.Pending(), analytics);
    return *room;
}

void RoomScene::TapChest(std::size_t index) {
    // A real tap at the button's centre, so it goes through the input path and does nothing if the
    // chest does not take taps.
    s.Tap(bwtest::package::ScreenTestScene::CentreOf(
        *chests[index].button->Owner().GetComponent<bw::UiRect>()));
}

void RoomScene::TapGetKeys() {
    // Aims at the button's place even when it is hidden, so the no-keys layout must have had a
    // frame or more to show it.
    s.Tap(bwtest::package::ScreenTestScene::CentreOf(*getKeys->Owner().GetComponent<bw::UiRect>()));
}

void RoomScene::ShowAndSettle() {
    room->Show();
    // A tenth of a second per chest for the staggered start and one second for the last to land:
    // 1.9 s for nine chests.
    RunFor(0.1 * static_cast<double>(chests.size()) + 1.0);
}

void RoomScene::OpenAndReveal(std::size_t index) {
    TapChest(index);
    // One second reaches past the flash, so the prize is placed and paid on return. The chest
    // needs a key, as no advert is completed here.
    RunFor(1.0);
}

bool RoomScene::KeyLit(std::size_t index) const {
    // Lit means exactly white; any other colour counts as dim. The index must be below 3.
    return keys[index]->color == bw::Color(1, 1, 1, 1);
}

std::size_t RoomScene::LitKeys() const {
    std::size_t lit = 0;
    // Counts lit keys wherever they are, so a test that cares which ones are lit also asks KeyLit.
    for (std::size_t k = 0; k < keys.size(); ++k)
        lit += KeyLit(k) ? 1 : 0;
    return lit;
}

bw::SceneObject* RoomScene::ActiveLayout() const {
    // Needs a built room. This is the layout the room has chosen; whether its object is switched
    // on is checked separately.
    return room->ScreenPresetsChanger().ActivePresetGo();
}

}  // namespace chestroomtest
