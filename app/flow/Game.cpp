#include "app/flow/Game.h"

#include "app/catalogue/CatalogueReader.h"
#include "app/catalogue/LoadCatalogue.h"
#include "app/catalogue/MissionsTableFile.h"
#include "app/flow/GameFlow.h"
#include "app/flow/PlayerLook.h"
#include "app/flow/RegisterAllTypes.h"
#include "app/flow/steps/SettingsStep.h"
#include "app/race/RaceScene.h"
#include "app/screens/BuildScreens.h"
#include "art/GameLayers.h"
#include "art/icons/Icons.h"
#include "art/sounds/SoundSynth.h"
#include "gameplay/LevelChanger.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/daily_missions/TextAsset.h"
#include "package/store/RewardedAdvertService.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiShapes.h"

namespace app {

Game::Game(bw::Engine& engine, const GameOptions& options)
    : _engine(engine), _context(std::make_unique<GameContext>()) {
    RegisterAllTypes(bw::ComponentRegistry::Global());
    // Before the catalogue and the screens, which name them.
    art::GameLayers::Register();
    GameContext& c = *_context;
    if (options.race) {
        c.race = *options.race;
    } else {
        RaceAssetOptions race;
        race.soundSeed = options.seed;
        c.race = LoadRaceAssets(race);
    }
    c.screens = ScreenAssets::FromSounds(c.race.sounds);
    c.screens.missionsTable = LoadMissionsTable(CatalogueFile().parent_path() / "daily_missions.tsv");
    c.catalogue = ReadCatalogueFile(CatalogueFile());
    PlayerLook::Listen(c.catalogue);
    c.ads = std::make_unique<AdvertProvider>(engine, options.ads, options.seed);
    c.sceneAds = std::make_unique<PackageScreenAds>(*c.ads, "store");
    c.analytics = std::make_unique<JsonLinesAnalytics>(bw::DataFolder::Path() / "analytics.jsonl");
    art::Icons::AddAll();
    bw::UiShapes::PaintAll();

    ApplyFirstLaunch();
    SettingsStep::ApplySoundSwitch();

    _engine.Scenes().Register(SceneName, [this](bw::Scene& scene) { Build(scene); });
    _afterFrame = _engine.OnFrameEnd.Subscribe([this] { _context->recorder.AfterFrame(); });
}

Game::~Game() {
    // The handler captures `this`; left subscribed, the engine would call into a destroyed Game at
    // the next frame end.
    _engine.OnFrameEnd.Unsubscribe(_afterFrame);
}

void Game::ApplyFirstLaunch() {
    // A new player hears the game and feels it: sound and haptics start on. "IsFirstLaunch"
    // is 1 during the very first launch and 0 on every later one.
    // A switch the player has set is theirs: start-up code only fills in one never stored.
    // These keys wait for the next save (or the store's closing) to reach the disk through a
    // power cut: lost with one, the next launch only writes them again, so the start syncs
    // nothing for them. A killed process keeps them (every write is committed at once).
    using Properties = Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
    Properties properties;
    bw::SettingsStore& store = bw::SettingsStore::Active();
    if (!store.HasKey(properties.IsFirstLaunchField)) {
        store.SetInt(properties.IsFirstLaunchField, Properties::True);
        if (!store.HasKey(properties.IsSoundField)) store.SetInt(properties.IsSoundField, Properties::True);
        if (!store.HasKey(properties.IsHapticField)) store.SetInt(properties.IsHapticField, Properties::True);
    } else if (properties.IsFirstLaunch()) {
        store.SetInt(properties.IsFirstLaunchField, Properties::False);
    }
}

void Game::Load() {
    _engine.Scenes().LoadNow(SceneName);
}

void Game::Build(bw::Scene& scene) {
    GameContext& c = *_context;
    c.memory.vipRaceNow = c.memory.vipRaceNext && !c.race.bonusCourses.empty();
    c.memory.vipRaceNext = false;
    // A race outside the cycle of courses: the VIP level on the bonus course, or the course the
    // player asked to race again. The level changer is given that course only, for this load,
    // and the colour cycle stays where the regular levels left it.
    std::vector<std::shared_ptr<bw::Template>> oneOff;
    if (c.memory.vipRaceNow) {
        oneOff = c.race.bonusCourses;
    } else if (c.memory.replayCourse) {
        oneOff = {c.memory.replayCourse};
    }
    c.memory.replayCourse = nullptr;
    if (!oneOff.empty()) {
        std::vector<std::shared_ptr<bw::Template>> courses = std::move(c.race.courses);
        c.race.courses = std::move(oneOff);
        BuildRaceScene(scene, c.race);
        c.race.courses = std::move(courses);
        // The course is made once the scene's build closes; the changer must not move the
        // colour scheme for it.
        if (bw::SceneObject* changer = scene.Find("LevelChanger")) {
            if (auto* levels = changer->GetComponent<LevelChanger>()) levels->changeColorSchemes = nullptr;
        }
    } else {
        BuildRaceScene(scene, c.race);
    }
    scene.System<Packages::Scripts::Runtime::Store::RewardedAdvertService>().SetAds(c.sceneAds.get());
    SetUpProductsContainer(scene, c.catalogue);
    ScreenSet screens = BuildScreens(scene, c.screens);
    bw::SceneObject& flowObject = scene.CreateObject("GameFlow");
    flowObject.AddComponent<GameFlow>().Setup(c, std::move(screens));
}

GameFlow* Game::Flow() const {
    bw::Scene* scene = _engine.ActiveScene();
    // Null while no scene is active or the active one has no GameFlow.
    return scene ? scene->FindObjectOf<GameFlow>() : nullptr;
}

}  // namespace app
