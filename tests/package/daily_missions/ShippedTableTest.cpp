// The game's own missions table: it parses, each day has three tasks of the kinds the game
// reports, each kind and the main prize have a name, and every reward is a product of the
// shipped catalogue in the group the table gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "package/daily_missions/DailyL10n.h"
#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/TextAsset.h"

namespace missionstest {
namespace {

namespace DM = Packages::Scripts::Runtime::DailyMissions;

TEST(ShippedTableTest, TheTableParsesAndEveryRewardIsInTheCatalogue) {
    const std::filesystem::path assets = BW_ASSETS_DIR;
    const auto table = DM::TextAsset::FromFile(assets / "daily_missions.tsv");
    const std::vector<DM::MissionsForDay> days = DM::DailyMissionsParser::ParseTable(table->Text());
    ASSERT_GE(days.size(), 7u);

    std::ifstream in(assets / "catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::map<int, std::string> groups;
    for (const auto& product : catalogue.at("products"))
        groups[product.at("id").get<int>()] = product.at("group");
    ASSERT_TRUE(groups.count(-300) && groups.count(-301));

    const auto inCatalogue = [&](int id, const std::string& group) {
        const auto it = groups.find(id);
        return it != groups.end() && it->second == group;
    };
    for (std::size_t d = 0; d < days.size(); ++d) {
        SCOPED_TRACE(days[d].currentMissionName);
        ASSERT_EQ(days[d].missionsList.size(), 3u);
        for (const DM::Mission& mission : days[d].missionsList) {
            SCOPED_TRACE(mission.currentMissionName);
            EXPECT_GE(mission.currencyId, 0);
            EXPECT_LE(mission.currencyId, 4) << "the kinds the game reports";
            EXPECT_GT(mission.finishValue, 0);
            EXPECT_TRUE(inCatalogue(mission.productId, mission.groupId));
        }
        EXPECT_LT(static_cast<std::size_t>(days[d].currencyId), DM::DailyL10n::EnglishNames.size());
        EXPECT_TRUE(inCatalogue(days[d].productId, days[d].groupId)) << days[d].productId;
    }
}

}  // namespace
}  // namespace missionstest
