// The monkey's rules (MonkeyRules.h) on the real game: each breaks when the game is made to do
// what the rule forbids, and holds while it plays on as it should.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/harness/MonkeyRules.h"
#include "package/core/DiamondBalance.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace flowtest {
namespace {

using Packages::Scripts::Runtime::GameState::DiamondBalance;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

// Steps the game with the rules watching, every quarter second; the first
// broken rule, or "" when all held for `seconds`.
std::string Watch(GameLaunch& launch, app::MonkeyRules& rules, double seconds) {
    // The game moves on first and is checked afterwards, so 1.0 second means four checks, the
    // first at 0.25. Counting whole quarters keeps the number of checks exact.
    for (int quarter = 0; quarter * 0.25 < seconds; ++quarter) {
        launch.Run(0.25);
        if (auto broken = rules.Check(launch.TheGame(), &launch.Scene(), bw::Time::Now()))
            return broken->rule;
    }
    return "";
}

TEST(MonkeyRulesTest, EachRuleBreaksWhenTheGameDoesWhatItForbids) {
    // One forbidden act: the rule it must break, the meddling that breaks it, and how long the
    // rule may take to notice.
    struct Case {
        const char* rule;
        std::function<void(GameLaunch&)> meddle;
        double seconds;
    };
    // The times differ because some rules report at once while others allow the game a while to
    // put things right: "way-out" gets 12 seconds, or 48 checks, where "price-shown" gets 4.
    const Case cases[] = {
        {"balance-by-payouts", [](GameLaunch&) { ScreenPropertiesImpl().SetAmount(Amount() + 5); }, 1.0},
        {"price-shown", [](GameLaunch&) { DiamondBalance::Debit(37); }, 1.0},
        {"counter-shows-balance", [](GameLaunch&) { DiamondBalance::Credit(80); }, 7.0},
        {"level-by-wins", [](GameLaunch&) { ScreenPropertiesImpl().SetLevel(Level() + 1); }, 1.0},
        {"key-types", [](GameLaunch&) { bw::SettingsStore::Active().SetString("IsFirstLaunch", "no"); }, 1.0},
        {"no-errors", [](GameLaunch&) { bw::Log::Error("something went wrong"); }, 1.0},
        {"counter-drawn", [](GameLaunch& l) { l.Scene().Find("PanelDiamondNumber")->SetActive(false); }, 5.0},
        {"way-out", [](GameLaunch& l) { l.Scene().Find("ScreensCanvas")->SetActive(false); }, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case has its own folder and launch, so a balance or key spoiled by one case cannot
        // break a rule in the next.
        bwtest::TempFolder folder;
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(100));
        launch.ToStartScreen();
        app::MonkeyRules rules;
        // Eight checks on the untouched game come first. They show that a break found later comes
        // from the meddling and not from the launch.
        EXPECT_EQ(Watch(launch, rules, 2.0), "") << "the rules hold on the start screen";
        c.meddle(launch);
        // Only the first broken rule is returned, so the case also fails when a different rule
        // speaks up before the expected one.
        EXPECT_EQ(Watch(launch, rules, c.seconds), c.rule);
    }
}

TEST(MonkeyRulesTest, AWonRaceWithItsRewardBreaksNoRule) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Amount(100));
    launch.ToStartScreen();
    app::MonkeyRules rules;
    launch.StartAndWin();
    EXPECT_EQ(Watch(launch, rules, 1.0), "");
    // The final screen may offer either button, and the test needs only a way onward from it.
    ASSERT_TRUE(
        launch.TapEitherWhenReachable({"FinalScreen/ButtonNoThanks", "FinalScreen/ButtonNextLevel"}, 6.0));
    EXPECT_EQ(Watch(launch, rules, 6.0), "") << "the payout counts up and the level moved on by one";
    // The stored 100 plus exactly one reward; a payout made twice or left out would miss this sum.
    EXPECT_EQ(Amount(), 100 + app::GameFlow::RewardForLevel(1));
}

}  // namespace
}  // namespace flowtest
