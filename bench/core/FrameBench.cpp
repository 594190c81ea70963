// Cost of one engine frame with many behaviours, each with a frame hook and a waiting routine.

#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace {

class Idle : public bw::Behaviour {
    BW_COMPONENT(Idle)
  public:
    int frames = 0;
    void OnStart() override { StartRoutine(Wait()); }
    void OnFrame() override { ++frames; }
    bw::Routine Wait() {
        while (true)
            co_await bw::Wait::Seconds(1000.0f);
    }
};

// Behaviours with no hooks of their own: the frame should not pay for them.
class Empty : public bw::Behaviour {
    BW_COMPONENT(Empty)
};

template <class T>
void Frame(benchmark::State& state) {
    bw::Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.Scenes().Register("S", [count](bw::Scene& s) {
        for (int i = 0; i < count; ++i)
            s.CreateObject("o").AddComponent<T>();
    });
    engine.Scenes().LoadNow("S");
    engine.RunFrames(2);
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

void SceneLoad(benchmark::State& state) {
    bw::Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.Scenes().Register("S", [count](bw::Scene& s) {
        for (int i = 0; i < count; ++i)
            s.CreateObject("o").AddComponent<Idle>();
    });
    for (auto _ : state) {
        engine.Scenes().LoadNow("S");
        engine.Frame(1.0f / 60);
    }
}

}  // namespace

BENCHMARK(Frame<Idle>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame<Empty>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneLoad)->Arg(10000)->Unit(benchmark::kMillisecond);
