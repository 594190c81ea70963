// The designer's table: cells, parts, which texts are trimmed, and the errors for rows and
// cells that are too short and for numbers that are not numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/DailyMissionsTableError.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/TextAsset.h"

namespace missionstest {
namespace {

namespace DM = Packages::Scripts::Runtime::DailyMissions;

// Covers how rows, cells and parts are cut and which of them keep their white space. Monday's
// second task has spaces and signs around its parts to show that numbers accept them, and its
// prize has x and y as parts two and three, which would raise an error if they were read as
// numbers.
TEST(ParserTest, RowsCellsAndPartsMakeTheDays) {
    const std::string table =
        "Day\tA\tB\tC\tPrize\n"
        "Monday\t0.3.Win levels x.1.2.Skins\t 1 .+30. Eat .2. -300 . Diamonds \t4.1.Race.0.11.Blades\t"
        "5.x.y. 7 . -301 . Premium \r\n"
        "Tuesday\t3.100.Gems.1.12.Blades.extra\t0.1.Win.1.3.Skins\t2.2.Water.1.21.Premium\t6.0.0.1.22."
        "Premium";
    // The parts of a task cell are, in order: kind, target, text, reward count, product and group.
    // A prize cell takes its kind, reward count, product and group from the same places.
    const std::vector<DM::MissionsForDay> days = DM::DailyMissionsParser::ParseTable(table);
    ASSERT_EQ(days.size(), 2u) << "the header row is skipped";

    const DM::MissionsForDay& monday = days[0];
    EXPECT_EQ(monday.currentMissionName, "Monday");
    EXPECT_EQ(monday.currencyId, 5);
    EXPECT_EQ(monday.rewardCount, 7);
    EXPECT_EQ(monday.productId, -301);
    // Rows are cut at the line feed alone, so the carriage return of a Windows line end stays in
    // the last cell. A task's group loses its white space, but this one keeps both its spaces and
    // the carriage return.
    EXPECT_EQ(monday.groupId, " Premium \r") << "the prize's group is taken as it stands";
    // The table carries no play state, so a freshly parsed day has no start date, no claims and no
    // flags set. The container fills these in later.
    EXPECT_EQ(monday.dateStart, 0);
    EXPECT_EQ(monday.umberAwardsReceived, 0);
    EXPECT_FALSE(monday.firstShow || monday.firstShowing || monday.isTaken || monday.isComplete);
    ASSERT_EQ(monday.missionsList.size(), 3u);

    const DM::Mission& win = monday.missionsList[0];
    EXPECT_EQ(win.currencyId, 0);
    EXPECT_EQ(win.finishValue, 3);
    EXPECT_EQ(win.currentMissionName, "Win levels x3") << "the text part followed by the target part";
    EXPECT_EQ(win.rewardCount, 1);
    EXPECT_EQ(win.productId, 2);
    EXPECT_EQ(win.groupId, "Skins");
    EXPECT_EQ(win.currentValue, 0);
    EXPECT_FALSE(win.isTaken || win.isComplete);

    // Numbers take a sign and white space around them; the task's group is trimmed; the name
    // keeps both parts as written.
    const DM::Mission& eat = monday.missionsList[1];
    EXPECT_EQ(eat.currencyId, 1);
    EXPECT_EQ(eat.finishValue, 30);
    // The name is joined from the raw texts, not from the parsed number: " Eat " and "+30" give "
    // Eat +30", while finishValue is 30.
    EXPECT_EQ(eat.currentMissionName, " Eat +30");
    EXPECT_EQ(eat.rewardCount, 2);
    EXPECT_EQ(eat.productId, -300);
    EXPECT_EQ(eat.groupId, "Diamonds");

    // Parts past the sixth are ignored.
    EXPECT_EQ(days[1].missionsList[0].groupId, "Blades");
    EXPECT_EQ(days[1].currencyId, 6);
    EXPECT_EQ(days[1].productId, 22);
}

// The two rules count from different ends, so they meet only in a table of five columns. With six,
// column 5 serves as both the fourth task and the prize (product 4, kind 3), and column 6 is read
// as neither. The one-cell header also shows that the header's width is not checked.
TEST(ParserTest, TasksAreTheColumnsBetweenTheLabelAndTheLastAndThePrizeIsTheFifth) {
    // Six columns: four tasks (columns 2 to 5), and the prize is still read from column 5.
    const std::vector<DM::MissionsForDay> days = DM::DailyMissionsParser::ParseTable(
        "h\n"
        "D\t0.1.a.1.1.G\t1.2.b.1.2.G\t2.3.c.1.3.G\t3.4.d.1.4.G\t4.5.e.1.5.G");
    ASSERT_EQ(days.size(), 1u);
    ASSERT_EQ(days[0].missionsList.size(), 4u);
    EXPECT_EQ(days[0].missionsList[3].productId, 4);
    EXPECT_EQ(days[0].productId, 4);
    EXPECT_EQ(days[0].currencyId, 3);
}

TEST(ParserTest, MalformedTablesStopWithAnErrorNamingThePlace) {
    const std::string header = "Day\tA\tB\tC\tPrize\n";
    const std::string good = "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G";
    struct Case {
        const char* what;
        std::string table;
        std::string message;
    };
    const Case cases[] = {
        {"short row", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "Daily missions table, line 2: 4 columns, at least 5 are needed"},
        {"empty last row", header + good + "\n", "Daily missions table, line 3: 1 columns"},
        {"short task", header + good + "\nD\t0.1.a.1.1\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "line 3, column 2: '0.1.a.1.1' has 5 parts"},
        {"short prize", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2",
         "line 2, column 5: '5.0.p.1.2' has 5 parts"},
        {"kind", header + "D\tx.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "line 2, column 2, part 1: 'x' is not a whole number"},
        {"target", header + "D\t0.1.a.1.1.G\t0.1 0.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "line 2, column 3, part 2: '1 0' is not a whole number"},
        {"reward count", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a..1.G\t5.0.p.1.2.G",
         "line 2, column 4, part 4: '' is not a whole number"},
        {"product", header + "D\t0.1.a.1.+-1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "line 2, column 2, part 5: '+-1' is not a whole number"},
        {"too large", header + "D\t0.99999999999.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G",
         "part 2: '99999999999' is not a whole number"},
        {"prize kind", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5x.0.p.1.2.G",
         "line 2, column 5, part 1: '5x' is not a whole number"},
        {"prize count", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.one.2.G",
         "line 2, column 5, part 4: 'one' is not a whole number"},
        {"prize product", header + "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.two.G",
         "line 2, column 5, part 5: 'two' is not a whole number"},
        {"header only", "Day\tA\tB\tC\tPrize", "no day rows below the header"},
        {"empty", "", "no day rows below the header"},
        {"more days than a cycle holds",
         [&] {
             std::string table = header;
             for (int day = 0; day < 1001; ++day)
                 table += good + "\n";
             // The last row goes without a line feed, since that would add one more, empty row.
             // The 1001 rows of the loop and this one make the 1002 of the message.
             return table + good;
         }(),
         "1002 day rows, at most 1000 are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DM::DailyMissionsParser::ParseTable(c.table);
            // Reached only when the parser returns normally. An exception of another type is not
            // caught here and would end the loop before the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const DM::DailyMissionsTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// ParseMission has to finish parsing before it replaces the cycle, so that a bad table leaves the
// earlier days usable.
TEST(ParserTest, ParseMissionFillsTheContainersCycleAndAFailedParseChangesNothing) {
    DM::MissionsContainerMono container;
    container.table =
        std::make_shared<DM::TextAsset>("table", "h\nD\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G");
    container.ParseMission();
    ASSERT_EQ(container.MissionsForDayContainerGet().missionsForDay.size(), 1u);
    EXPECT_EQ(container.MissionsForDayContainerGet().CurrentMissionsForDay().productId, 2);

    container.table = std::make_shared<DM::TextAsset>("table", "h\nD\t0.1.a.1.1.G\n");
    EXPECT_THROW(container.ParseMission(), DM::DailyMissionsTableError);
    // The refused table has one day row too, so the size alone would not reveal a half-made
    // replacement. The prize product, still 2, does.
    EXPECT_EQ(container.MissionsForDayContainerGet().missionsForDay.size(), 1u);
    EXPECT_EQ(container.MissionsForDayContainerGet().CurrentMissionsForDay().productId, 2);

    // A header alone would make a cycle without days, which has no current day: it is refused.
    container.table = std::make_shared<DM::TextAsset>("table", "h");
    EXPECT_THROW(container.ParseMission(), DM::DailyMissionsTableError);
    EXPECT_EQ(container.MissionsForDayContainerGet().missionsForDay.size(), 1u);
}

}  // namespace
}  // namespace missionstest
