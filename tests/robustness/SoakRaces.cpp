// A long session in one process: race after race of the race scene, each a reload of the same
// scene, as a player plays level after level; every fifth race is restarted part-way, with
// characters in the air and routines pending. The process must not grow (its peak resident
// size after the warm-up races against the end of the session), and it must end normally so
// that LeakSanitizer, in the sanitizer build, checks everything left at exit. Frame cost is
// reported, never judged.
//
//     soak_races                   12 races (the CTest run)
//     BW_SOAK=long soak_races      200 races
//     BW_SOAK_RACES=50 soak_races  any number

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/Autopilot.h"
#include "app/race/RaceAssets.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceScene.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputQueue.h"
#include "tests/support/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#define BW_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BW_SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int ShortRaces = 12;
constexpr int LongRaces = 200;
// The peak resident size may grow this much from the end of the warm-up to the end.
constexpr double MostGrowth = 0.5;
// A race that has not ended after this many game seconds is restarted.
constexpr double LongestRace = 120.0;
// Game seconds a race goes on after its end, as the final screen would show.
constexpr double AfterEnd = 1.0;
constexpr int RestartEvery = 5;

int RacesWanted() {
    if (const char* races = std::getenv("BW_SOAK_RACES"); races && *races)
        return std::max(1, std::atoi(races));
    if (const char* mode = std::getenv("BW_SOAK"); mode && std::string(mode) == "long") return LongRaces;
    return ShortRaces;
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

struct RaceFigures {
    int frames = 0;
    double seconds = 0;  // game time
    double wallMs = 0;   // time spent in Engine::Frame
    bool ended = false;
    long peakKb = 0;
    long residentKb = 0;
    long heapKb = 0;  // bytes handed out by malloc and not freed
};

double MsPerFrame(const std::vector<RaceFigures>& races, std::size_t from, std::size_t to) {
    double ms = 0;
    int frames = 0;
    for (std::size_t i = from; i < to && i < races.size(); ++i) {
        ms += races[i].wallMs;
        frames += races[i].frames;
    }
    return frames ? ms / frames : 0;
}

}  // namespace

int main() {
    const int races = RacesWanted();
    bwtest::TempFolder data;
    bw::DataFolder::Use(data.Path());
    bw::Log::SetConsole(false);
    bw::SettingsStore store(data / "settings.sqlite3");
    bw::SettingsStore::SetActive(&store);
    bw::SilentAudioDevice audio;
    bw::AudioDevice::SetActive(&audio);
    bw::Random::Seed(1);
    bw::InputQueue& input = bw::InputQueue::Main();

    const app::RaceAssets assets = app::LoadRaceAssets();
    std::string failure;
    {
        bw::Engine engine;
        bool ended = false;
        std::unique_ptr<app::Autopilot> autopilot;
        engine.Scenes().Register("Race", [&assets](bw::Scene& scene) { app::BuildRaceScene(scene, assets); });
        engine.Scenes().OnSceneLoaded.Subscribe([&](bw::Scene& scene) {
            ended = false;
            input.Clear();
            app::ConnectRaceEvents(
                scene, [&] { ended = true; }, [&] { ended = true; });
            autopilot = std::make_unique<app::Autopilot>(scene, input);
        });
        engine.Scenes().LoadNow("Race");

        std::vector<RaceFigures> figures;
        for (int race = 0; race < races; ++race) {
            RaceFigures current;
            const double start = bw::Time::Now();
            // Every fifth race is given up part-way, as a player restarting the level.
            const std::optional<double> restartAt =
                race % RestartEvery == RestartEvery - 1 ? std::optional(3.0 + race % 7) : std::nullopt;
            std::optional<double> endedAt;
            while (true) {
                const double elapsed = bw::Time::Now() - start;
                if (ended && !endedAt) endedAt = elapsed;
                if ((endedAt && elapsed >= *endedAt + AfterEnd) || (restartAt && elapsed >= *restartAt) ||
                    elapsed >= LongestRace) {
                    break;
                }
                autopilot->Update();
                const auto before = std::chrono::steady_clock::now();
                engine.Frame(bw::Engine::DefaultStep);
                current.wallMs +=
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                        .count();
                ++current.frames;
            }
            current.seconds = bw::Time::Now() - start;
            current.ended = endedAt.has_value();
            // The reload happens at the end of the next frame.
            engine.Scenes().ReloadActive();
            engine.Frame(bw::Engine::DefaultStep);
            current.peakKb = StatusKb("VmHWM");
            current.residentKb = StatusKb("VmRSS");
#ifndef BW_SOAK_UNDER_ASAN
            current.heapKb =
                static_cast<long>(mallinfo2().uordblks / 1024);  // the sanitizer's allocator has none
#endif
            figures.push_back(current);
            std::printf(
                "race %3d: %5d frames, %6.2f s, %s, %.3f ms a frame, resident %ld kB, peak %ld kB, "
                "heap %ld kB\n",
                race + 1, current.frames, current.seconds,
                current.ended ? "ended" : (restartAt ? "restarted" : "cut at the longest race"),
                current.frames ? current.wallMs / current.frames : 0.0, current.residentKb, current.peakKb,
                current.heapKb);
        }
        autopilot.reset();
        engine.Scenes().Unload();
        input.Clear();

        // The warm-up: ten races, or the first third of a shorter session.
        const std::size_t warm = std::min<std::size_t>(10, std::max<std::size_t>(1, figures.size() / 3));
        const RaceFigures& baseline = figures[warm - 1];
        const RaceFigures& last = figures.back();
        const double growth =
            static_cast<double>(last.peakKb - baseline.peakKb) / static_cast<double>(baseline.peakKb);
        const std::size_t tail = std::max<std::size_t>(1, figures.size() / 5);
        std::printf(
            "soak: %d races; peak resident %ld kB after race %zu, %ld kB after race %zu (%+.1f %%); "
            "resident %ld kB then %ld kB; heap in use %ld kB then %ld kB\n",
            races, baseline.peakKb, warm, last.peakKb, figures.size(), growth * 100.0, baseline.residentKb,
            last.residentKb, baseline.heapKb, last.heapKb);
        std::printf("soak: frame cost %.3f ms over the first %zu races, %.3f ms over the last %zu\n",
                    MsPerFrame(figures, 0, tail), tail,
                    MsPerFrame(figures, figures.size() - tail, figures.size()), tail);
        const int endedRaces = static_cast<int>(
            std::count_if(figures.begin(), figures.end(), [](const RaceFigures& f) { return f.ended; }));
        std::printf(
            "soak: %d races ended, stored level %d; the silent audio device holds %zu start records "
            "(%zu kB)\n",
            endedRaces, store.GetInt("Level"), audio.Starts().size(),
            audio.Starts().capacity() * sizeof(bw::SilentAudioDevice::StartRecord) / 1024);
#ifdef BW_SOAK_UNDER_ASAN
        // The sanitizer's quarantine holds freed memory back, so sizes say little here; the
        // leak checker at exit is the judge.
        std::printf("soak: sanitizer build, resident size not judged\n");
#else
        if (figures.size() > warm && growth > MostGrowth) {
            failure = "the peak resident size grew by more than " +
                      std::to_string(static_cast<int>(MostGrowth * 100)) + " %";
        }
#endif
        if (endedRaces == 0) failure = "no race ended";
    }
    bw::AudioDevice::SetActive(nullptr);
    bw::SettingsStore::SetActive(nullptr);
    bw::DataFolder::Reset();
    if (!failure.empty()) {
        std::printf("soak: FAILED, %s\n", failure.c_str());
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
