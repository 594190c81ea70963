// Costs the renderer pays on the CPU every frame: deforming a character body after its fat
// changed, and simulating particle effects.

#include <benchmark/benchmark.h>

#include "art/meshes/BodyMeshBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMesh.h"

namespace {

void BuildBody(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::BodyMeshBuilder::Build());
}

// Each iteration a new weight, as a character whose fat changes every 0.1 s.
void DeformBody(benchmark::State& state) {
    bw::SkinnedMesh skin;
    skin.mesh = art::BodyMeshBuilder::Build();
    float weight = 0;
    for (auto _ : state) {
        weight = weight >= 100 ? 0 : weight + 4;
        skin.SetBlendShapeWeight(0, weight);
        benchmark::DoNotOptimize(skin.RenderPositions().data());
        benchmark::DoNotOptimize(skin.RenderNormals().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(skin.mesh->VertexCount()));
}

// A reading of unchanged weights: what every frame costs between fat changes.
void CachedBody(benchmark::State& state) {
    bw::SkinnedMesh skin;
    skin.mesh = art::BodyMeshBuilder::Build();
    skin.SetBlendShapeWeight(0, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(skin.RenderPositions().data());
}

// `range(0)` effects, each holding about `range(1)` particles, stepped by whole frames.
void ParticleFrame(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    const float particles = static_cast<float>(state.range(1));
    bw::Engine engine;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        for (int i = 0; i < effects; ++i) {
            auto& fx = s.CreateObject("Fx").AddComponent<bw::ParticleEffect>();
            fx.randomSeed = i + 1;
            fx.startLifetime = {1.0f, 1.0f};
            fx.rateOverTime = particles;
            fx.maxParticles = static_cast<int>(particles) * 2;
            fx.gravityModifier = 0.3f;
            fx.drag = 0.5f;
            fx.sizeOverLife = {{0, 0.5f}, {1, 1.5f}};
            fx.colorOverLife = {{0, bw::Color(1, 1, 1, 1)}, {1, bw::Color(1, 1, 1, 0)}};
        }
    });
    engine.Scenes().LoadNow("S");
    engine.RunFrames(90);
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * effects * static_cast<long>(particles));
}

}  // namespace

BENCHMARK(BuildBody)->Unit(benchmark::kMillisecond);
BENCHMARK(DeformBody)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedBody);
BENCHMARK(ParticleFrame)->Args({8, 50})->Args({20, 200})->Unit(benchmark::kMicrosecond);
