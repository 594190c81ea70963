// What makes a race worth winning: the first course is lost without steering and won by a good
// line, which beats every bot; the autopilot finishes every course; the bots start where the
// camera sees past them; the places count the bots through the finish before the player; and
// the progress bar is full where the finish is taken.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/harness/HeadlessRace.h"
#include "app/harness/RaceReport.h"
#include "app/race/CoursePath.h"
#include "app/race/RaceDesign.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceProgress.h"
#include "app/race/RaceScene.h"
#include "app/race/RaceStandings.h"
#include "gameplay/EatFinish.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace {

const app::RaceAssets& StakeAssets() {
    static const app::RaceAssets assets = app::LoadRaceAssets();
    return assets;
}

class RaceStakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
        platform.UseStore(*store);
    }
    app::RaceReport Race(const app::HeadlessRaceOptions& options) {
        return app::RunHeadlessRace(options, StakeAssets());
    }
    std::string Script(const std::string& text) {
        const auto file = folder / "input.json";
        std::ofstream(file) << text;
        return file.string();
    }
    // The place the report gives the player: 1 plus the bots through the finish before it.
    static int PlaceOf(const app::RaceReport& report) {
        const app::CharacterRecord* player = report.Find("Player");
        int place = 1;
        for (const app::CharacterRecord& c : report.characters) {
            if (!c.isPlayer && c.finishTime >= 0 && c.finishTime < player->finishTime) ++place;
        }
        return place;
    }

    // A fresh screen and layer table, silent audio, the store in the test's folder.
    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
};

// Touches the screen at 0.5 s (the race starts) and then, from `turnFrom` to `turnTo` seconds
// after it, drags right by `degrees` in small steps; with `weave` it also swings left and
// right by that many degrees all the way, as a careless finger does.
std::string Line(double turnFrom, double turnTo, float degrees, float weave = 0.0f) {
    constexpr double Start = 0.5;
    std::ostringstream events;
    events << "[{\"t\": " << Start << ", \"type\": \"down\"}";
    const int steps = static_cast<int>(std::lround((turnTo - turnFrom) / 0.1));
    for (int i = 0; i < steps; ++i) {
        events << ", {\"t\": " << Start + turnFrom + 0.1 * i << ", \"type\": \"drag\", \"dx\": "
               << degrees / app::RaceDesign::SpeedRotation / static_cast<float>(steps) << "}";
    }
    if (weave > 0.0f) {
        for (int swing = 0; 0.55 + swing * 0.6 < 26.0; ++swing) {
            const double t = Start + 0.55 + swing * 0.6;
            const float pixels = weave / app::RaceDesign::SpeedRotation * (swing == 0 ? 0.5f : 1.0f);
            events << ", {\"t\": " << t << ", \"type\": \"drag\", \"dx\": " << (swing % 2 ? -pixels : pixels)
                   << "}";
        }
    }
    events << "]";
    return events.str();
}

TEST_F(RaceStakeTest, TheFirstCourseIsLostWithoutSteeringAndWonFirstOnAGoodLine) {
    app::HeadlessRaceOptions options;
    options.seconds = 40.0;

    // The race started, nothing steered: the bend leads the runner out over the sea.
    options.inputFile = Script(R"([{"t": 0.5, "type": "down"}, {"t": 0.6, "type": "up"}])");
    const app::RaceReport straight = Race(options);
    EXPECT_EQ(straight.Count("GameStart"), 1);
    EXPECT_FALSE(straight.Won()) << straight.Summary();
    EXPECT_TRUE(straight.Drowned()) << straight.Summary();

    // The bend (30 degrees from 360 to 560 units, 7.2 to 11.2 s at 50) taken smoothly.
    store->DeleteAll();
    options.inputFile = Script(Line(7.2, 11.2, 30.0f));
    const app::RaceReport good = Race(options);
    ASSERT_TRUE(good.Won()) << good.Summary();
    EXPECT_EQ(PlaceOf(good), 1) << good.Summary();
    for (const app::CharacterRecord& c : good.characters) {
        if (!c.isPlayer) {
            EXPECT_GE(c.finishTime, 0.0) << c.name << " does not finish: no stake";
        }
    }

    // Weaving 20 degrees either way all along and late into the bend: still won, behind most
    // of the field.
    store->DeleteAll();
    options.inputFile = Script(Line(8.4, 12.0, 30.0f, 40.0f));
    const app::RaceReport careless = Race(options);
    ASSERT_TRUE(careless.Won()) << careless.Summary();
    EXPECT_GE(PlaceOf(careless), 4) << careless.Summary();
}

TEST_F(RaceStakeTest, TheAutopilotWinsEveryCourse) {
    const int courses = static_cast<int>(StakeAssets().courses.size());
    for (int level = 0; level < courses; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        store->DeleteAll();
        store->SetInt("Level", level);
        app::HeadlessRaceOptions options;
        options.autoplay = true;
        const app::RaceReport report = Race(options);
        EXPECT_EQ(report.templateIndex, level);
        EXPECT_TRUE(report.Won()) << report.Summary();
    }
}

