// Where the chest room's main prize comes out: the draw on the first visit ever and on later
// visits, the count of reveals, and the developer check's log.

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "package/chest_room/ChestRoomPrizeChanceCalculatorImpl.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/RegisterChestRoomTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"

namespace {

namespace CR = Packages::Scripts::Runtime::Screens::ChestRoom;
using CR::ChestRoomPrizeChanceCalculatorImpl;

// Large enough for the tolerances below: an opening with a one in three chance is expected 2000
// times, with a standard deviation of about 37, against an allowed 160.
constexpr int Draws = 6000;

// How often each opening 0..8 held the main prize over `Draws` calculators.
std::array<int, 9> Histogram(CR::ChestRoomSettingsMono& settings, bool firstLaunch) {
    std::array<int, 9> counts{};
    for (int i = 0; i < Draws; ++i) {
        // The constructor makes the draw, so each pass needs a calculator of its own to get a new
        // sample.
        ChestRoomPrizeChanceCalculatorImpl calculator(settings, firstLaunch);
        const int opening = calculator.PrizeChestNumber();
        EXPECT_GE(opening, 0);
        EXPECT_LT(opening, 9);
        // The expectations above report a bad opening but do not stop the function, so the range
        // is tested again to keep the index inside the array.
        if (opening >= 0 && opening < 9) ++counts[static_cast<std::size_t>(opening)];
    }
    return counts;
}

// Share of the draws, in percent, that fell on openings [from, from + 3).
double GroupShare(const std::array<int, 9>& counts, int from) {
    // The nine openings form three groups of three, so from is 0, 3 or 6. A value above 6 would
    // read past the end of the array.
    return 100.0 * (counts[from] + counts[from + 1] + counts[from + 2]) / Draws;
}

TEST(ChestRoomPrizeChance, TheFirstVisitEverHidesTheMainPrizeInOneOfTheFirstThreeOpenings) {
    // A fixed seed makes the sample the same in each run, so the statistical checks don't fail by
    // chance from one run to the next.
    bw::Random::Seed(20240611);
    CR::ChestRoomSettingsMono settings;
    // The chances of later visits must not matter on the first one.
    settings.firstChance = 0;
    settings.secondChance = 0;
    // The flag is false for this case, and the draw then ignores both chances. With the two
    // chances at 0, a draw that did use them would land in openings 6 to 8, so the checks below
    // would notice.
    const std::array<int, 9> counts = Histogram(settings, false);
    for (int opening = 0; opening < 3; ++opening)
        EXPECT_NEAR(counts[opening], Draws / 3.0, Draws / 3.0 * 0.08) << "opening " << opening;
    // An exact comparison, without a tolerance: not a single draw may fall outside the first three
    // openings.
    EXPECT_EQ(GroupShare(counts, 3) + GroupShare(counts, 6), 0.0);
}

TEST(ChestRoomPrizeChance, LaterVisitsFollowTheCumulativeChancesOfTheThreeGroups) {
    struct Case {
        int first, second;
        double group1, group2, group3;  // expected percent
    };
    // The second chance is a running total, not a share of its own. With 50 and 80 the first group
    // gets 50 percent, the second 80 - 50 = 30 and the third the remaining 20. With 100 and 0 the
    // first group takes everything, although the second chance is lower.
    const Case cases[] = {
        {0, 0, 0, 0, 100},   {100, 100, 100, 0, 0}, {100, 0, 100, 0, 0},
        {0, 100, 0, 100, 0}, {50, 80, 50, 30, 20},
    };
    // The generator is seeded once for the whole table, so adding or moving a case changes the
    // samples of those after it.
    bw::Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FirstChance " << c.first << ", SecondChance " << c.second);
        CR::ChestRoomSettingsMono settings;
        settings.firstChance = c.first;
        settings.secondChance = c.second;
        const std::array<int, 9> counts = Histogram(settings, true);
        EXPECT_NEAR(GroupShare(counts, 0), c.group1, 2.5);
        EXPECT_NEAR(GroupShare(counts, 3), c.group2, 2.5);
        EXPECT_NEAR(GroupShare(counts, 6), c.group3, 2.5);
        // Within a group the three openings are equally likely.
        for (int group = 0; group < 9; group += 3) {
            const int inGroup = counts[group] + counts[group + 1] + counts[group + 2];
            // Groups with fewer than 600 draws are skipped, since a small sample can stray further
            // than 12 percent from an even split. The smallest group tested, at 20 percent, has
            // about 1200 draws, or 400 per opening.
            if (inGroup < Draws / 10) continue;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(counts[group + k], inGroup / 3.0, inGroup / 3.0 * 0.12);
        }
    }
}

