// Allocations per frame of a steady race: every call to malloc, calloc and realloc of the
// process (operator new and Bullet's allocator end there too) is counted while race frames
// run (the race on the longest course, past its start, the autopilot steering as in
// RaceBench). A steady race allocates nothing: what a frame needs is kept from the frames
// before; only a frame that makes something new (an effect instantiated, a routine started,
// a pair of shapes Bullet meets for the first time) allocates what that needs.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/gameplay/RaceFixture.h"

namespace {

// Counted only while a benchmark asks; the program's own start-up is not.
bool g_counting = false;
long long g_allocations = 0;
long long g_bytes = 0;

void Count(std::size_t size) {
    if (!g_counting) return;
    ++g_allocations;
    g_bytes += static_cast<long long>(size);
}

// Frames from `from` seconds into the race to `to` seconds, counting what they allocate.
void SteadyRaceAllocations(benchmark::State& state) {
    const double from = static_cast<double>(state.range(0));
    const double to = static_cast<double>(state.range(1));
    long long allocations = 0;
    long long bytes = 0;
    int frames = 0;
    int allocating = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchbw::Race race;
        for (int frame = 0; static_cast<double>(frame) * bw::Engine::DefaultStep < from; ++frame)
            race.Frame();
        state.ResumeTiming();
        g_allocations = 0;
        g_bytes = 0;
        g_counting = true;
        for (int frame = 0; from + static_cast<double>(frame) * bw::Engine::DefaultStep < to; ++frame) {
            const long long before = g_allocations;
            race.Frame();
            ++frames;
            if (g_allocations != before) ++allocating;
        }
        g_counting = false;
        allocations += g_allocations;
        bytes += g_bytes;
    }
    state.counters["frames"] = frames;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / frames;
    // The frames that allocate at all: those where the game makes something (an effect, a
    // routine) or Bullet meets a pair of shapes for the first time.
    state.counters["frames_allocating"] = allocating;
}
BENCHMARK(SteadyRaceAllocations)->Args({5, 35})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The C library's own allocator, under the names it also exports.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's names, declared as it exports them.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count(size);
    return __libc_realloc(p, size);
}
}
