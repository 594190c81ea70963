// A long session in one process, race after race, each a reload of the scene, as a player
// plays level after level. Two sessions:
//
//   race   the race scene alone, the autopilot steering; every fifth race is restarted
//          part-way, with characters in the air and routines pending;
//   game   the whole game: every screen around the race, the flow tapping through them, its
//          reloads into the next race or the same one again.
//
// The process must not grow (its peak resident size after the warm-up races against the end
// of the session), and it must end normally so that LeakSanitizer, in the sanitizer build,
// checks everything left at exit. Every race must end by itself (finish or water) within
// LongestRace game seconds; one that does not fails the session. Frame cost is reported, never
// judged.
//
//     soak_races [race|game]                  12 races (the CTest runs)
//     BW_SOAK=long soak_races [race|game]     200 races
//     BW_SOAK_RACES=50 soak_races [race|game] any number

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/ScreenPilot.h"
#include "app/race/RaceAssets.h"
#include "app/race/RaceEvents.h"
#include "app/race/RaceScene.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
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
// A race that has not ended after this many game seconds never will: the session fails.
constexpr double LongestRace = 120.0;
// Game seconds a race of the race scene goes on after its end, as the final screen would show.
constexpr double AfterEnd = 1.0;
constexpr int RestartEvery = 5;
// The whole game must reach its next load within this many game seconds of a race's end.
constexpr double LongestBetweenRaces = 120.0;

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

enum class RaceEnd { Ended, Restarted, Stuck };

struct RaceFigures {
    int frames = 0;
    double seconds = 0;  // game time
    double wallMs = 0;   // time spent in Engine::Frame
    RaceEnd end = RaceEnd::Ended;
    long peakKb = 0;
    long residentKb = 0;
    long heapKb = 0;  // bytes handed out by malloc and not freed
};

const char* Name(RaceEnd end) {
    switch (end) {
        case RaceEnd::Ended:
            return "ended";
        case RaceEnd::Restarted:
            return "restarted";
        case RaceEnd::Stuck:
            return "NO END";
    }
    return "";
}

// Runs one frame and adds its cost to `race`.
void TimedFrame(bw::Engine& engine, RaceFigures& race) {
    const auto before = std::chrono::steady_clock::now();
    engine.Frame(bw::Engine::DefaultStep);
    race.wallMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    ++race.frames;
}

void Measure(RaceFigures& race, int number) {
    race.peakKb = StatusKb("VmHWM");
    race.residentKb = StatusKb("VmRSS");
#ifndef BW_SOAK_UNDER_ASAN
    race.heapKb = static_cast<long>(mallinfo2().uordblks / 1024);  // the sanitizer's allocator has none
#endif
    std::printf(
        "race %3d: %5d frames, %7.2f s, %s, %.3f ms a frame, resident %ld kB, peak %ld kB, heap %ld kB\n",
        number, race.frames, race.seconds, Name(race.end), race.frames ? race.wallMs / race.frames : 0.0,
        race.residentKb, race.peakKb, race.heapKb);
}

// The race scene alone, reloaded after every race.
std::vector<RaceFigures> RaceSession(int races) {
    const app::RaceAssets assets = app::LoadRaceAssets();
    bw::InputQueue& input = bw::InputQueue::Main();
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
        current.end = RaceEnd::Stuck;
        while (true) {
            const double elapsed = bw::Time::Now() - start;
            if (ended && !endedAt) endedAt = elapsed;
            if (endedAt && elapsed >= *endedAt + AfterEnd) {
                current.end = RaceEnd::Ended;
                break;
            }
            if (restartAt && elapsed >= *restartAt) {
                current.end = RaceEnd::Restarted;
                break;
            }
            if (elapsed >= LongestRace) break;
            autopilot->Update();
            TimedFrame(engine, current);
        }
        current.seconds = bw::Time::Now() - start;
        // The reload happens at the end of the next frame.
        engine.Scenes().ReloadActive();
        engine.Frame(bw::Engine::DefaultStep);
        Measure(current, race + 1);
        figures.push_back(current);
    }
    autopilot.reset();
    engine.Scenes().Unload();
    input.Clear();
    return figures;
}

