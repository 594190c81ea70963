#include "tests/app/screens/ScreensScene.h"

#include "app/catalogue/LoadCatalogue.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace screenstest {

ScreensScene::ScreensScene(bool withCatalogue) : _withCatalogue(withCatalogue) {
    RegisterScreenTypes();
    bw::InputQueue::Main().Clear();
    assets = app::ScreenAssets::FromSounds(bw::SoundSynth(3).MakeAll());
    engine.Scenes().Register("Screens", [this](bw::Scene& scene) {
        catalogue = _withCatalogue ? &*app::LoadCatalogue(scene).container : nullptr;
        set = app::BuildScreens(scene, assets);
    });
    engine.Scenes().LoadNow("Screens");
}

ScreensScene::~ScreensScene() {
    _rig.reset();
    engine.Scenes().Unload();
}

ScreensRig& ScreensScene::Rig() {
    if (!_rig) _rig = std::make_unique<ScreensRig>(set, catalogue);
    return *_rig;
}

void ScreensScene::Reload() {
    _rig.reset();
    engine.Scenes().LoadNow("Screens");
}

}  // namespace screenstest