TEST(ChestRoomPrizeChance, IsPrizeIsTrueForTheRevealNumberedByTheDrawAndForNoOther) {
    bw::Random::Seed(99);
    CR::ChestRoomSettingsMono settings;
    for (int visit = 0; visit < 40; ++visit) {
        // Visits alternate between the two kinds of draw, so the counting of reveals is checked
        // for prizes in different groups.
        ChestRoomPrizeChanceCalculatorImpl calculator(settings, visit % 2 == 0);
        const int prize = calculator.PrizeChestNumber();
        // Each call of IsPrize() counts as one reveal, so it must be called exactly once per
        // chest; a second call would shift the prize. Twelve calls go past the nine openings to
        // show that the prize doesn't come round again.
        for (int reveal = 0; reveal < 12; ++reveal)
            EXPECT_EQ(calculator.IsPrize(), reveal == prize) << "reveal " << reveal << " of prize " << prize;
        EXPECT_EQ(calculator.CountChestOpened(), 12);
    }
}

TEST(ChestRoomPrizeChance, ANewDrawStartsCountingRevealsAgain) {
    bw::Random::Seed(3);
    CR::ChestRoomSettingsMono settings;
    // With both chances at 0 and the flag set, the first prize lies in openings 6 to 8. The new
    // draw with the flag clear must bring it to the first three, so the two draws can't give the
    // same opening.
    settings.firstChance = 0;
    settings.secondChance = 0;
    ChestRoomPrizeChanceCalculatorImpl calculator(settings, true);
    for (int reveal = 0; reveal < 9; ++reveal)
        calculator.IsPrize();
    calculator.SetPrizeChest(false);
    EXPECT_EQ(calculator.CountChestOpened(), 0);
    ASSERT_LT(calculator.PrizeChestNumber(), 3);
    // Stays -1 if no reveal hits. That would happen if the new draw left the count at 9, already
    // past the first three openings.
    int firstHit = -1;
    for (int reveal = 0; reveal < 9; ++reveal) {
        if (calculator.IsPrize() && firstHit < 0) firstHit = reveal;
    }
    EXPECT_EQ(firstHit, calculator.PrizeChestNumber());
}

// The developer check's two log entries.
struct LoggedCheck {
    // The text of zeros and ones, one digit per reveal, that Visits() takes apart.
    std::string reveals;
    // The totals of prizes per group, one line for each of the three groups.
    std::string counts;
};

// The visits of the check's reveal text, each as its nine digits; nullopt unless the text is a
// run of visits written "ddd ddd ddd " and four more spaces, every d a 0 or a 1.
std::optional<std::vector<std::string>> Visits(const std::string& reveals) {
    constexpr std::size_t VisitLength = 16;
    // An empty text passes this test and gives an empty list, not nullopt, so zero visits count as
    // well formed.
    if (reveals.size() % VisitLength != 0) return std::nullopt;
    std::vector<std::string> visits;
    for (std::size_t at = 0; at < reveals.size(); at += VisitLength) {
        std::string digits;
        for (std::size_t i = 0; i < VisitLength; ++i) {
            const char c = reveals[at + i];
            // In "100 000 000" plus its trailing spaces, the digits stand at 0-2, 4-6 and 8-10.
            // Places 3, 7 and 11 are separators, and 12 to 15 are the gap after the visit.
            const bool digitPlace = i < 12 && i % 4 != 3;
            // Strict in both directions: a digit place takes nothing but 0 or 1, and any other
            // place nothing but a space.
            if (digitPlace ? (c != '0' && c != '1') : c != ' ') return std::nullopt;
            if (digitPlace) digits += c;
        }
        visits.push_back(digits);
    }
    return visits;
}

// Each string has a single 1, so membership proves both that the prize is in the group and that
// the visit had exactly one.
const std::set<std::string> HitInFirstGroup = {"100000000", "010000000", "001000000"};
const std::set<std::string> HitInThirdGroup = {"000000100", "000000010", "000000001"};

LoggedCheck RunCheck(CR::ChestRoomSettingsMono& settings) {
    bw::LogCapture log;
    // The settings' developer action, as the editor runs it.
    EXPECT_TRUE(settings.CallOperation("PrizeLogicTest"));
    LoggedCheck check;
    std::vector<std::string> info;
    for (const auto& line : log.Lines()) {
        // Entries at other levels are left out, so they don't disturb the count of two.
        if (line.level == bw::LogLevel::Info) info.push_back(line.text);
    }
    EXPECT_EQ(info.size(), 2u);
    // The expectation above doesn't end the function, so the size is checked again before
    // indexing. With fewer entries both texts stay empty and the callers' comparison of the counts
    // fails.
    if (info.size() >= 2) check = {info[0], info[1]};
    return check;
}

TEST(ChestRoomPrizeChance, TheDeveloperCheckLogsEveryRevealOfEveryVisitAndTheHitsPerGroup) {
    bw::Random::Seed(11);
    CR::ChestRoomSettingsMono settings;
    settings.countShowChestRoomForTest = 4;
    // At 100 the chances send a flagged visit to the first group, and an unflagged one lands there
    // anyway. The totals are thus 4, 0 and 0 whatever the seed.
    settings.firstChance = 100;
    settings.secondChance = 100;
    const LoggedCheck check = RunCheck(settings);
    // Nine digits per visit, a space after every third, four more spaces after the visit.
    const auto visits = Visits(check.reveals);
    ASSERT_TRUE(visits) << check.reveals;
    ASSERT_EQ(visits->size(), 4u) << check.reveals;
    for (const std::string& visit : *visits)
        EXPECT_TRUE(HitInFirstGroup.count(visit)) << check.reveals;
    EXPECT_EQ(check.counts, "First count = 4\nSecond count = 0\nThird count = 0");

    // Without any visits the check still logs its two entries, an empty text and three zeros.
    settings.countShowChestRoomForTest = 0;
    const LoggedCheck none = RunCheck(settings);
    EXPECT_EQ(none.reveals, "");
    EXPECT_EQ(none.counts, "First count = 0\nSecond count = 0\nThird count = 0");
}