TEST_F(RaceStakeTest, TheBotsStartAheadAndBesideThePlayerAndEachIsSlower) {
    const app::RacerDesign player = app::RaceDesign::Player();
    for (const app::RacerDesign& bot : app::RaceDesign::Bots()) {
        SCOPED_TRACE(bot.name);
        // Not between the camera (behind the player) and the player, nor straight ahead of it.
        EXPECT_GT(bot.start.z, player.start.z + 5.0f);
        EXPECT_GE(std::abs(bot.start.x - player.start.x), 12.0f);
        // Within reach of the first waypoint (the start line), so it heads for the next at once.
        EXPECT_LT(glm::length(bw::Vec2(bot.start.x, bot.start.z)), 60.0f);
        // Inside the road (120 wide) with room for a fat body.
        EXPECT_LE(std::abs(bot.start.x), 45.0f);
        EXPECT_LT(bot.force, player.force);
    }
}

class RaceSceneStakeTest : public RaceStakeTest {
  protected:
    void SetUp() override {
        RaceStakeTest::SetUp();
        engine.Scenes().Register("Race", [](bw::Scene& s) { app::BuildRaceScene(s, StakeAssets()); });
        engine.Scenes().LoadNow("Race");
        engine.RunFrames(2);
        scene = engine.ActiveScene();
        path = app::CoursePath::OfScene(*scene);
        finish = scene->FindObjectOf<EatFinish>();
    }
    void TearDown() override {
        engine.Scenes().Unload();
        RaceStakeTest::TearDown();
    }
    // A point on the path `distance` units along it, at the runners' height.
    bw::Vec3 OnPath(float distance) const {
        bw::Vec3 p = path.At(distance);
        p.y = app::RaceDesign::RunHeight;
        return p;
    }
    void Place(const char* name, bw::Vec3 at) { scene->Find(name)->Node().SetPosition(at); }
    // Runs a character along the path to `distance`, a frame every 20 units, as it would run.
    void RunTo(const char* name, float distance) {
        bw::SceneObject* runner = scene->Find(name);
        const float from = path.Along(runner->Node().Position());
        for (int step = 0; from + 20.0f * static_cast<float>(step) < distance; ++step) {
            runner->Node().SetPosition(OnPath(from + 20.0f * static_cast<float>(step)));
            engine.RunFrames(1);
        }
        runner->Node().SetPosition(OnPath(distance));
        engine.RunFrames(1);
    }

    bw::Engine engine;
    bw::Scene* scene = nullptr;
    app::CoursePath path;
    EatFinish* finish = nullptr;
};

TEST_F(RaceSceneStakeTest, ThePlacesCountTheBotsThroughTheFinishBeforeThePlayer) {
    ASSERT_NE(finish, nullptr);
    auto* standings = scene->FindObjectOf<app::RaceStandings>();
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->Runners(), 6);
    // On the grid every bot is ahead: the player is last until it overtakes.
    EXPECT_EQ(standings->PlayerPlace(), 6);
    EXPECT_FALSE(standings->Settled());

    // The first course runs straight from its last bend to the finish and on.
    const float line = path.FinishDistance();
    RunTo("Bubbles", line + 30.0f);
    RunTo("Gusty", line + 5.0f);
    RunTo("Puffy", line - 200.0f);
    RunTo("Zephyr", line - 250.0f);
    RunTo("Player", line - 100.0f);
    scene->DestroyImmediate(*scene->Find("Blimp"));
    engine.RunFrames(1);
    EXPECT_EQ(standings->PlayerPlace(), 3) << "two through the finish, two behind, one gone";
    // One through the line and gone since (a bot runs into the sea past the course's end).
    scene->DestroyImmediate(*scene->Find("Bubbles"));
    engine.RunFrames(1);
    scene->Find("====Scene====")->SendMessage("PlayerFinish");
    EXPECT_TRUE(standings->Settled());
    EXPECT_EQ(standings->PlayerPlace(), 3);
    // A bot through the finish after the player changes nothing.
    RunTo("Puffy", line + 20.0f);
    EXPECT_EQ(standings->PlayerPlace(), 3);
}

TEST_F(RaceSceneStakeTest, TheProgressIsFullWhereTheFinishIsTakenNotAtThePathsEnd) {
    ASSERT_NE(finish, nullptr);
    auto* progress = const_cast<app::RaceProgress*>(app::FindRaceProgress(*scene));
    ASSERT_NE(progress, nullptr);
    // The path runs on past the finish line; the bar ends at the line.
    EXPECT_LT(path.FinishDistance(), path.Length() - 100.0f);
    EXPECT_NEAR(path.FinishDistance(), path.Along(finish->Node().Position()) - 4.5f, 0.01f);
    EXPECT_FLOAT_EQ(progress->Length(), path.FinishDistance());

    RunTo("Player", 0.5f * path.FinishDistance());
    EXPECT_NEAR(progress->Progress(), 0.5f, 0.01f);
    RunTo("Player", path.FinishDistance() - 1.0f);
    EXPECT_GT(progress->Progress(), 0.99f);
    scene->Find("====Scene====")->SendMessage("PlayerFinish");
    EXPECT_FLOAT_EQ(progress->Progress(), 1.0f);
    // It stays full while the winner runs on.
    RunTo("Player", path.FinishDistance() + 60.0f);
    EXPECT_FLOAT_EQ(progress->Progress(), 1.0f);
}

TEST(RaceStandingsOrdinal, PlacesReadAsPlayersSayThem) {
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},
                                                 {6, "6th"},   {11, "11th"}, {12, "12th"},   {13, "13th"},
                                                 {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}};
    for (const auto& [place, text] : cases)
        EXPECT_EQ(app::RaceStandings::Ordinal(place), text) << place;
}

}  // namespace
