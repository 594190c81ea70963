// Whole races in the real race scene, through the headless harness: the autopilot, no input,
// pointer scripts, the report, and the events the composition root wires.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/harness/HeadlessRace.h"
#include "app/harness/PointerScript.h"
#include "app/harness/RaceReport.h"
#include "app/race/RaceDesign.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceProgress.h"
#include "app/race/RaceScene.h"
#include "gameplay/BotController.h"
#include "gameplay/ChangeCamPosAndRot.h"
#include "gameplay/ChangeColorSchemes.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/EatContainer.h"
#include "gameplay/Farting.h"
#include "gameplay/GameLoop.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/NamePanel.h"
#include "gameplay/SwipeControl.h"
#include "gameplay/Water.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace {

// The assets are loaded on the first call and shared by the tests that follow in the same process.
// They are handed out as const because a change would reach those later tests.
const app::RaceAssets& Assets() {
    static const app::RaceAssets assets = app::LoadRaceAssets();
    return assets;
}

// GoogleTest builds a new fixture for each test, so each one gets its own folder and settings
// store. Members are destroyed in reverse order, so the store goes before the folder that holds
// its file.
class RaceHarnessTest : public ::testing::Test {
  protected:
    // The platform is given the store before any race runs, so what a race saves can be read back
    // through `store`.
    void SetUp() override {
        store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
        platform.UseStore(*store);
    }
    app::RaceReport Race(const app::HeadlessRaceOptions& options) {
        return app::RunHeadlessRace(options, Assets());
    }
    // Each call overwrites the same input.json, so only the latest script exists. The temporary
    // stream closes at the end of its statement, which means the text is on disk before the path
    // is returned.
    std::string Script(const std::string& text) {
        const auto file = folder / "input.json";
        std::ofstream(file) << text;
        return file.string();
    }

    // A fresh screen and layer table, silent audio, the store in the test's folder.
    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
    // Refers to the device inside `platform`, so it has to be declared after it.
    bw::SilentAudioDevice& audio = platform.Audio();
};

