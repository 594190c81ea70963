#include "app/flow/Game.h"

#include "app/catalogue/CatalogueReader.h"
#include "app/catalogue/LoadCatalogue.h"
#include "app/catalogue/MissionsTableFile.h"
#include "app/flow/GameFlow.h"
#include "app/flow/PlayerLook.h"
#include "app/flow/RegisterAllTypes.h"
#include "app/flow/SettingsWindow.h"
#include "app/race/RaceScene.h"
#include "app/screens/BuildScreens.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/daily_missions/TextAsset.h"
#include "package/store/RewardedAdvertService.h"
#include "platform/audio/SoundSynth.h"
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
    GameContext& c = *_context;
    RaceAssetOptions race;
    race.soundSeed = options.seed;
    c.race = LoadRaceAssets(race);
    c.screens = ScreenAssets::FromSounds(c.race.sounds);
    c.screens.missionsTable = LoadMissionsTable(CatalogueFile().parent_path() / "daily_missions.tsv");
    c.catalogue = ReadCatalogueFile(CatalogueFile());
    PlayerLook::Listen(c.catalogue);
    c.ads = std::make_unique<AdvertProvider>(engine, options.ads, options.seed);
    c.sceneAds = std::make_unique<PackageScreenAds>(*c.ads, "store");
    c.analytics = std::make_unique<JsonLinesAnalytics>(bw::DataFolder::Path() / "analytics.jsonl");
    c.autoplay = options.autoplay;
    bw::UiShapes::PaintAll();

    ApplyFirstLaunch();
    SettingsWindow::ApplySoundSwitch();

    _engine.Scenes().Register(SceneName, [this](bw::Scene& scene) { Build(scene); });
    _afterFrame = _engine.OnFrameEnd.Subscribe([this] { _context->recorder.AfterFrame(); });
}

Game::~Game() {
    _engine.OnFrameEnd.Unsubscribe(_afterFrame);
}

void Game::ApplyFirstLaunch() {
    // A new player hears the game and feels it: sound and haptics start on. "IsFirstLaunch"
    // is 1 during the very first launch and 0 on every later one.
    Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl properties;
    bw::SettingsStore& store = bw::SettingsStore::Active();
    if (!store.HasKey(properties.IsFirstLaunchField)) {
        properties.SetIsFirstLaunch(true);
        properties.SetIsSound(true);
        properties.SetIsHaptic(true);
    } else if (properties.IsFirstLaunch()) {
        properties.SetIsFirstLaunch(false);
    }
}

void Game::Load() {
    _engine.Scenes().LoadNow(SceneName);
}

void Game::Build(bw::Scene& scene) {
    GameContext& c = *_context;
    c.memory.vipRaceNow = c.memory.vipRaceNext && !c.race.bonusCourses.empty();
    c.memory.vipRaceNext = false;
    if (c.memory.vipRaceNow) {
        // The VIP level: the level changer is given the bonus course only, for this load.
        std::vector<std::shared_ptr<bw::Template>> courses = std::move(c.race.courses);
        c.race.courses = c.race.bonusCourses;
        BuildRaceScene(scene, c.race);
        c.race.courses = std::move(courses);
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
    return scene ? scene->FindObjectOf<GameFlow>() : nullptr;
}

}  // namespace app
