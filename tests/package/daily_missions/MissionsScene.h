#pragma once
// A game scene with the daily missions, built in code on the device-edge services of a
// temporary folder and a fixed clock: a small catalogue (tag "ProductsContainer"), the
// missions object (tag "DailyMissions": clock, container filled from a small table, the
// auto-show decision) and, when asked, the missions screen with a main prize panel (dot
// progress) and three task panels (text progress), the names, the clock text and the
// missions button. Load() builds it again, as a restart of the game does.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "package/daily_missions/DailyL10n.h"
#include "package/daily_missions/DailyMissionButton.h"
#include "package/daily_missions/DailyMissionScreenMono.h"
#include "package/daily_missions/DotProgressChanger.h"
#include "package/daily_missions/MissionPanel.h"
#include "package/daily_missions/MissionPanelPrize.h"
#include "package/daily_missions/MissionPanelProgress.h"
#include "package/daily_missions/MissionScreenDisplayMono.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/MissionsForDayContainer.h"
#include "package/daily_missions/TimerDailyMissionsMono.h"
#include "package/daily_missions/TimerDisplay.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace missionstest {

namespace DM = Packages::Scripts::Runtime::DailyMissions;
namespace Store = Packages::Scripts::Runtime::Store;

// Three days of three tasks. Catalogue: Skins 1 (owned from the start), 2, 3; Blades 11, 12;
// Premium 21, 22; Diamonds -300, -301.
inline const char* SmallTable() {
    return "Day\tTask 1\tTask 2\tTask 3\tPrize\n"
           "Day A\t0.5.Win x.1.2.Skins\t1.3.Eat x.1.11.Blades\t0.2.Win "
           "x.1.-300.Diamonds\t5.1.P.1.21.Premium\n"
           "Day B\t2.1.Water x.1.3.Skins\t1.2.Eat x.1.12.Blades\t4.1.Race "
           "x.1.-300.Diamonds\t5.1.P.1.22.Premium\n"
           "Day C\t3.10.Gems x.1.2.Skins\t4.2.Race x.1.11.Blades\t0.1.Win "
           "x.1.-300.Diamonds\t5.1.P.1.-301.Diamonds";
}

// The names the screen shows per kind.
inline const std::vector<std::string>& KindNames() {
    static const std::vector<std::string> names{"Win", "Eat", "Water", "Gems", "Race", "Day prize"};
    return names;
}

class MissionsScene {
  public:
    // Tuesday 5 March 2024, 10:00.
    static bw::DateTime Start() { return bw::DateTime::FromParts(2024, 3, 5, 10, 0, 0); }

    MissionsScene();
    ~MissionsScene();

    // (Re)builds the scene and runs one frame, so that every start step has run.
    void Load();
    // Builds the scene without running a frame.
    void Build();
    void Frame(int count = 1) { engine.RunFrames(count); }

    DM::MissionsForDayContainer& Cycle() { return container->MissionsForDayContainerGet(); }
    DM::MissionsForDay& Today() { return Cycle().CurrentMissionsForDay(); }
    std::filesystem::path SaveFile() const;
    // The save file read back with the game's own serializer.
    DM::MissionsForDayContainer ReadSave() const;
    int Stored(const std::string& key, int absent = -1) const;
    void SetStored(const std::string& key, int value);

    // Presses a panel's claim button.
    void Claim(DM::MissionPanel& panel);
    bw::SceneObject& PartChild(DM::MissionPanel& panel, const std::string& name);

    bwtest::package::PackageTestEnvironment env;
    bw::FixedClock& clock = env.Platform().Clock();
    bw::ComponentRegistry registry;
    bw::AssetLibrary library;
    bw::Engine engine;

    // What the next Load builds.
    std::string table = SmallTable();
    bool withScreen = false;
    bool screenActive = true;
    // The screen comes before the missions object in the scene.
    bool screenFirst = false;
    bool withLocalization = true;
    bool taskPanelsWithProgress = true;
    int levelNumberDisplayScreen = 3;
    int buttonLevel = 2;

    std::map<int, std::shared_ptr<Store::Product>> products;
    // Times each product's SelectedEvent was raised.
    std::map<int, int> selected;

    Store::ProductsContainer* catalogue = nullptr;
    DM::MissionsContainerMono* container = nullptr;
    DM::TimerDailyMissionsMono* timer = nullptr;
    DM::MissionScreenDisplayMono* display = nullptr;
    bw::SceneObject* screenObject = nullptr;
    DM::DailyMissionScreenMono* screen = nullptr;
    DM::MissionPanelPrize* prizePanel = nullptr;
    std::vector<DM::MissionPanel*> taskPanels;
    std::vector<DM::DotProgressChanger*> dots;
    bw::Text* clockText = nullptr;
    DM::DailyMissionButton* missionsButton = nullptr;
    bw::SceneObject* badge = nullptr;

  private:
    void AddProduct(int id, const std::string& type, const std::string& group, bool withModel = false);
    void BuildScene(bw::Scene& scene);
    void BuildCatalogue(bw::Scene& scene);
    void BuildScreen(bw::Scene& scene);
    DM::MissionPanel& BuildPanel(bw::SceneObject& parent, const std::string& name, bool prize);
};

}  // namespace missionstest
