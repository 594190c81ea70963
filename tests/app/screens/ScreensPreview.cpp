// Draws the game's screens into PNG files, to look at them without playing:
//
//     screens_preview --size 540x960 --out /tmp/shots StartScreen FinalScreen PauseScreen
//     screens_preview --no-ads --safe-area 0,0,1080,2300 --size 1080x2400 FinalScreen
//     screens_preview StartScreen+Settings              (opened in that order, one picture)
//     screens_preview FinalScreen:ScreenPresetFinalRewardedShown
//     screens_preview --seed 7 ChestRoomScreen      (the same picture on every run)
//
// Each picture is a fresh scene: a plain sky over a meadow where the race would be, the
// screens built as the game builds them, the named screens opened and the frames run until
// their presets have settled. Needs an OpenGL ES 3.0 context (SDL's offscreen driver is used
// when there is no display).

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue/LoadCatalogue.h"
#include "app/screens/BuildScreens.h"
#include "app/screens/layouts/PlaceBadge.h"
#include "app/ui/UiNode.h"
#include "art/GameLayers.h"
#include "art/sounds/SoundSynth.h"
#include "package/core/BaseScreenImpl.h"
#include "package/core/ScreenPresetsChangerImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_missions/TextAsset.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/ProgressBar.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/core/Template.h"
#include "platform/render/gl/GlError.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "tests/app/screens/ScreensRig.h"

