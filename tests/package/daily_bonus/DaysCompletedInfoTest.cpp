// The collected days' JSON as the settings store keeps it, read back from the forms other
// writers produce, refused when damaged, and the day strings of both modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/daily_bonus/DailyBonusDataError.h"
#include "package/daily_bonus/DailyBonusDataWrapper.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_bonus/DaysCompletedInfo.h"
#include "platform/core/Log.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace bonustest {
namespace {

namespace Bonus = Packages::Scripts::Runtime::DailyBonus;
using Bonus::DaysCompletedInfo;

// Whole strings are compared, so the key's spelling, the lack of white space and the order of the
// days are all part of the stored format. A day is plain text to this class: the minute-mode "7"
// sits beside dates.
TEST(DaysCompletedInfoJson, WritesTheCompactObjectWithTheDaysInCollectionOrder) {
    DaysCompletedInfo info;
    EXPECT_EQ(info.ToJson(), R"({"CompletedDaysData":[]})");
    info.CompletedDaysData = {"12/23/2026"};
    EXPECT_EQ(info.ToJson(), R"({"CompletedDaysData":["12/23/2026"]})");
    info.CompletedDaysData = {"12/23/2026", "01/02/2027", "7"};
    EXPECT_EQ(info.ToJson(), R"({"CompletedDaysData":["12/23/2026","01/02/2027","7"]})");
}

// A missing key, a null and an empty array all read as no days, and keys other than
// CompletedDaysData are passed over.
TEST(DaysCompletedInfoJson, ReadsCompactPrettyAndExtendedForms) {
    struct Case {
        std::string text;
        std::vector<std::string> days;
    };
    const std::vector<Case> cases = {
        {R"({"CompletedDaysData":["12/23/2026","12/24/2026"]})", {"12/23/2026", "12/24/2026"}},
        {"{\n  \"CompletedDaysData\": [\n    \"45\"\n  ]\n}\n", {"45"}},
        {R"({"Other":3,"CompletedDaysData":["1"]})", {"1"}},
        {R"({"CompletedDaysData":[]})", {}},
        {R"({"CompletedDaysData":null})", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysCompletedInfo::FromJson(c.text).CompletedDaysData, c.days) << c.text;
        // Whatever form was read, writing it out and reading it again must give the same days; the
        // indented text holding "45" goes through the compact form here.
        EXPECT_EQ(DaysCompletedInfo::FromJson(DaysCompletedInfo::FromJson(c.text).ToJson()).CompletedDaysData,
                  c.days);
    }
}

TEST(DaysCompletedInfoJson, RefusesTextThatIsNotTheDaysObject) {
    // The texts fail at different depths: some are no complete JSON, some are valid JSON but no
    // object, and others hold the wrong type under the key or inside the array. 1e400 is beyond
    // the range of a double and must still surface as DailyBonusDataError, not as another
    // exception type.
    for (const std::string text :
         {"", "  ", "not json", R"({"CompletedDaysData":["a")", "[]", "\"a\"", "42",
          R"({"CompletedDaysData":"12/23/2026"})", R"({"CompletedDaysData":{"0":"a"}})",
          R"({"CompletedDaysData":["a",null]})", R"({"CompletedDaysData":[1e400]})"}) {
        EXPECT_THROW(DaysCompletedInfo::FromJson(text), Bonus::DailyBonusDataError) << text;
    }
}

// InitialInstance refills the one shared object instead of replacing it, so a reference taken
// earlier sees the new days. That object outlives the test, so its days carry over to whatever
// runs next.
TEST(DaysCompletedInfoJson, TheSharedInstanceKeepsItsIdentityAndReadsDamageAsNoDays) {
    DaysCompletedInfo& shared = DaysCompletedInfo::GetInstance();
    DaysCompletedInfo::InitialInstance(R"({"CompletedDaysData":["a","b"]})");
    EXPECT_EQ(&DaysCompletedInfo::GetInstance(), &shared);
    EXPECT_EQ(shared.CompletedDaysData, (std::vector<std::string>{"a", "b"}));

    bw::LogCapture log;
    DaysCompletedInfo::InitialInstance("{broken");
    EXPECT_TRUE(shared.CompletedDaysData.empty());
    EXPECT_TRUE(log.Contains("Daily bonus days could not be read", bw::LogLevel::Error));

    // A day is loaded first so that the empty list below must come from the empty text and not
    // from the damaged one before it. Clearing the log likewise limits the last check to the final
    // call.
    DaysCompletedInfo::InitialInstance(R"({"CompletedDaysData":["c"]})");
    log.Clear();
    DaysCompletedInfo::InitialInstance("");
    EXPECT_TRUE(shared.CompletedDaysData.empty());
    EXPECT_TRUE(log.Lines().empty()) << "no text is no damage";
}

TEST(DailyBonusDataWrapperStore, SavingAppendsToTheSharedDaysAndStoresThemAll) {
    bwtest::package::PackageTestEnvironment env;
    env.Store().SetString(Bonus::DailyBonusDataWrapper::DataKeyName,
                          R"({"CompletedDaysData":["12/23/2026"]})");
    // Loading has to come before saving: it replaces days left in the shared instance by earlier
    // tests, and SaveData appends to whatever that instance holds.
    Bonus::DailyBonusDataWrapper::LoadData();
    EXPECT_EQ(DaysCompletedInfo::GetInstance().CompletedDaysData, std::vector<std::string>{"12/23/2026"});
    Bonus::DailyBonusDataWrapper::SaveData("12/24/2026");
    EXPECT_EQ(env.Store().GetString(Bonus::DailyBonusDataWrapper::DataKeyName),
              R"({"CompletedDaysData":["12/23/2026","12/24/2026"]})");

    // With the key gone, loading must also drop the two days still held in memory.
    env.Store().DeleteKey(Bonus::DailyBonusDataWrapper::DataKeyName);
    Bonus::DailyBonusDataWrapper::LoadData();
    EXPECT_TRUE(DaysCompletedInfo::GetInstance().CompletedDaysData.empty());
}

TEST(DailyBonusDayString, DayModeIsTheZeroPaddedDateAndMinuteModeTheBareMinute) {
    struct Case {
        bw::DateTime now;
        bool dayMode;
        std::string expected;
    };
    // Day mode pads the month and day to two digits and the year to four, so year 987 gives
    // "0987". Minute mode drops the hour and seconds and does not pad: 10:05 gives "5" and
    // 10:59:59 gives "59".
    const std::vector<Case> cases = {
        {bw::DateTime::FromParts(2026, 12, 23, 10, 45), true, "12/23/2026"},
        {bw::DateTime::FromParts(2027, 1, 5, 23, 59, 59), true, "01/05/2027"},
        {bw::DateTime::FromParts(987, 3, 9), true, "03/09/0987"},
        {bw::DateTime::FromParts(2026, 12, 23, 10, 0), false, "0"},
        {bw::DateTime::FromParts(2026, 12, 23, 10, 5), false, "5"},
        {bw::DateTime::FromParts(2026, 12, 23, 10, 59, 59), false, "59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bonus::DailyBonusScreen::DayString(c.now, c.dayMode), c.expected) << c.now.ToIso();
    }
}

}  // namespace
}  // namespace bonustest