// The whole game; a race ends when the flow loads the scene again (next race or the same one).
std::vector<RaceFigures> GameSession(int races, std::string& failure) {
    bw::InputQueue& input = bw::InputQueue::Main();
    bw::Engine engine;
    app::GameOptions options;
    app::Game game(engine, options);
    std::unique_ptr<app::Autopilot> autopilot;
    std::unique_ptr<app::ScreenPilot> screens;
    engine.Scenes().OnSceneLoaded.Subscribe([&](bw::Scene& scene) {
        autopilot = std::make_unique<app::Autopilot>(scene, input);
        screens = std::make_unique<app::ScreenPilot>(scene, input);
    });
    game.Load();

    std::vector<RaceFigures> figures;
    for (int race = 0; race < races && failure.empty(); ++race) {
        RaceFigures current;
        const int load = engine.Scenes().LoadCount();
        const double start = bw::Time::Now();
        std::optional<double> raceStart, raceEnd;
        while (engine.Scenes().LoadCount() == load) {
            const double now = bw::Time::Now();
            app::GameFlow* flow = game.Flow();
            const bool racing = flow && flow->CurrentState() == app::GameFlow::State::Race;
            if (racing && !raceStart) raceStart = now;
            if (!racing && raceStart && !raceEnd) raceEnd = now;
            if (racing && now - *raceStart >= LongestRace) {
                current.end = RaceEnd::Stuck;
                failure = "race " + std::to_string(race + 1) + " did not end within " +
                          std::to_string(static_cast<int>(LongestRace)) + " s";
                break;
            }
            if (now - raceEnd.value_or(raceStart.value_or(start)) >= LongestBetweenRaces) {
                failure = "the game stopped between races (race " + std::to_string(race + 1) + ")";
                break;
            }
            if (racing && autopilot) autopilot->Update();
            if (!racing && flow && screens) screens->Update();
            TimedFrame(engine, current);
        }
        current.seconds = bw::Time::Now() - start;
        Measure(current, race + 1);
        figures.push_back(current);
    }
    autopilot.reset();
    screens.reset();
    engine.Scenes().Unload();
    input.Clear();
    return figures;
}

double MsPerFrame(const std::vector<RaceFigures>& races, std::size_t from, std::size_t to) {
    double ms = 0;
    int frames = 0;
    for (std::size_t i = from; i < to && i < races.size(); ++i) {
        ms += races[i].wallMs;
        frames += races[i].frames;
    }
    return frames ? ms / frames : 0;
}

// Prints the session's figures; the failure, if any.
std::string Judge(const std::vector<RaceFigures>& figures) {
    if (figures.empty()) return "no race was run";
    // The warm-up: ten races, or the first third of a shorter session.
    const std::size_t warm = std::min<std::size_t>(10, std::max<std::size_t>(1, figures.size() / 3));
    const RaceFigures& baseline = figures[warm - 1];
    const RaceFigures& last = figures.back();
    const double growth =
        static_cast<double>(last.peakKb - baseline.peakKb) / static_cast<double>(baseline.peakKb);
    const std::size_t tail = std::max<std::size_t>(1, figures.size() / 5);
    std::printf(
        "soak: %zu races; peak resident %ld kB after race %zu, %ld kB after race %zu (%+.1f %%); "
        "resident %ld kB then %ld kB; heap in use %ld kB then %ld kB\n",
        figures.size(), baseline.peakKb, warm, last.peakKb, figures.size(), growth * 100.0,
        baseline.residentKb, last.residentKb, baseline.heapKb, last.heapKb);
    std::printf("soak: frame cost %.3f ms over the first %zu races, %.3f ms over the last %zu\n",
                MsPerFrame(figures, 0, tail), tail,
                MsPerFrame(figures, figures.size() - tail, figures.size()), tail);
    auto count = [&](RaceEnd end) {
        return std::count_if(figures.begin(), figures.end(),
                             [&](const RaceFigures& f) { return f.end == end; });
    };
    std::printf("soak: %ld races ended, %ld restarted part-way, %ld did not end by themselves\n",
                count(RaceEnd::Ended), count(RaceEnd::Restarted), count(RaceEnd::Stuck));
    if (const auto* audio = dynamic_cast<const bw::SilentAudioDevice*>(&bw::AudioDevice::Active())) {
        std::printf("soak: the silent audio device holds %zu start records (%zu kB)\n",
                    audio->Starts().size(),
                    audio->Starts().capacity() * sizeof(bw::SilentAudioDevice::StartRecord) / 1024);
    }
    if (count(RaceEnd::Ended) == 0) return "no race ended";
    if (count(RaceEnd::Stuck) > 0)
        return std::to_string(count(RaceEnd::Stuck)) + " races did not end by themselves";
#ifdef BW_SOAK_UNDER_ASAN
    // The sanitizer's quarantine holds freed memory back, so sizes say little here; the leak
    // checker at exit is the judge.
    std::printf("soak: sanitizer build, resident size not judged\n");
#else
    if (figures.size() > warm && growth > MostGrowth) {
        return "the peak resident size grew by more than " +
               std::to_string(static_cast<int>(MostGrowth * 100)) + " %";
    }
#endif
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string session = argc > 1 ? argv[1] : "race";
    if (session != "race" && session != "game") {
        std::fprintf(stderr, "usage: soak_races [race|game]\n");
        return 2;
    }
    const int races = RacesWanted();
    bwtest::TempFolder data;
    std::string failure;
    {
        // The program's own services of a headless run: data folder, store, silent audio.
        app::ProgramOptions program;
        program.headless = true;
        program.dataDir = data.Path().string();
        app::GameServices services(program);
        bw::Log::SetConsole(false);
        bw::Random::Seed(1);
        const std::vector<RaceFigures> figures =
            session == "race" ? RaceSession(races) : GameSession(races, failure);
        const std::string judged = Judge(figures);
        if (failure.empty()) failure = judged;
        std::printf("soak: stored level %d\n", services.Store().GetInt("Level"));
    }
    if (!failure.empty()) {
        std::printf("soak: FAILED, %s\n", failure.c_str());
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
