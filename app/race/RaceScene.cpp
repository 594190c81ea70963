/*
 * Assembles a race scene from ready-made assets and the numbers in RaceDesign. BuildRaceScene
 * opens a SceneBuild and creates the objects inside it, leaving the sounds, input surface, HUD and
 * characters to the helpers above it. Some components are joined by assignment: the level changer
 * is given the colour changer, while the camera rig and the progress component are given the
 * player. Others find each other through the object they share, so which object a component is
 * added to matters as much as its fields.
 */
#include "app/race/RaceScene.h"

#include "app/race/CameraFollow.h"
#include "app/race/RaceDesign.h"
#include "app/race/RaceProgress.h"
#include "app/race/RaceStandings.h"
#include "art/GameLayers.h"
#include "gameplay/BotController.h"
#include "gameplay/ChangeCamPosAndRot.h"
#include "gameplay/ChangeColorSchemes.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/EatContainer.h"
#include "gameplay/GameLoop.h"
#include "gameplay/GameRules.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/NewBehaviourScript.h"
#include "gameplay/SoundController.h"
#include "gameplay/StartScreen.h"
#include "gameplay/StepSound.h"
#include "gameplay/SwipeControl.h"
#include "gameplay/UI/GameCycle.h"
#include "gameplay/UI/LevelNumber.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

void AddSounds(bw::Scene& scene, const RaceAssets& assets) {
    const bw::SoundBank& bank = assets.sounds;
    bw::SceneObject& main = scene.CreateObject("GameSounds");
    main.AddComponent<bw::SoundPlayer>();
    auto& sounds = main.AddComponent<SoundController>();
    sounds.sounds = {bank.Get("splash"), bank.Get("burp_1")};
    sounds.burp = bank.WithPrefix("burp_");
    sounds.eat = bank.WithPrefix("eat_");
    sounds.fart = bank.WithPrefix("fart_");

    // The steps get an object and a SoundPlayer of their own, apart from the pair that
    // SoundController sits with.
    bw::SceneObject& steps = scene.CreateObject("StepSounds");
    steps.AddComponent<bw::SoundPlayer>();
    steps.AddComponent<StepSound>().step = bank.Get("step");
}

bw::SceneObject& AddCanvas(bw::Scene& scene, const char* name, int sortingOrder) {
    bw::SceneObject& root = scene.CreateObject(name);
    root.SetLayer(bw::Layers::UI);
    root.AddComponent<bw::UiRect>();
    auto& canvas = root.AddComponent<bw::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return root;
}

bw::UiRect& Stretched(bw::SceneObject& parent, const char* name) {
    bw::UiRect& rect = bw::UiRect::Create(parent, name);
    // Anchored to the parent's opposite corners with no extra size, the rect always matches the
    // parent: in a parent of 1080 by 1920 it is 1080 by 1920 too.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

void AddInputSurface(bw::Scene& scene) {
    bw::SceneObject& canvas = AddCanvas(scene, "InputCanvas", 0);
    bw::SceneObject& surface = Stretched(canvas, RaceSceneNames::InputSurface).Owner();
    auto& image = surface.AddComponent<bw::Image>();
    // Fully transparent, so nothing is seen, yet still a raycast target, so that drags over the
    // canvas reach SwipeControl on the same object.
    image.color = bw::Color::Clear();
    image.raycastTarget = true;
    surface.AddComponent<Runtime::SwipeControl>();
}

void AddHud(bw::Scene& scene) {
    bw::SceneObject& canvas = AddCanvas(scene, "Hud", 1);
    canvas.AddComponent<UI::GameCycle>();
    canvas.AddComponent<StartScreen>();
    bw::UiRect& rect = bw::UiRect::Create(canvas, RaceSceneNames::LevelLabel);
    // Anchor and pivot are both the top middle, so the offset of -60 puts the label's top edge 60
    // units below the canvas's top, and its bottom edge 170 below with the height of 110.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({600, 110});
    rect.SetAnchoredPosition({0, -60});
    auto& text = rect.Owner().AddComponent<bw::Text>();
    text.text = "Level";
    text.fontSize = 72;
    text.fontStyle = bw::Text::FontStyle::Bold;
    text.alignment = bw::TextAnchor::MiddleCenter;
    // The label's canvas sorts above the input surface; as a raycast target it would take the
    // drags that begin on it.
    text.raycastTarget = false;
    rect.Owner().AddComponent<UI::LevelNumber>();
}

bw::SceneObject& AddCharacter(bw::SceneObject& parent, const bw::Template& from, const RacerDesign& design) {
    // Each character under a parent of its own name: a character's stored fart effect is kept
    // per parent name, so one change of effect moves each racer's choice once.
    bw::SceneObject& seat = parent.CreateChild(design.name + "Seat");
    bw::SceneObject& character = bw::Instantiate(from.Root(), seat);
    // RaceStandings tells the player from the bots by this name, so it must be exactly the
    // design's name; only the parent carries the suffix, as in "Player" under "PlayerSeat".
    character.SetName(design.name);
    character.Node().SetPosition(design.start);
    // Both character templates must have a CharacterMove on their root, since the result is used
    // without a test.
    auto* move = character.GetComponent<Runtime::CharacterMove>();
    move->force = design.force;
    move->botNumber = design.botNumber;
    CharacterFactory::SetLabel(character, design.name);
    return character;
}

}  // namespace