// One full race is checked from three sides: the report, the settings store and the JSON form of
// the report.
TEST_F(RaceHarnessTest, TheAutopilotWinsTheFirstCourseWithinTwoMinutes) {
    app::HeadlessRaceOptions options;
    options.seconds = 120.0;
    options.autoplay = true;
    const app::RaceReport report = Race(options);
    EXPECT_EQ(report.level, 0);
    EXPECT_EQ(report.templateIndex, 0);
    EXPECT_EQ(report.course, "Course01");
    ASSERT_TRUE(report.Won());
    EXPECT_EQ(report.Count("OnFinish"), 1);
    EXPECT_EQ(report.Count("GameStart"), 1);
    EXPECT_EQ(report.Count("OnPlayerDie"), 0);
    // Winning moves the stored level from 0 to 1, while report.level above still names the level
    // that was raced.
    EXPECT_EQ(store->GetInt("Level"), 1);
    EXPECT_EQ(report.store["Level"], 1);
    EXPECT_NEAR(report.seconds, 120.0, 0.02) << "the run goes on to the end of its time";

    const app::CharacterRecord* player = report.Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->finished);
    EXPECT_FALSE(player->fell);
    EXPECT_GT(report.Count("Eat:Player"), 2);
    EXPECT_GE(report.Count("TakeOff:Player"), 1) << "over the pond";
    // Equal counts mean that each jump ended in a landing.
    EXPECT_EQ(report.Count("TakeOff:Player"), report.Count("Land:Player"));
    EXPECT_GE(player->pathIndex, 3);

    // The JSON report carries what the program writes.
    const nlohmann::json json = report.ToJson();
    for (const char* key :
         {"seed", "level", "template", "scheme", "camPose", "seconds", "events", "characters", "store"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    // The player and five bots make six.
    EXPECT_EQ(json["characters"].size(), 6u);
    const auto& fat = json["characters"][0]["fat"];
    // A sample every 0.1 s over 120 s gives about 1200 entries, well above the limit here.
    ASSERT_GT(fat.size(), 1000u) << "every 0.1 s";
    // Each sample is a pair with the time first and the fat second, so this compares the times of
    // two neighbours.
    EXPECT_NEAR(fat[11][0].get<double>() - fat[10][0].get<double>(), 0.1, 1e-6);
}

// With neither autoplay nor a script the race never starts, yet the bots' fat still rises to 100
// while the player's stays at 20.
TEST_F(RaceHarnessTest, WithoutInputNobodyMovesWhileTheBotsFillUp) {
    app::HeadlessRaceOptions options;
    options.seconds = 20.0;
    const app::RaceReport report = Race(options);
    EXPECT_EQ(report.Count("GameStart"), 0);
    EXPECT_FALSE(report.Won());
    const auto bots = app::RaceDesign::Bots();
    ASSERT_EQ(report.characters.size(), bots.size() + 1);
    for (const app::CharacterRecord& c : report.characters) {
        SCOPED_TRACE(c.name);
        // The player's start is the default, and a bot with a matching name replaces it with its
        // own.
        bw::Vec3 start = app::RaceDesign::Player().start;
        for (const auto& bot : bots) {
            if (bot.name == c.name) start = bot.start;
        }
        EXPECT_NEAR(glm::length(c.position - start), 0.0f, 1e-4f) << "where it started";
        EXPECT_EQ(c.fat.back()[1], c.isPlayer ? 20.0 : 100.0);
    }
    EXPECT_EQ(store->GetInt("Level"), 0);
}

// Compares whole reports as text, so a difference in any event, sample or stored value shows up.
TEST_F(RaceHarnessTest, RunsWithTheSameSeedAndInputAreTheSame) {
    app::HeadlessRaceOptions options;
    options.seconds = 25.0;
    options.autoplay = true;
    options.seed = 5;
    const std::string first = Race(options).ToJson().dump();
    // A race reads its level and colours from the store and writes to it. Emptying it gives the
    // next run the same starting state as the first.
    store->DeleteAll();
    const std::string second = Race(options).ToJson().dump();
    EXPECT_EQ(first, second);
    store->DeleteAll();
    options.seed = 6;
    EXPECT_NE(Race(options).ToJson().dump(), first) << "another seed, other bots";
}

// No length is set here, so the run has to find its own end from the finish of the race.
TEST_F(RaceHarnessTest, WithoutSecondsTheRunStopsTwoSecondsAfterTheRaceEnds) {
    app::HeadlessRaceOptions options;
    options.autoplay = true;
    const app::RaceReport report = Race(options);
    ASSERT_TRUE(report.Won());
    // The finish time is taken from the report's own event, so the check does not depend on how
    // long the race lasts.
    double finish = 0;
    for (const auto& e : report.events) {
        if (e.name == "OnFinish") finish = e.t;
    }
    EXPECT_NEAR(report.seconds, finish + 2.0, 0.02);
}

// The press at 0.5 s starts the race and the drag at 0.7 s turns the player. The release and the
// click that follow must not change the heading.
TEST_F(RaceHarnessTest, APointerScriptStartsTheRaceAndSteersThePlayer) {
    app::HeadlessRaceOptions options;
    options.seconds = 3.0;
    options.inputFile = Script(R"([
        {"t": 0.5, "type": "down"},
        {"t": 0.6, "type": "beginDrag"},
        {"t": 0.7, "type": "drag", "dx": 100, "dy": 12},
        {"t": 1.5, "type": "up"},
        {"t": 2.0, "type": "click"}
    ])");
    const app::RaceReport report = Race(options);
    ASSERT_EQ(report.Count("GameStart"), 1);
    EXPECT_NEAR(report.events.front().t, 0.5, 0.02);
    const app::CharacterRecord* player = report.Find("Player");
    // 100 px at 0.2 degrees a pixel: 20 degrees to the right after 0.7 s of running straight.
    const float straight = 50.0f * 0.2f;
    // The run starts at 0.5 s, so at 50 units a second the player covers 0.2 s straight, or 10
    // units. The 2.3 s from the turn to the end at 3.0 s add 115 units at 20 degrees, giving x of
    // about 39.3 and z of about 118.1. The drag's dy plays no part in these numbers.
    const float turned = 50.0f * 2.3f;
    EXPECT_NEAR(player->position.x, turned * std::sin(glm::radians(20.0f)), 1.5f);
    EXPECT_NEAR(player->position.z, straight + turned * std::cos(glm::radians(20.0f)), 1.5f);
}

