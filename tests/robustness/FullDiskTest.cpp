// The real game on a disk that is full or nearly so: a small tmpfs, mounted in a mount
// namespace of the test's own (through a user namespace when the test is not root), filled to
// leave a few kilobytes. The game must play on as on a roomy disk: the game screen through the
// race, the final screen after the win, the reward paid and the next race started; what the
// disk refuses is logged, never shown to the player.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What the child reports when the system allows it no mount of its own.
constexpr int CannotMount = 77;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteText(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Gives this process a mount namespace of its own with a tmpfs of `bytes` at `folder`.
bool MountSmallDisk(const fs::path& folder, std::size_t bytes) {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

Run Breezeway(const std::vector<std::string>& args, const fs::path& scratch) {
    static int runs = 0;
    const fs::path out = scratch / ("out-" + std::to_string(++runs));
    const fs::path err = scratch / ("err-" + std::to_string(runs));
    std::vector<std::string> argvText{BREEZEWAY_PROGRAM};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argvText.size() + 1);
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        ::unsetenv("BREEZEWAY_ASSETS");
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Run run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// Fills the disk at `folder` up to `free` bytes left.
void LeaveFree(const fs::path& folder, std::size_t free) {
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(folder.c_str(), &disk), 0);
    const std::size_t available = disk.f_bavail * disk.f_frsize;
    ASSERT_GT(available, free);
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    for (std::size_t left = available - free; left >= block.size(); left -= block.size())
        filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    filler.close();
    ASSERT_EQ(::statvfs(folder.c_str(), &disk), 0);
    EXPECT_LE(disk.f_bavail * disk.f_frsize, free + 4096);
}

// The scenario, in the child that holds the small disk.
void PlayOnASmallDisk(const fs::path& disk, const fs::path& scratch, std::size_t free) {
    const fs::path data = disk / "data";
    // A player who has played before: the store and the missions save are there.
    const Run first =
        Breezeway({"--headless", "--autoplay", "--seconds", "3", "--data-dir", data.string()}, scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(fs::exists(data / "SavedData" / "MissionsForDayContainer.dat"));
    LeaveFree(disk, free);

    const fs::path report = scratch / ("flow-" + std::to_string(free) + ".json");
    const Run run = Breezeway({"--headless", "--autoplay", "--seconds", "40", "--data-dir", data.string(),
                               "--flow-report", report.string()},
                              scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" won "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << "the disk refused nothing:\n"
                                                                     << run.err;
    EXPECT_EQ(run.err.find("terminate called"), std::string::npos) << run.err;

    const nlohmann::json flow = nlohmann::json::parse(ReadFile(report));
    std::vector<std::string> shown;
    for (const nlohmann::json& screen : flow["screens"])
        shown.push_back(screen["name"].get<std::string>());
    // The race with its game screen, the final screen after the win, and the next race.
    const auto game = std::find(shown.begin(), shown.end(), "GameScreen");
    ASSERT_NE(game, shown.end()) << testing::PrintToString(shown);
    const auto final = std::find(game, shown.end(), "FinalScreen");
    ASSERT_NE(final, shown.end()) << "no final screen after the race: " << testing::PrintToString(shown);
    EXPECT_NE(std::find(final, shown.end(), "GameScreen"), shown.end())
        << "no next race: " << testing::PrintToString(shown);
    // The reward is paid: the balance the player sees grew.
    EXPECT_GT(flow["store"]["Amount"].get<int>(), 0) << flow["store"].dump();
    EXPECT_EQ(flow["store"]["Level"].get<int>(), 1) << flow["store"].dump();
}

TEST(FullDiskTest, TheGamePlaysOnAndPaysTheRewardOnAFullOrNearlyFullDisk) {
    for (const std::size_t free : {std::size_t{0}, std::size_t{40} << 10, std::size_t{56} << 10}) {
        SCOPED_TRACE(std::to_string(free / 1024) + " kB free");
        bwtest::TempFolder scratch;
        const fs::path disk = scratch / "disk";
        fs::create_directories(disk);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!MountSmallDisk(disk, std::size_t{4} << 20)) ::_exit(CannotMount);
            PlayOnASmallDisk(disk, scratch.Path(), free);
            std::fflush(nullptr);
            ::_exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == CannotMount)
            GTEST_SKIP() << "this system allows the test no mount of its own";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failures the child printed above";
    }
}

}  // namespace