void BuildRaceScene(bw::Scene& scene, const RaceAssets& assets) {
    // Stays open until the function returns. The level changer creates the course only when it
    // closes, so everything made below is in place by then.
    bw::SceneBuild build(scene);

    bw::SceneObject& root = scene.CreateObject(GameLoop::SceneObjectName);
    root.AddComponent<GameLoop>();
    root.AddComponent<GameRules>();
    root.AddComponent<NewBehaviourScript>();

    // The sound players register before the course, whose water looks them up when created.
    AddSounds(scene, assets);
    scene.CreateObject("EatContainer").AddComponent<Runtime::EatContainer>().eats = assets.foods;
    AddInputSurface(scene);

    bw::SceneObject& schemes = scene.CreateObject("ColorSchemes");
    auto& colors = schemes.AddComponent<ChangeColorSchemes>();
    colors.colorSchemes = RaceDesign::ColorSchemes();
    // Listed in the order in which RaceDesign::ColorSchemes fills each scheme: road1, road2,
    // water. Keep the two in step.
    colors.materials = {assets.art.road1, assets.art.road2, assets.art.water};

    auto& levels = scene.CreateObject("LevelChanger").AddComponent<LevelChanger>();
    levels.level = assets.courses;
    levels.changeColorSchemes = colors;

    bw::SceneObject& characters = scene.CreateObject(RaceDesign::CharactersName);
    bw::SceneObject& player = AddCharacter(characters, *assets.characters.player, RaceDesign::Player());
    for (const RacerDesign& bot : RaceDesign::Bots())
        AddCharacter(characters, *assets.characters.bot, bot);

    // The camera rig follows the player; the camera's pose on it is the stored camera pose.
    bw::SceneObject& rig = scene.CreateObject(RaceSceneNames::CameraRig);
    rig.AddComponent<CameraFollow>().target = player;
    bw::SceneObject& camera = scene.CreateObject(RaceSceneNames::MainCamera, &rig);
    camera.SetTag(bw::Camera::MainCameraTag);
    auto& view = camera.AddComponent<bw::Camera>();
    view.fieldOfView = 55.0f;
    // Lies beyond the fog's end at 1200, so distant things are wholly fogged before the far plane
    // cuts them off.
    view.farClip = 1500.0f;
    camera.AddComponent<ChangeCamPosAndRot>().camPoses = RaceDesign::CamPoses();

    bw::SceneObject& sun = scene.CreateObject("Sun");
    sun.Node().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<bw::Light>();
    light.intensity = 1.1f;
    light.color = bw::Color::Hex(0xFFF4E0);
    auto& look = scene.System<bw::RenderSettings>();
    look.fog = true;
    look.fogStart = 300.0f;
    look.fogEnd = 1200.0f;
    look.shadowLayers = art::GameLayers::ShadowCasters;

    // Both of these look up GameLoop with GetComponent in their OnStart, so they must be on the
    // root beside it; on another object they would not hear the finish.
    root.AddComponent<RaceProgress>().player = player;
    root.AddComponent<RaceStandings>();
    AddHud(scene);
}

}  // namespace app
