// A first launch played by the autopilot: loading, the consent screen accepted, the start
// screen, the first race won and the final screen, then the next race's start screen with
// the level moved on.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

// The position of the first `name` in `order` at or after `from`; order.size() when absent.
std::size_t Find(const std::vector<std::string>& order, const std::string& name, std::size_t from = 0) {
    auto it = std::find(order.begin() + static_cast<std::ptrdiff_t>(std::min(from, order.size())),
                        order.end(), name);
    return static_cast<std::size_t>(it - order.begin());
}

TEST(FirstLaunchTest, LoadingConsentStartAndTheFirstRaceWonLeadToLevelOne) {
    GameRun game("first-launch");
    game.Options({"--autoplay"});
    const FlowReport report = game.Headless(40.0);
    SCOPED_TRACE(report.Summary());

    // The screens in the order a new player meets them.
    const std::vector<std::string> order = report.ScreenOrder();
    const std::size_t loading = Find(order, "LoadingScreen");
    const std::size_t consent = Find(order, "GDPR", loading);
    const std::size_t start = Find(order, "StartScreen", consent);
    const std::size_t race = Find(order, "GameScreen", start);
    const std::size_t final = Find(order, "FinalScreen", race);
    EXPECT_EQ(loading, 0u);
    ASSERT_LT(final, order.size()) << "loading, consent, start, race and final screen in this order";
    EXPECT_EQ(Find(order, "FailScreen"), order.size()) << "the autopilot does not drown";
    ASSERT_TRUE(report.HiddenAt("LoadingScreen") && report.ShownAt("GDPR"));
    EXPECT_LE(*report.HiddenAt("LoadingScreen"), *report.ShownAt("GDPR"));
    EXPECT_LE(*report.ShownAt("GameScreen"), *report.MarkAt("race won"));
    EXPECT_GT(*report.ShownAt("FinalScreen"), *report.MarkAt("race won"));
    EXPECT_TRUE(report.MarkAt("consent accepted"));
    // After the final screen the next race's start screen.
    ASSERT_TRUE(report.ShownAt("StartScreen", 1)) << "the next race comes after the final screen";
    EXPECT_GT(*report.ShownAt("StartScreen", 1), *report.HiddenAt("FinalScreen"));

    EXPECT_EQ(report.Int("Level"), 1);
    EXPECT_EQ(report.Int("IsSignGDPR"), 1);
    EXPECT_EQ(report.Int("IsFirstLaunch"), 1) << "still the first launch";
    EXPECT_EQ(report.Int("Amount"), 60) << "the first win's reward: 50 and 10 for the level won";
    const nlohmann::json raceReport = game.RaceReport();
    ASSERT_TRUE(raceReport.contains("characters"));
    for (const nlohmann::json& character : raceReport["characters"]) {
        if (character.value("isPlayer", false)) {
            EXPECT_TRUE(character.value("finished", false));
        }
    }

    // The screens as drawn, and the level label on the next start screen.
    const double loadingAt = *report.ShownAt("LoadingScreen") + 0.6;
    const double consentAt = *report.ShownAt("GDPR") + 0.7;
    const double startAt = *report.ShownAt("StartScreen") + 0.5;
    const double raceAt = *report.ShownAt("GameScreen") + 4.0;
    const double finalAt = *report.ShownAt("FinalScreen") + 1.0;
    const double nextAt = *report.ShownAt("StartScreen", 1) + 0.5;
    const struct {
        const char* name;
        double at;
        const char* screen;
    } shots[] = {{"loading", loadingAt, "LoadingScreen"}, {"consent", consentAt, "GDPR"},
                 {"start", startAt, "StartScreen"},       {"race", raceAt, "GameScreen"},
                 {"final", finalAt, "FinalScreen"},       {"next-start", nextAt, "StartScreen"}};
    std::vector<Screenshot> taken;
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        Screenshot shot = game.Shoot(s.name, s.at);
        GameRun::ExpectDrawn(shot);
        if (!shot.taken) continue;
        EXPECT_TRUE(shot.report.Showing(s.screen)) << shot.report.Summary();
        taken.push_back(std::move(shot));
    }
    if (taken.size() == std::size(shots)) {
        // Each screen looks unlike the one before it.
        for (std::size_t i = 1; i < taken.size(); ++i)
            EXPECT_GT(taken[i].picture.Difference(taken[i - 1].picture), 0.05) << shots[i].name;
        const FlowReport& next = taken.back().report;
        EXPECT_EQ(next.Int("Level"), 1);
        EXPECT_EQ(next.Text("TextLevelNumber"), "LEVEL 1") << "the label shows the stored level";
        const FlowReport& racing = taken[3].report;
        // "Level" is not stored before the first win: it counts as 0.
        EXPECT_EQ(racing.Text("TextLevelNumber"), "LEVEL " + std::to_string(racing.Int("Level").value_or(0)))
            << "the first race's label";
    }
}

// The loading screen shows its own layout while its bar fills, not only the course behind.
TEST(FirstLaunchTest, TheLoadingScreenShowsItsLogoBarAndCaption) {
    GameRun game("first-launch");
    const Screenshot shot = game.Shoot("loading-layout", 0.7);
    if (!shot.taken) GTEST_SKIP() << "no window here";
    ASSERT_TRUE(shot.report.Showing("LoadingScreen")) << shot.report.Summary();
    EXPECT_EQ(shot.report.Text("LoadingScreen/Logo/Title"), "BREEZEWAY");
    const std::optional<std::string> caption = shot.report.Text("LoadingScreen/LoadingText");
    ASSERT_TRUE(caption) << "the caption under the bar";
    EXPECT_EQ(caption->rfind("Loading", 0), 0u) << *caption;
    GameRun::ExpectDrawn(shot);
}

}  // namespace
}  // namespace e2e
