#include "tests/app/screens/ScreensScene.h"

#include <filesystem>

#include "app/catalogue/LoadCatalogue.h"
#include "art/GameLayers.h"
#include "art/sounds/SoundSynth.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/daily_missions/TextAsset.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace screenstest {

ScreensScene::ScreensScene(SceneSetup setup) : _setup(setup) {
    RegisterScreenTypes();
    // As the game does at start, in the context of the test's environment.
    art::GameLayers::Register();
    bw::InputQueue::Main().Clear();
    bw::Screen::Reset();
    bw::Screen::SetSize(setup.width, setup.height);
    if (setup.safeArea) bw::Screen::SetSafeArea(*setup.safeArea);
    Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl properties;
    properties.SetAmount(1250);
    // Far enough for every start screen tile to show.
    properties.SetLevel(setup.level);

    // The same synthesised sounds for every scene of the program: making them is most of the
    // cost of a scene.
    static const bw::SoundBank sounds = art::SoundSynth(3).MakeAll();
    assets = app::ScreenAssets::FromSounds(sounds);
    assets.missionsTable = Packages::Scripts::Runtime::DailyMissions::TextAsset::FromFile(
        std::filesystem::path(BW_ASSETS_DIR) / "daily_missions.tsv");
    engine.Scenes().Register("Screens", [this](bw::Scene& scene) {
        catalogue = nullptr;
        if (_setup.withCatalogue) {
            catalogue = &*app::LoadCatalogue(scene).container;
            bw::SceneObject& player = scene.CreateObject("Player");
            player.SetTag("Player");
            if (auto skin = catalogue->Products().front()->Object3D()) bw::Instantiate(*skin, player);
            player.CreateChild("Hand");
        }
        set = app::BuildScreens(scene, assets);
    });
    engine.Scenes().LoadNow("Screens");
}

ScreensScene::~ScreensScene() {
    _rig.reset();
    engine.Scenes().Unload();
    bw::Screen::Reset();
}

ScreensRig& ScreensScene::Rig() {
    if (!_rig) _rig = std::make_unique<ScreensRig>(set, catalogue);
    return *_rig;
}

void ScreensScene::Reload() {
    // References from an earlier Rig() call dangle after this; the next call builds from the new
    // scene.
    _rig.reset();
    engine.Scenes().LoadNow("Screens");
}

}  // namespace screenstest
