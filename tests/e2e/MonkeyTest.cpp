// The monkey of the real program (`breezeway --headless --monkey STEPS`): a clean run ends with
// status 0 and its report, the same seed plays the same game, and the pointer script it writes
// replays that game with --input to the same stored state.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace e2e {
namespace {

constexpr const char* Clock = "2026-12-23T10:00";

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move moves a nlohmann::json, noexcept.
struct MonkeyRun {
    ProgramResult result;
    nlohmann::json report;
    std::filesystem::path data;
};

MonkeyRun Monkey(const bwtest::TempFolder& folder, const std::string& name, int steps, int seed) {
    MonkeyRun run;
    run.data = folder / (name + "-data");
    std::filesystem::create_directories(run.data);
    const std::filesystem::path report = folder / (name + ".json");
    run.result = RunProgram({GameRun::Program().string(), "--headless", "--monkey", std::to_string(steps),
                             "--seed", std::to_string(seed), "--clock", Clock, "--data-dir",
                             run.data.string(), "--monkey-report", report.string()},
                            folder.Path());
    std::ifstream in(report);
    run.report = nlohmann::json::parse(in, nullptr, false);
    return run;
}

std::string StoreDump(const bwtest::TempFolder& folder, const std::filesystem::path& data) {
    const ProgramResult dump = RunProgram(
        {GameRun::Program().string(), "store", "dump", "--data-dir", data.string()}, folder.Path());
    EXPECT_EQ(dump.status, 0) << dump.output;
    // The dump is the first JSON object of the output.
    const std::size_t open = dump.output.find('{');
    const std::size_t close = dump.output.rfind('}');
    return open == std::string::npos ? dump.output : dump.output.substr(open, close - open + 1);
}

TEST(MonkeyTest, ACleanRunReportsItsStepsAndReplaysToTheSameStoredState) {
    bwtest::TempFolder folder;
    const MonkeyRun run = Monkey(folder, "first", 300, 5);
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    ASSERT_TRUE(run.report.is_object()) << run.result.output;
    EXPECT_EQ(run.report.value("steps", 0), 300);
    EXPECT_EQ(run.report.value("seed", 0), 5);
    EXPECT_GE(run.report.value("launches", 0), 1);
    EXPECT_TRUE(run.report["violations"].empty());
    EXPECT_GT(run.report["notes"].value("start screen", 0), 0) << run.report.dump(1);
    EXPECT_NE(run.result.output.find("every rule held"), std::string::npos) << run.result.output;

    // The same seed plays the same game.
    const MonkeyRun again = Monkey(folder, "again", 300, 5);
    EXPECT_EQ(again.report.value("gameSeconds", 0.0), run.report.value("gameSeconds", 0.0));
    EXPECT_EQ(again.report["notes"], run.report["notes"]);
    EXPECT_EQ(StoreDump(folder, again.data), StoreDump(folder, run.data));

    // Its steps as a pointer script play it again, relaunches included.
    const std::string replay = run.report.value("replay", "");
    ASSERT_TRUE(std::filesystem::exists(replay)) << replay;
    const std::filesystem::path data = folder / "replay-data";
    std::filesystem::create_directories(data);
    std::ostringstream seconds;
    seconds.precision(17);
    seconds << run.report.value("gameSeconds", 0.0) + 1e-6;
    const ProgramResult replayed =
        RunProgram({GameRun::Program().string(), "--headless", "--seed", "5", "--clock", Clock, "--input",
                    replay, "--seconds", seconds.str(), "--data-dir", data.string()},
                   folder.Path());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(replayed.output.find("Scripted tap"), std::string::npos) << replayed.output;
    EXPECT_EQ(StoreDump(folder, data), StoreDump(folder, run.data));
}

TEST(MonkeyTest, TheMonkeyPlaysHeadlessOnly) {
    bwtest::TempFolder folder;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--monkey", "10"}, std::vector<std::string>{"--headless", "--monkey", "0"},
          std::vector<std::string>{"--headless", "--monkey-report", "r.json"}}) {
        std::vector<std::string> argv{GameRun::Program().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        const ProgramResult run = RunProgram(argv, folder.Path());
        EXPECT_EQ(run.status, 2) << args[0] << ": " << run.output;
    }
}

}  // namespace
}  // namespace e2e
