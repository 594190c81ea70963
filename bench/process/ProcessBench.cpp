// The game program itself, run as a child process: the headless autopilot race with the whole
// program's start and end in the time, the peak memory (maximum resident set) of the run, the
// time from nothing to the first frame (a run of one frame, headless and drawn), and the size
// of the program file. The floor is the same program answering --help: starting a process of
// this size with its shared libraries and ending it, which no start-up work can go below.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// Runs the game with `args` and a data folder of its own (a fresh first launch each time),
// its output thrown away.
Run RunProgram(std::vector<std::string> args) {
    const fs::path data = fs::temp_directory_path() / ("bw-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    args.insert(args.begin(), BW_GAME_PROGRAM);
    args.push_back("--data-dir");
    args.push_back(data.string());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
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

Run RunGame(const std::string& seconds) {
    return RunProgram({"--headless", "--autoplay", "--seconds", seconds});
}

// The floor of every figure here, taken again in each benchmark's own run: the median wall
// time of `runs` starts of the program that only print its help.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double FloorSeconds(int runs = 5) {
    std::vector<double> walls;
    walls.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i)
        walls.push_back(RunProgram({"--help"}).wallSeconds);
    return Median(walls);
}

// A whole headless race of range(0) game seconds, program start and end included.
void HeadlessRace(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const double floor = FloorSeconds();
    std::vector<double> walls;
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Run run = RunGame(std::to_string(state.range(0)));
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.maxRssMiB);
        cpu += run.cpuSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["race_s_per_wall_s"] = benchmark::Counter(seconds * runs, benchmark::Counter::kIsRate);
    // Wall time includes waiting (the settings store's file syncs, a busy machine); the
    // processor time of the run does not.
    state.counters["cpu_s"] = cpu / runs;
    state.counters["race_s_per_cpu_s"] = seconds * runs / cpu;
    state.counters["max_rss_MiB"] = peak;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["median_ms"] = Median(walls) * 1e3;
}
// 60 game seconds five times (read the median with --benchmark_repetitions, or the mean of
// the five here), and the 120 s run of the peak memory figure.
BENCHMARK(HeadlessRace)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(HeadlessRace)->Arg(120)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// From starting the program to the end of its first frame and back out: a run of one frame.
void StartToFirstFrameHeadless(benchmark::State& state) {
    const double floor = FloorSeconds();
    std::vector<double> walls;
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Run run = RunGame("0.01");
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.maxRssMiB);
        cpu += run.cpuSeconds;
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["max_rss_MiB"] = peak;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["median_ms"] = Median(walls) * 1e3;
}
BENCHMARK(StartToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From starting the program to its first drawn frame at 540 x 960 and back out: a screenshot
// run of one frame in a hidden window (SDL's offscreen driver and Mesa's software renderer
// unless SDL_VIDEODRIVER names another), the window, the shaders, the GPU's copies of the
// meshes and glyphs, the frame and writing it as PNG.
void StartToFirstFrameDrawn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path picture =
        fs::temp_directory_path() / ("bw-bench-first-" + std::to_string(getpid()) + ".png");
    const double floor = FloorSeconds();
    std::vector<double> walls;
    double cpu = 0;
    for (auto _ : state) {
        const Run run =
            RunProgram({"--screenshot", picture.string(), "--frames", "1", "--window", "540x960"});
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        cpu += run.cpuSeconds;
    }
    fs::remove(picture);
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["median_ms"] = Median(walls) * 1e3;
}
BENCHMARK(StartToFirstFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The program file as built (no timing: one pass that reports its size).
void ProgramSize(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fs::file_size(BW_GAME_PROGRAM));
    state.counters["bytes"] = static_cast<double>(fs::file_size(BW_GAME_PROGRAM));
    state.counters["MiB"] = static_cast<double>(fs::file_size(BW_GAME_PROGRAM)) / (1024.0 * 1024.0);
}
BENCHMARK(ProgramSize)->Iterations(1);

}  // namespace
