// The race without a renderer: simulated race seconds per wall second on the longest course
// with six characters (the autopilot steering the player through the input surface), and the
// cost of one physics step and of one whole frame of that race.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/gameplay/RaceFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using benchbw::Assets;
using benchbw::Race;

// Each iteration races `range(0)` seconds from the start (the scene load is not timed), in
// frames of 1/60 s as the headless harness steps, or (range(1) = 1) in frames of one physics
// step each.
void RaceSeconds(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const float step = state.range(1) == 1 ? bw::Time::FixedDelta() : bw::Engine::DefaultStep;
    const int frames = static_cast<int>(seconds / step);
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<Race>();
        state.ResumeTiming();
        for (int i = 0; i < frames; ++i)
            race->Frame(step);
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
    state.counters["race_s_per_wall_s"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RaceSeconds)->Args({60, 0})->Args({60, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// From the loaded assets to the end of the race's first frame: the scene built from the
// course and the characters, the physics world made, the first frame's starts and step.
// (Loading the assets themselves, sounds made included, is the second case.)
void RaceFirstFrame(benchmark::State& state) {
    const bool withAssets = state.range(0) == 1;
    Assets();
    for (auto _ : state) {
        std::unique_ptr<app::RaceAssets> loaded;
        if (withAssets) loaded = std::unique_ptr<app::RaceAssets>(new app::RaceAssets(app::LoadRaceAssets()));
        auto race = std::make_unique<Race>();
        race->Frame();
        state.PauseTiming();
        race.reset();
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(RaceFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One physics step of the race's world (the bodies, the course's colliders and triggers)
// two seconds into the race.
void PhysicsStep(benchmark::State& state) {
    Race race;
    for (int i = 0; i < 120; ++i)
        race.Frame();
    bw::PhysicsWorld& world = race.engine.ActiveScene()->System<bw::PhysicsWorld>();
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
    for (auto _ : state)
        world.PhysicsStep(bw::Time::FixedDelta());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

// One whole frame of 0.02 s (exactly one physics step) of the race, everything included.
void RaceFrame(benchmark::State& state) {
    Race race;
    for (int i = 0; i < 60; ++i)
        race.Frame();
    for (auto _ : state)
        race.Frame(bw::Time::FixedDelta());
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
