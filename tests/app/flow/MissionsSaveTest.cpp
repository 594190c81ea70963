// The daily missions' progress in the whole game: saved at most once a second while the player
// plays, it is on the disk when the game closes, and a game killed after a pause keeps what
// the pause saved.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/flow/MissionProgress.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace flowtest {
namespace {

namespace Missions = Packages::Scripts::Runtime::DailyMissions;

// The running cycle, encoded as its save file holds it.
std::vector<std::uint8_t> RunningCycleBytes() {
    // Encodes the missions in memory in the save file's format, so a test can compare them with
    // the file byte for byte. Without a missions container the result is empty.
    auto* missions = Missions::MissionsContainerMono::MissionsForDayContainerInstance();
    if (!missions) return {};
    bw::nrbf::Graph graph;
    graph.SetRoot(Missions::MissionsSaveFormat::Write(missions->MissionsForDayContainer(), graph));
    return bw::nrbf::Write(graph);
}

// A file that cannot be opened reads as no bytes rather than as an error, so a missing save shows
// up as a failed comparison.
std::vector<std::uint8_t> SavedBytes(const bwtest::TempFolder& folder) {
    std::ifstream in(folder / "SavedData" / "MissionsForDayContainer.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds up the current values of all of today's tasks, so a test notices progress without knowing
// which task moved. It needs a running game, since the container is used without a null check.
int TodaysProgress() {
    auto* missions = Missions::MissionsContainerMono::MissionsForDayContainerInstance();
    int sum = 0;
    for (const Missions::Mission& task :
         missions->MissionsForDayContainer().CurrentMissionsForDay().missionsList)
        sum += task.currentValue;
    return sum;
}

TEST(MissionsSaveTest, ProgressOfARaceIsOnTheDiskWhenTheGameCloses) {
    bwtest::TempFolder folder;
    std::vector<std::uint8_t> running;
    {
        // The launch lives in an inner scope because its destructor is the closing of the game
        // that the test is about; the file is read only after that.
        GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
        launch.ToStartScreen();
        const int before = TodaysProgress();
        launch.StartAndWin();
        launch.Run(0.5);
        ASSERT_GT(TodaysProgress(), before) << "the race reported progress to the missions";
        // Taken while the game still runs, as the container belongs to the running game and the
        // file is compared with this copy later.
        running = RunningCycleBytes();
    }
    EXPECT_EQ(SavedBytes(folder), running) << "every step reported before the game closed is saved";
}

TEST(MissionsSaveTest, AGameKilledAfterAPauseKeepsWhatThePauseSaved) {
    bwtest::TempFolder folder;
    const std::filesystem::path expected = folder / "expected.dat";
    // The pipe carries one byte from child to parent, sent once the child has paused the game and
    // written down what it expects to find saved.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        {
            GameLaunch launch(folder, GameLaunch::Setup{}.Returning());
            launch.ToStartScreen();
            app::MissionProgress::Report(app::MissionProgress::RacesStarted, 2);
            app::MissionProgress::Report(app::MissionProgress::LevelsWon, 1);
            // The pause comes right after the two reports, and no frame is stepped in between, so
            // the save has to come from the pause itself.
            launch.Engine().SetAppPaused(true);
            const std::vector<std::uint8_t> bytes = RunningCycleBytes();
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // written out before the parent is told to go on.
            std::ofstream(expected, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            const char done = 1;
            // Leaves without running destructors, as an orderly end of the launch would close the
            // game and could save it.
            if (::write(ready[1], &done, 1) != 1) ::_exit(3);
            // Killed here, with the game still running.
            while (true)
                ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    // Blocks until the child reports. If the child dies first, read returns 0 instead of hanging,
    // because the parent has closed its own copy of the write end.
    const bool reached = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(reached) << "the game in the child paused";
    // Ending by SIGKILL proves that the child never got to close the game, so the file can hold
    // only what was saved before.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::ifstream in(expected, std::ios::binary);
    const std::vector<std::uint8_t> paused{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // Without this check a missing container and a missing save file would compare as equal, both
    // being empty.
    ASSERT_FALSE(paused.empty());
    EXPECT_EQ(SavedBytes(folder), paused);
}

}  // namespace
}  // namespace flowtest