TEST(ChestRoomPrizeChance, TheDeveloperCheckDrawsItsFirstVisitWithTheFlagSetAndTheLaterOnesWithout) {
    // The flag is the one a room is built with: set, the chances decide (here: always the
    // last three openings); clear, the prize is among the first three.
    bw::Random::Seed(12);
    CR::ChestRoomSettingsMono settings;
    settings.countShowChestRoomForTest = 5;
    // Zero chances make the two kinds of draw tell themselves apart: a flagged visit ends in the
    // third group, an unflagged one in the first. Of five visits, one and four are expected.
    settings.firstChance = 0;
    settings.secondChance = 0;
    const LoggedCheck check = RunCheck(settings);
    const auto visits = Visits(check.reveals);
    ASSERT_TRUE(visits) << check.reveals;
    ASSERT_EQ(visits->size(), 5u) << check.reveals;
    EXPECT_TRUE(HitInThirdGroup.count(visits->front())) << check.reveals;
    for (std::size_t i = 1; i < visits->size(); ++i)
        EXPECT_TRUE(HitInFirstGroup.count((*visits)[i])) << check.reveals;
    EXPECT_EQ(check.counts, "First count = 4\nSecond count = 0\nThird count = 1");
}

TEST(ChestRoomSettings, SceneDataSetsTheChestBoxAndTheRoomFields) {
    bw::ComponentRegistry registry;
    CR::RegisterChestRoomTypes(registry);
    const nlohmann::json tree = {
        {"name", "ChestRoomSettings"},
        {"components",
         {{{"type", CR::ChestRoomSettingsMono::TypeName},
           {"fields",
            {{"multiplierScale", 3},
             {"offsetPosition", {1, 2, 3}},
             {"defaultPrizeId", -300},
             {"reward", 150},
             {"specifiedProductId", {5, 2}},
             {"specifiedGroupId", {"Skins"}},
             {"firstChance", 40},
             {"secondChance", 70},
             {"thirdChance", 30},
             {"idDiamondProduct", -301},
             {"rewardForDiamondProduct", 9},
             {"rangeOfCrystals", {{"x", 20}, {"y", 61}}},
             {"countShowChestRoomForTest", 12}}}}}},
    };
    // The tree names no assets, so no library is passed. The template owns the component, so mono
    // and the references taken from it are valid only while loaded is held.
    std::shared_ptr<bw::Template> loaded = bw::ObjectTreeJson::LoadTemplate(tree, {&registry, nullptr});
    auto* mono = loaded->Root().GetComponent<CR::ChestRoomSettingsMono>();
    ASSERT_NE(mono, nullptr);
    // The values are read through the two interfaces, the room's and the chest box's that it
    // extends, so one component is shown to serve both.
    const CR::ChestRoomSettings& s = *mono;
    const Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSettings& box = s;
    EXPECT_EQ(box.MultiplierScale(), 3);
    EXPECT_EQ(box.OffsetPosition(), bw::Vec3(1, 2, 3));
    EXPECT_EQ(box.DefaultPrizeId(), -300);
    EXPECT_EQ(box.RewardForDefaultPrize(), 150);
    EXPECT_EQ(box.SpecifiedProductId(), (std::vector<int>{5, 2}));
    EXPECT_EQ(box.SpecifiedGroupId(), (std::vector<std::string>{"Skins"}));
    EXPECT_EQ(s.FirstChance(), 40);
    EXPECT_EQ(s.SecondChance(), 70);
    EXPECT_EQ(s.ThirdChance(), 30);
    EXPECT_EQ(s.IdDiamondProduct(), -301);
    EXPECT_EQ(s.RewardForDiamondProduct(), 9);
    EXPECT_EQ(s.RangeOfCrystals(), (Packages::Scripts::Runtime::Vector2Int{20, 61}));
    EXPECT_EQ(s.CountShowChestRoomForTest(), 12);
    // Saving must give back exactly the fields that were loaded. A field written under another
    // name, in another shape or not at all breaks the equality, as would a new saved field missing
    // from the tree above.
    EXPECT_EQ(bw::ObjectTreeJson::Save(loaded->Root(), {&registry, nullptr})["components"][0]["fields"],
              tree["components"][0]["fields"]);

    // Creating each component by its full name proves that RegisterChestRoomTypes made it
    // available to scene data under that name.
    for (const char* name : {"Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomSettingsMono",
                             "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomSoundReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.ChestRoom.SmallChestReferenceHolderMono",
                             "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomAnimationEventsMono"})
        EXPECT_NE(registry.Create(name), nullptr) << name;
}

}  // namespace