namespace {

struct Options {
    int width = 540;
    int height = 960;
    std::filesystem::path out = ".";
    bool ads = true;
    float seconds = 1.6f;
    std::string safeArea;
    // Seeds the random generator before each picture, so that what the screens draw at random
    // (the chest room's prizes, the day's missions) comes out the same on every run.
    std::optional<std::uint64_t> seed;
    std::vector<std::string> shots;
};

// Backdrop behind the screens. Grass and road have zero size, so their anchors alone give the
// extent: with 0 to 0.45 in height, a canvas 960 units tall gets a band of 432.
void Meadow(bw::Scene& scene) {
    bw::SceneObject& canvas = app::ui::MakeCanvas(scene, "Meadow", -10);
    app::ui::UiNode sky = app::ui::UiNode::Stretch(canvas, "Sky");
    sky.Image(app::ui::Palette::Sky);
    app::ui::UiNode grass(canvas, "Grass");
    grass.Anchors({0, 0}, {1, 0.45f})
        .Pivot({0.5f, 0.5f})
        .Size({0, 0})
        .At({0, 0})
        .Image(bw::Color::Hex(0x7BD389));
    // Added after the grass so that it draws over it; the anchors 0.3 to 0.7 leave it the middle
    // 40% of the width.
    app::ui::UiNode road(canvas, "Road");
    road.Anchors({0.3f, 0}, {0.7f, 0.45f})
        .Pivot({0.5f, 0.5f})
        .Size({0, 0})
        .At({0, 0})
        .Image(bw::Color::Hex(0xC9B79C));
}

int Shoot(bw::Platform& platform, bw::GlRenderer& renderer, const Options& options, const std::string& shot) {
    std::vector<std::string> names;
    std::string preset;
    std::string list = shot;
    if (const auto colon = list.find(':'); colon != std::string::npos) {
        preset = list.substr(colon + 1);
        list = list.substr(0, colon);
    }
    std::stringstream split(list);
    for (std::string name; std::getline(split, name, '+');)
        names.push_back(name);

    if (options.seed) bw::Random::Seed(*options.seed);
    // Every shot starts from settings of its own.
    auto store = bw::SettingsStore::InMemory();
    platform.Provide<bw::SettingsStore>(store.get());
    Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl properties;
    properties.SetAmount(1250);
    properties.SetChestBoxProgress(40);
    properties.SetLevel(6);

    bw::Engine engine;
    engine.SetRenderer(&renderer);
    std::unique_ptr<app::ScreenSet> set;
    Packages::Scripts::Runtime::Store::ProductsContainer* catalogue = nullptr;
    engine.Scenes().Register("Preview", [&](bw::Scene& scene) {
        Meadow(scene);
        catalogue = &*app::LoadCatalogue(scene).container;
        // A stand-in for the race's player, for the wardrobe's preview: the first skin's model
        // with a hand to hold the blade.
        bw::SceneObject& player = scene.CreateObject("Player");
        player.SetTag("Player");
        if (auto skin = catalogue->Products().front()->Object3D()) bw::Instantiate(*skin, player);
        player.CreateChild("Hand").CreateChild("Grip");
        player.Node().SetPosition({0, -1000, 0});
        app::ScreenAssets assets = app::ScreenAssets::FromSounds(art::SoundSynth(7).MakeAll());
        assets.missionsTable = Packages::Scripts::Runtime::DailyMissions::TextAsset::FromFile(
            std::filesystem::path(BW_ASSETS_DIR) / "daily_missions.tsv");
        set = std::make_unique<app::ScreenSet>(app::BuildScreens(scene, assets));
    });
    engine.Scenes().LoadNow("Preview");
    screenstest::ScreensRig rig(*set, catalogue);
    rig.ads->ready = options.ads;
    set->reusable.levelText->text = "LEVEL 7";
    rig.finish->SetReward(50);
    rig.finish->SetMultiplier(3);
    set->dailyBonus.screen->daysForWaiting = 0;
    set->game.progressBar->SetSliderCount(3);
    set->game.progressBar->UpdateProgressValue(1.4f);
    if (bw::SceneNode* heading = set->provider->Owner().Node().Find("FinalScreen/LevelCompleted")) {
        if (auto* place = heading->Owner().GetComponent<app::screens::PlaceBadge>()) place->Show(2);
    }
    engine.RunFrames(1);
    for (const std::string& name : names)
        rig.Open(name);
    // The shop types: offers unless the reward cases are asked for.
    if (names.back() == "NativeShopScreen")
        set->nativeShop.shop->OpenNativeShop(preset == "RewardCases" ? 1 : 0);
    if (preset == "RewardCases") preset.clear();
    if (!preset.empty()) {
        Packages::Scripts::Runtime::ScreenPreset::ScreenPresetsChangerImpl* last = rig.Changer(names.back());
        bw::SceneNode* node = set->provider->Owner().Node().Find(names.back() + "/" + preset);
        if (!node) {
            std::cerr << "no preset " << preset << " on " << names.back() << "\n";
            return 1;
        }
        last->SetActivePreset(&node->Owner(), true, true);
    }
    engine.RunFor(options.seconds);

    std::string file = shot;
    for (char& c : file) {
        if (c == ':' || c == '+') c = '_';
    }
    const std::filesystem::path path =
        options.out / (file + "_" + std::to_string(options.width) + "x" + std::to_string(options.height) +
                       (options.ads ? "" : "_noads") + ".png");
    renderer.SaveScreenshot(path);
    std::cout << path.string() << "\n";
    engine.Scenes().Unload();
    return 0;
}

int RunPreview(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--size") {
            const std::string size = next();
            options.width = std::stoi(size.substr(0, size.find('x')));
            options.height = std::stoi(size.substr(size.find('x') + 1));
        } else if (arg == "--out") {
            options.out = next();
        } else if (arg == "--no-ads") {
            options.ads = false;
        } else if (arg == "--seconds") {
            options.seconds = std::stof(next());
        } else if (arg == "--seed") {
            options.seed = std::stoull(next());
        } else if (arg == "--safe-area") {
            options.safeArea = next();
        } else {
            options.shots.push_back(arg);
        }
    }
    std::filesystem::create_directories(options.out);
    screenstest::RegisterScreenTypes();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        bw::ScopedPlatform platform;
        art::GameLayers::Register();
        bw::GlWindowOptions windowOptions;
        windowOptions.title = "screens preview";
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.hidden = true;
        windowOptions.vsync = false;
        bw::GlWindow window(windowOptions);
        bw::Screen::SetSize(options.width, options.height);
        if (!options.safeArea.empty()) {
            if (auto area = bw::Screen::ParseArea(options.safeArea)) bw::Screen::SetSafeArea(*area);
        }
        bw::GlRendererOptions rendererOptions;
        rendererOptions.present = false;
        bw::GlRenderer renderer(rendererOptions);
        renderer.SetTargetSize(options.width, options.height);
        int status = 0;
        for (const std::string& shot : options.shots)
            status |= Shoot(platform, renderer, options, shot);
        return status;
    } catch (const bw::GlError& error) {
        std::cerr << "no OpenGL ES 3.0 context: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A bad number on the command line (std::stoi) ends the run with its message.
    try {
        return RunPreview(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "screens_preview: " << error.what() << "\n";
    } catch (...) {
        std::cerr << "screens_preview: unknown error\n";
    }
    return 1;
}
