/*
 * Feeds the daily missions from the race and from the stored level. Attach subscribes to the
 * player's eating and landing events, which go through Report with a value of one; MirrorLevel
 * copies the level into the settings store.
 */
#include "app/flow/MissionProgress.h"

#include "app/race/RaceDesign.h"
#include "gameplay/Farting.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/daily_missions/DailyMissionButton.h"
#include "package/daily_missions/MissionScreenDisplayPresenterImpl.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace app {

namespace Missions = Packages::Scripts::Runtime::DailyMissions;

void MissionProgress::Report(Kind kind, int value) {
    // Without a missions container the report is dropped, so callers need not ask first.
    if (auto* missions = Missions::MissionsContainerMono::MissionsForDayContainerInstance()) {
        missions->SetValue(static_cast<int>(kind), value);
    }
}

void MissionProgress::MirrorLevel() {
    const int level = Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().Level();
    bw::SettingsStore& store = bw::SettingsStore::Active();
    store.SetInt(Missions::MissionScreenDisplayPresenterImpl::CurrentLevelKey, level);
    store.SetInt(Missions::DailyMissionButton::CurrentLevelKey, level);
}

void MissionProgress::Attach(bw::Scene& scene) {
    bw::SceneObject* player = scene.Find(RaceDesign::PlayerName);
    auto* farting = player ? player->GetComponent<Runtime::Farting>() : nullptr;
    // Ends here when the scene has no player or the player has no Farting component, so a scene
    // without a race can be passed too.
    if (!farting) return;
    // The race's events outlive nothing: they end with the player, and with them these.
    farting->Ate.Subscribe([] { Report(FoodEaten); });
    farting->Landed.Subscribe([] { Report(CrossingsCompleted); });
}

}  // namespace app
