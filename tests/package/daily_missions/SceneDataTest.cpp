// The missions object as scene data: the table named as an asset, the editor action run by
// name, and the scene's copy of the cycle saved and loaded with the scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/RegisterDailyMissionsTypes.h"
#include "package/daily_missions/TextAsset.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "tests/package/daily_missions/MissionsCompare.h"
#include "tests/package/daily_missions/MissionsScene.h"

namespace missionstest {
namespace {

using nlohmann::json;

TEST(SceneDataTest, TheScenesCopyOfTheCycleTravelsWithTheSceneData) {
    bw::ComponentRegistry registry;
    DM::RegisterDailyMissionsTypes(registry);
    bw::AssetLibrary library;
    library.Add(std::make_shared<DM::TextAsset>("daily_missions", SmallTable()));
    const bw::ObjectTreeContext context{&registry, &library};

    const json tree = {
        {"name", "DailyMissions"},
        {"tag", "DailyMissions"},
        {"components",
         json::array({{{"type", "Packages.Scripts.Runtime.DailyMissions.TimerDailyMissionsMono"}},
                      {{"type", "Packages.Scripts.Runtime.DailyMissions.MissionsContainerMono"},
                       {"fields", {{"table", "daily_missions"}}}}})},
    };
    const std::shared_ptr<bw::Template> authored = bw::ObjectTreeJson::LoadTemplate(tree, context);
    auto* container = authored->Root().GetComponent<DM::MissionsContainerMono>();
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(container->CallOperation(DM::MissionsContainerMono::ParseMissionCommand));
    container->MissionsForDayContainerGet().numberMissionsDay = 2;
    container->MissionsForDayContainerGet().missionsForDay[1].missionsList[2].currentValue = 1;

    const json saved = bw::ObjectTreeJson::Save(authored->Root(), context);
    const std::shared_ptr<bw::Template> loaded = bw::ObjectTreeJson::LoadTemplate(saved, context);
    auto* copy = loaded->Root().GetComponent<DM::MissionsContainerMono>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->table, container->table);
    // Everything but the start, which a scene's copy gets when it is first used.
    ExpectSameCycle(copy->MissionsForDayContainerGet(), container->MissionsForDayContainerGet());
}

}  // namespace
}  // namespace missionstest