TEST_F(RaceHarnessTest, AScriptThatCannotBeReadSaysWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Events are numbered from 0, so the fault in the second one is reported as event 1. Of the
    // two oversized drags, 1e39 does not fit a float and -1e30 does, and both must be refused.
    const Case cases[] = {
        {R"({"t": 1})", "a list of pointer events"},
        {R"([{"type": "down"}])", "event 0: \"t\" must be a time"},
        {R"([{"t": -1, "type": "down"}])", "event 0: \"t\" must be a time"},
        {R"([{"t": 1, "type": "down"}, {"t": 2, "type": "tap"}])", "event 1: a tap needs a \"target\""},
        {R"([{"t": 1, "type": "drag", "dx": "far"}])", "\"dx\" must be a number"},
        {R"([{"t": 1, "type": "drag", "dx": 1e39}])", "\"dx\" is 1e+39, beyond the window"},
        {R"([{"t": 1, "type": "drag", "dy": -1e30}])", "\"dy\" is -1e+30, beyond the window"},
        {R"([{"t": 1, "type": "drag")", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            app::PointerScript::Load(Script(c.text));
            ADD_FAILURE() << "read without complaint";
        } catch (const app::PointerScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // A file that does not exist raises the same error type as one that cannot be read, so a
    // caller needs a single handler.
    EXPECT_THROW(app::PointerScript::Load(folder / "missing.json"), app::PointerScriptError);
}

// Each case stores a level, a scheme and a camera pose, then reads from the report what the race
// made of them.
TEST_F(RaceHarnessTest, TheReportNamesTheCourseSchemeAndPoseOfTheStoredLevel) {
    struct Case {
        int level;
        int storedScheme;
        int expectedTemplate;
        int expectedScheme;
    };
    const int courses = static_cast<int>(Assets().courses.size());
    // The expected templates below rest on eight courses: level 8 wraps to template 0 and level 15
    // to template 7.
    ASSERT_EQ(courses, 8);
    // The scheme changes only in the two cases on the last course: at level 7 it goes from 0 to 1,
    // and at level 15 from 3 back to 0. Levels 3 and 8 keep the stored one.
    for (const Case c : {Case{3, 0, 3, 0}, Case{7, 0, 7, 1}, Case{8, 1, 0, 1}, Case{15, 3, 7, 0}}) {
        SCOPED_TRACE(c.level);
        // Clears what the race of the previous case saved, so that only the three values set below
        // are in the store.
        store->DeleteAll();
        store->SetInt("Level", c.level);
        store->SetInt("CurrentScheme", c.storedScheme);
        store->SetInt("CurrentPos", 2);
        app::HeadlessRaceOptions options;
        options.seconds = 0.5;
        const app::RaceReport report = Race(options);
        EXPECT_EQ(report.level, c.level);
        EXPECT_EQ(report.templateIndex, c.expectedTemplate);
        EXPECT_EQ(report.scheme, c.expectedScheme);
        EXPECT_EQ(report.camPose, 2);
        // The scheme in use must also be the one saved, because the next race starts from the
        // stored value.
        EXPECT_EQ(report.store["CurrentScheme"], c.expectedScheme);
    }
}

TEST_F(RaceHarnessTest, TheRaceSceneHasEveryPartARaceNeeds) {
    bw::Engine engine;
    // The scene is built by the same function the composition root test uses, without the harness,
    // so its objects can be inspected directly.
    engine.Scenes().Register("Race", [](bw::Scene& s) { app::BuildRaceScene(s, Assets()); });
    engine.Scenes().LoadNow("Race");
    bw::Scene& scene = *engine.ActiveScene();
    ASSERT_NE(scene.Find("====Scene===="), nullptr);
    EXPECT_NE(scene.Find("====Scene====")->GetComponent<GameLoop>(), nullptr);
    EXPECT_EQ(scene.FindObjectOf<LevelChanger>()->level.size(), Assets().courses.size());
    // These shared instances must be in place as soon as the scene has loaded, since no frame has
    // been run yet.
    EXPECT_NE(Runtime::SwipeControl::Init.Get(), nullptr);
    EXPECT_NE(Runtime::EatContainer::Init.Get(), nullptr);
    EXPECT_NE(scene.FindWithTag("MainCamera")->GetComponent<ChangeCamPosAndRot>(), nullptr);
    EXPECT_EQ(scene.FindObjectOf<ChangeColorSchemes>()->materials.size(), 3u);

    const auto characters = scene.FindObjectsOf<Runtime::Farting>();
    ASSERT_EQ(characters.size(), 6u);
    std::vector<int> botNumbers;
    for (Runtime::Farting* farting : characters) {
        const bw::SceneObject& c = farting->Owner();
        EXPECT_EQ(c.Layer(), 6) << c.Name();
        EXPECT_EQ(farting->_particleSystemGo.size(), 3u);
        EXPECT_TRUE(farting->progressBar);
        EXPECT_EQ(farting->isPlayer, c.Name() == "Player");
        EXPECT_NE(c.GetComponentInChildren<Runtime::NamePanel>(), nullptr);
        const auto* animator = c.GetComponentInChildren<bw::AnimationController>();
        for (const char* trigger : {"Start", "Jump", "JumpEnd", "Fall", "Finish"}) {
            EXPECT_TRUE(animator->HasParameter(trigger)) << trigger;
        }
        // The player has no BotController, so only the bots add a number to the list.
        if (auto* bot = c.GetComponent<Runtime::BotController>()) {
            EXPECT_TRUE(bot->meshRenderer);
            botNumbers.push_back(c.GetComponent<Runtime::CharacterMove>()->botNumber);
        }
    }
    // The order in which the scene returns objects is not part of the check. Once sorted, the list
    // must hold each number from 0 to 4 exactly once.
    std::sort(botNumbers.begin(), botNumbers.end());
    EXPECT_EQ(botNumbers, (std::vector<int>{0, 1, 2, 3, 4}));
    // The course's water found the sound controller: it was there before the course.
    bw::Collider* player = scene.Find("Player")->GetComponent<bw::Collider>();
    Water* water = scene.FindObjectOf<Water>();
    // The trigger is called by hand with the player's collider, so no physics step is needed to
    // hear the splash.
    water->OnTriggerEnter(*player);
    EXPECT_EQ(audio.Starts().back().clip, "splash");
}

TEST_F(RaceHarnessTest, TheCompositionRootHearsEachEndOnceAndFollowsTheProgress) {
    bw::Engine engine;
    engine.Scenes().Register("Race", [](bw::Scene& s) { app::BuildRaceScene(s, Assets()); });
    engine.Scenes().LoadNow("Race");
    bw::Scene& scene = *engine.ActiveScene();
    int finished = 0, drowned = 0;
    // The callbacks only count. The returned numbers tell how many finish events and water volumes
    // were connected.
    const app::RaceEventCounts counts = app::ConnectRaceEvents(
        scene, [&] { ++finished; }, [&] { ++drowned; });
    EXPECT_EQ(counts.finishEvents, 1);
    EXPECT_GT(counts.waterVolumes, 2);

    // A fall through two overlapping volumes tells the root once.
    const auto waters = scene.FindObjectsOf<Water>();
    // Two different volumes report the same fall, and the count must stay at 1.
    waters[0]->OnPlayerDie.Invoke();
    waters[1]->OnPlayerDie.Invoke();
    EXPECT_EQ(drowned, 1);

    const app::RaceProgress* progress = app::FindRaceProgress(scene);
    ASSERT_NE(progress, nullptr);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    EXPECT_GT(progress->Length(), 500.0f);
    bw::SceneObject* player = scene.Find("Player");
    // The player is moved by hand along z, and one frame lets the progress take in the new place.
    // Moving back to 100 afterwards must leave the distance at 300, the furthest point reached.
    player->Node().SetPosition({0, 3.1f, 300});
    engine.RunFrames(1);
    EXPECT_NEAR(progress->Distance(), 300.0f, 1.0f);
    player->Node().SetPosition({0, 3.1f, 100});
    engine.RunFrames(1);
    EXPECT_NEAR(progress->Distance(), 300.0f, 1.0f) << "it never goes back";

    // The finish is sent by method name to the scene object, and must reach the callback connected
    // above exactly once.
    scene.Find("====Scene====")->SendMessage("PlayerFinish");
    EXPECT_EQ(finished, 1);
}

}  // namespace
