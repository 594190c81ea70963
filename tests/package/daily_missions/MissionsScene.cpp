/*
 * Builds the scene for the daily missions tests in code: a product catalogue, the missions object
 * with its timer and display, and, if wanted, the screen with its panels and the button that goes
 * with it. The constructor only fills the product library and registers the scene's creator; the
 * objects appear when Build or Load runs it. Options such as withScreen, screenFirst and table are
 * read at that moment, so a test sets them before loading. The creator stores pointers to the new
 * objects for the tests, and they hold only until the next load. The remaining helpers read and
 * change stored values, read the save and press buttons.
 */
#include "tests/package/daily_missions/MissionsScene.h"

#include <nlohmann/json.hpp>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/DotProgressPanel.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "package/daily_missions/RegisterDailyMissionsTypes.h"
#include "package/daily_missions/TextAsset.h"
#include "package/daily_missions/TextProgressPanel.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterUiTypes.h"

namespace missionstest {

using nlohmann::json;

// The clock is set before anything else, so that whatever reads the time finds the fixed start.
// Registering the creator does not run it, which leaves a test free to change options and add
// products first.
MissionsScene::MissionsScene() {
    clock.Set(Start());
    Store::RegisterStoreTypes(registry);
    bw::RegisterUiTypes(registry);
    DM::RegisterDailyMissionsTypes(registry);
    AddProduct(1, "skin-default", "Skins");
    // The only one of these products with a model. Product 1 is the one BuildCatalogue marks as
    // owned.
    AddProduct(2, "skin-default", "Skins", true);
    AddProduct(3, "skin-default", "Skins");
    AddProduct(11, "blade-default", "Blades");
    AddProduct(12, "blade-default", "Blades");
    AddProduct(21, "skin-default", "Premium");
    AddProduct(22, "skin-default", "Premium");
    AddProduct(-300, "diamonds", "Diamonds");
    AddProduct(-301, "diamonds", "Diamonds");
    engine.Scenes().Register("Game", [this](bw::Scene& scene) { BuildScene(scene); });
}

// Unloads while the library, the registry and the other members still exist, since the scene's
// components were built from them.
MissionsScene::~MissionsScene() {
    engine.Scenes().Unload();
}

// Creates a product named after its id, such as "P11" or "P-300", and enters it in both the
// library and the map. It must be called before the scene is built, because BuildCatalogue writes
// the map's contents into the container's fields.
void MissionsScene::AddProduct(int id, const std::string& type, const std::string& group, bool withModel) {
    Store::Product::Values values;
    values.id = id;
    values.typeId = type;
    values.groupId = group;
    // Without a model the position, rotation and scale keep their defaults. With one, the values
    // are uneven, so a transform that was not applied can be told from one that was.
    if (withModel) {
        values.object3D = std::make_shared<bw::Template>("Model" + std::to_string(id));
        values.object3D->Root().CreateChild("Gem");
        values.position = {0.1f, 0.0f, 0.0f};
        values.rotation = {0.0f, 90.0f, 0.0f};
        values.scale = {1.0f, 2.0f, 1.0f};
    }
    auto product = std::make_shared<Store::Product>("P" + std::to_string(id), values);
    library.Add(product);
    products[id] = product;
    selected[id] = 0;
    // Counts how often each product is selected, starting from zero. The listener captures the id
    // by value but refers to this object, so the object must outlive the product's events.
    product->SelectedEvent.AddListener([this, id] { ++selected[id]; });
}

// Creates the objects without running a frame, so a test can look at or change the scene before
// the first update.
void MissionsScene::Build() {
    engine.Scenes().LoadNow("Game");
}

// Builds the scene and runs one frame, for tests that want the components already started.
void MissionsScene::Load() {
    Build();
    Frame();
}

void MissionsScene::BuildScene(bw::Scene& scene) {
    // The pointers still refer to the previous scene's objects, and without a screen nothing below
    // sets them again, so they are cleared first. The two lists are only appended to and would
    // otherwise grow with each load. The timer, container and display are replaced on every build
    // and need no reset.
    catalogue = nullptr;
    screenObject = nullptr;
    screen = nullptr;
    prizePanel = nullptr;
    taskPanels.clear();
    dots.clear();
    clockText = nullptr;
    missionsButton = nullptr;
    badge = nullptr;

    BuildCatalogue(scene);
    // The screen is created either here or at the end, never twice. This lets a test check both
    // creation orders of the screen and the missions container.
    if (withScreen && screenFirst) BuildScreen(scene);

    bw::SceneObject& missions = scene.CreateObject("DailyMissions");
    missions.SetTag(std::string(DM::MissionsContainerMono::Tag));
    // The timer is added before the container on the same object, and the table is assigned before
    // ParseMission is called.
    timer = &missions.AddComponent<DM::TimerDailyMissionsMono>();
    container = &missions.AddComponent<DM::MissionsContainerMono>();
    container->table = std::make_shared<DM::TextAsset>("daily_missions", table);
    // The editor action that makes the scene's copy of the cycle.
    container->ParseMission();
    display = &missions.AddComponent<DM::MissionScreenDisplayMono>();
    display->SetLevelNumberDisplayScreen(levelNumberDisplayScreen);

    if (withScreen && !screenFirst) BuildScreen(scene);
}

void MissionsScene::BuildCatalogue(bw::Scene& scene) {
    json names = json::array();
    json groups = json::array();
    json ids = json::array();
    json owned = json::array();
    // The container's lists are parallel: index i in each describes the same product. Filling them
    // in one pass keeps them aligned; a product left out of one list would shift all later
    // entries.
    for (const auto& [id, product] : products) {
        names.push_back(product->Name());
        groups.push_back(product->GroupId());
        ids.push_back(id);
        // Serves as both the active and the bought flag, so product 1 starts out owned and in use,
        // and all others are unowned.
        owned.push_back(id == 1);
    }
    // The lists of four hold one entry for each name in _groupId, in the same order. A new group
    // needs an entry in each of them as well.
    const json fields = {
        {"_groupStartCost", json::array({0, 0, 0, 0})},
        {"_groupCostStep", json::array({0, 0, 0, 0})},
        {"_groupMaxCost", json::array({0, 0, 0, 0})},
        {"_groupCostCurrentStep", json::array({1, 1, 1, 1})},
        {"_groupCostController", json::array({nullptr, nullptr, nullptr, nullptr})},
        {"_products", names},
        {"_productsGroup", groups},
        {"_groupId", json::array({"Skins", "Blades", "Premium", "Diamonds"})},
        {"_typeId", json::array({"skin-default", "blade-default", "diamonds"})},
        {"_productsId", ids},
        {"_pruductIsActive", owned},
        {"_pruductIsBought", owned},
        {"_groupTitles", json::array({nullptr, nullptr, nullptr, nullptr})},
        {"_groupLast", json::array()},
    };
    const json tree = {
        {"name", "ProductContainerNew"},
        {"tag", "ProductsContainer"},
        {"components", json::array({{{"type", Store::ProductsContainer::TypeName}, {"fields", fields}}})},
    };
    // The library is passed along so that the product names in the fields can be resolved to the
    // products made by AddProduct.
    bw::SceneObject& root = bw::ObjectTreeJson::LoadInto(scene, tree, nullptr, {&registry, &library});
    catalogue = root.GetComponent<Store::ProductsContainer>();
}

void MissionsScene::BuildScreen(bw::Scene& scene) {
    bw::SceneObject& names = scene.CreateObject("MissionNames");
    auto& l10n = names.AddComponent<DM::DailyL10n>();
    std::vector<bw::Ref<bw::Text>> texts;
    // One text object for each mission kind, showing the kind's own name, so a test can recognise
    // the kind from the text on a panel.
    for (const std::string& name : KindNames()) {
        auto& text = names.CreateChild(name).AddComponent<bw::Text>();
        text.text = name;
        texts.emplace_back(text);
    }
    l10n.SetTexts(std::move(texts));

    bw::SceneObject& root = scene.CreateObject("DailyMissionScreen");
    // Set before the components and panels are added, so a screen meant to start hidden is never
    // active in between.
    root.SetActive(screenActive);
    screenObject = &root;
    screen = &root.AddComponent<DM::DailyMissionScreenMono>();
    if (withLocalization) screen->SetLocalizationObject(&names);
    // The cast holds because BuildPanel creates a MissionPanelPrize whenever its last argument is
    // true. The prize panel is created first, so it comes before the task panels among the
    // screen's children.
    prizePanel = static_cast<DM::MissionPanelPrize*>(&BuildPanel(root, "PrizePanel", true));
    for (int k = 0; k < 3; ++k)
        taskPanels.push_back(&BuildPanel(root, "Task" + std::to_string(k), false));
    // Not a panel: the screen skips children without one.
    bw::SceneObject& clockObject = root.CreateChild("Clock");
    clockText = &clockObject.AddComponent<bw::Text>();
    clockObject.AddComponent<DM::TimerDisplay>().SetText(clockText);

    bw::SceneObject& button = scene.CreateObject("DailyMissionsButton");
    button.AddComponent<bw::Image>();
    button.AddComponent<bw::Button>();
    bw::SceneObject& badgeObject = button.CreateChild("Badge");
    // The badge starts hidden, so seeing it active later means that something switched it on.
    badgeObject.SetActive(false);
    badge = &badgeObject;
    missionsButton = &button.AddComponent<DM::DailyMissionButton>();
    missionsButton->SetLevelWhichShowButton(buttonLevel);
    missionsButton->SetNotification(&badgeObject);
}

// Builds either kind of panel. Both have a background and a name; below "Part" the prize panel
// shows its progress as three dots, and a task panel as a text label.
DM::MissionPanel& MissionsScene::BuildPanel(bw::SceneObject& parent, const std::string& name, bool prize) {
    bw::SceneObject& panelObject = parent.CreateChild(name);
    DM::MissionPanel& panel = prize ? panelObject.AddComponent<DM::MissionPanelPrize>()
                                    : panelObject.AddComponent<DM::MissionPanel>();
    panelObject.CreateChild("BackGround").AddComponent<bw::Image>();
    panelObject.CreateChild("Name").AddComponent<bw::Text>();
    // A task panel built without progress ends here and has no "Part" child, so PartChild must not
    // be used on it. The prize panel always gets its part.
    if (!prize && !taskPanelsWithProgress) return panel;

    bw::SceneObject& part = panelObject.CreateChild("Part");
    auto& progressPart = part.AddComponent<DM::MissionPanelProgress>();
    bw::SceneObject& progress = part.CreateChild("Progress");
    if (prize) {
        bw::SceneObject& row = progress.CreateChild("Dots");
        row.AddComponent<DM::DotProgressPanel>();
        // Three dots, as many as there are task panels. Only the prize panel adds to the list, so
        // it holds three entries for each scene, each with its mark hidden at first.
        for (int d = 0; d < 3; ++d) {
            bw::SceneObject& dot = row.CreateChild("Dot" + std::to_string(d));
            dot.AddComponent<bw::Image>();
            dots.push_back(&dot.AddComponent<DM::DotProgressChanger>());
            dot.CreateChild("Mark").SetActive(false);
        }
    } else {
        progress.AddComponent<DM::TextProgressPanel>();
        progress.CreateChild("Label").AddComponent<bw::Text>();
    }
    bw::SceneObject& claim = part.CreateChild("ClaimButton");
    claim.AddComponent<bw::Image>();
    claim.AddComponent<bw::Button>();
    part.CreateChild("Passed");
    // Assigned last, since the "Model" child has to exist before it can be referred to.
    progressPart.prizePanel = bw::Ref<bw::SceneObject>(part.CreateChild("Model"));
    return panel;
}

// The folder and file name match the two names given to the serializer in ReadSave, so both have
// to change together.
std::filesystem::path MissionsScene::SaveFile() const {
    return env.DataFolder() / "SavedData" / "MissionsForDayContainer.dat";
}

// Reads the save through a serializer of its own, so the test sees what was written and not what
// the container holds in memory. A save must exist by then, because the result is used unchecked.
DM::MissionsForDayContainer MissionsScene::ReadSave() const {
    Packages::Scripts::Runtime::ScreenUtils::ClassSerializer serializer("MissionsForDayContainer",
                                                                        "SavedData");
    return serializer.GetDeserializingClass<DM::MissionsForDayContainer>().value();
}

// The caller chooses the value returned for a missing key, so a test can tell a key that was never
// written from a stored zero.
int MissionsScene::Stored(const std::string& key, int absent) const {
    return bw::SettingsStore::Active().GetInt(key, absent);
}

void MissionsScene::SetStored(const std::string& key, int value) {
    bw::SettingsStore::Active().SetInt(key, value);
}

// Presses the real button instead of calling the panel, so the claim takes the same path as a
// player's tap. The panel must have been built with a progress part.
void MissionsScene::Claim(DM::MissionPanel& panel) {
    panel.Progress()->TakePrizeButton()->Press();
}

// The name is a path below "Part", such as "ClaimButton" or "Progress/Label". The result of Find
// is not checked, so the child must exist.
bw::SceneObject& MissionsScene::PartChild(DM::MissionPanel& panel, const std::string& name) {
    return panel.Owner().Node().Find("Part/" + name)->Owner();
}

}  // namespace missionstest
