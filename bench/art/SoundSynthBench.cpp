// What making the game's sounds at start-up costs: the whole set, and each clip on its own.

#include <benchmark/benchmark.h>

#include "art/sounds/SoundSynth.h"

namespace {

// Times rendering the whole bank. The synth is built before the loop, so its construction is not
// counted, but adding up the clip lengths is.
void BM_MakeAllSounds(benchmark::State& state) {
    const art::SoundSynth synth(1);
    std::size_t samples = 0;
    for (auto _ : state) {
        const bw::SoundBank bank = synth.MakeAll();
        for (const auto& clip : bank.Clips())
            samples += clip->SampleCount();
        benchmark::DoNotOptimize(bank.Size());
    }
    // The rate flag divides the total over all passes by the elapsed time.
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MakeAllSounds)->Unit(benchmark::kMillisecond);

void BM_MakeOneSound(benchmark::State& state) {
    const art::SoundSynth synth(1);
    const std::string& name = art::SoundSynth::Names()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(synth.Make(name));
}
// Both ends of the range are included, hence the minus one. Taking the size from the list gives
// each new name its own run.
BENCHMARK(BM_MakeOneSound)
    ->DenseRange(0, static_cast<int>(art::SoundSynth::Names().size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_WavRoundTrip(benchmark::State& state) {
    // Rendered once outside the loop, so only writing and reading back the WAV bytes are timed.
    const auto clip = art::SoundSynth(1).Make("fart_long");
    for (auto _ : state) {
        const auto bytes = clip->ToWav();
        benchmark::DoNotOptimize(bw::SoundClip::FromWav(bytes, "copy"));
    }
    // Counts two bytes per sample, once per round trip.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * clip->SampleCount() * 2));
}
BENCHMARK(BM_WavRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
