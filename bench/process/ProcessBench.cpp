// The game program itself, run headless as a child process: the autopilot race with the whole
// program's start and end in the time, the peak memory (maximum resident set) of the run, the
// time from nothing to the first frame (a run of one frame), and the size of the program file.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double maxRssMiB = 0;
};

// Runs the game headless for `seconds` of game time with a data folder of its own (a fresh
// first launch each time) and its output thrown away.
Run RunGame(const std::string& seconds) {
    const fs::path data = fs::temp_directory_path() / ("bw-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    std::vector<std::string> args = {BW_GAME_PROGRAM, "--headless", "--autoplay", "--seconds", seconds,
                                     "--data-dir",    data.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost the game process");
    const auto end = std::chrono::steady_clock::now();
    fs::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the game run failed");

    Run run;
    run.wallSeconds = std::chrono::duration<double>(end - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

// A whole headless race of range(0) game seconds, program start and end included.
void HeadlessRace(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Run run = RunGame(std::to_string(state.range(0)));
        state.SetIterationTime(run.wallSeconds);
        peak = std::max(peak, run.maxRssMiB);
        cpu += run.cpuSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["race_s_per_wall_s"] =
        benchmark::Counter(seconds * runs, benchmark::Counter::kIsRate);
    // Wall time includes waiting (the settings store's file syncs, a busy machine); the
    // processor time of the run does not.
    state.counters["cpu_s"] = cpu / runs;
    state.counters["race_s_per_cpu_s"] = seconds * runs / cpu;
    state.counters["max_rss_MiB"] = peak;
}
BENCHMARK(HeadlessRace)->Arg(120)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// From starting the program to the end of its first frame and back out: a run of one frame.
void StartToFirstFrameHeadless(benchmark::State& state) {
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Run run = RunGame("0.01");
        state.SetIterationTime(run.wallSeconds);
        peak = std::max(peak, run.maxRssMiB);
        cpu += run.cpuSeconds;
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["max_rss_MiB"] = peak;
}
BENCHMARK(StartToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The program file as built (no timing: one pass that reports its size).
void ProgramSize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fs::file_size(BW_GAME_PROGRAM));
    state.counters["bytes"] = static_cast<double>(fs::file_size(BW_GAME_PROGRAM));
    state.counters["MiB"] = static_cast<double>(fs::file_size(BW_GAME_PROGRAM)) / (1024.0 * 1024.0);
}
BENCHMARK(ProgramSize)->Iterations(1);

}  // namespace
