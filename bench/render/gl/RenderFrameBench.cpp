// What a frame of the development scene costs the main thread (update and render submission)
// against an empty SDL/GL frame in the same process, at 540 x 960, and how long it takes from
// nothing to the first drawn frame. Runs on SDL's offscreen driver unless SDL_VIDEODRIVER
// names another, so Mesa's software renderer draws without a GPU.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <time.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Screen.h"
#include "tests/platform/render/gl/TestScene.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<bw::GlWindow> OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bw::GlWindowOptions options;
    options.width = Width;
    options.height = Height;
    options.hidden = true;
    options.vsync = false;
    return std::make_unique<bw::GlWindow>(options);
}

// What every frame of a window costs with nothing in it: events, a clear, the swap.
void EmptyFrame(bw::GlWindow& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Width, Height);
    glClearColor(0.3f, 0.6f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
}

double EmptyFrameSeconds(bw::GlWindow& window) {
    for (int i = 0; i < 30; ++i)
        EmptyFrame(window);
    const int frames = 300;
    const double start = ThreadSeconds();
    for (int i = 0; i < frames; ++i)
        EmptyFrame(window);
    return (ThreadSeconds() - start) / frames;
}

void EmptyGlFrame(benchmark::State& state) {
    auto window = OpenWindow();
    for (auto _ : state)
        EmptyFrame(*window);
}
BENCHMARK(EmptyGlFrame)->Unit(benchmark::kMicrosecond);

// The development scene: course, two skinned blobs, puffs and sparkles, water, UI with text
// and a 3D model in a card. Argument: samples per pixel.
void DevelopmentSceneFrame(benchmark::State& state) {
    auto window = OpenWindow();
    const double empty = EmptyFrameSeconds(*window);
    bw::Screen::SetSize(Width, Height);
    bw::GlRendererOptions options;
    options.samples = static_cast<int>(state.range(0));
    bw::GlRenderer renderer(options);
    renderer.SetTargetSize(Width, Height);
    bw::Engine engine;
    engine.SetRenderer(&renderer);
    engine.Scenes().Register("Dev", [](bw::Scene& scene) { bwtest::TestScene::Build(scene); });
    engine.Scenes().LoadNow("Dev");
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0f / 60.0f);
        window->Swap();
    }
    double spent = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        engine.Frame(1.0f / 60.0f);
        window->Swap();
        spent += ThreadSeconds() - start;
    }
    const double frame = spent / static_cast<double>(state.iterations());
    state.counters["empty_us"] = empty * 1e6;
    state.counters["x_empty"] = frame / empty;
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    engine.SetRenderer(nullptr);
}
BENCHMARK(DevelopmentSceneFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

// From no window to the first frame of the development scene on screen: window and context,
// shaders, meshes, glyphs, the first draw and the swap.
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bw::GlyphAtlas::Shared().Reset();
        auto window = OpenWindow();
        bw::Screen::SetSize(Width, Height);
        {
            bw::GlRenderer renderer;
            renderer.SetTargetSize(Width, Height);
            bw::Engine engine;
            engine.SetRenderer(&renderer);
            engine.Scenes().Register("Dev", [](bw::Scene& scene) { bwtest::TestScene::Build(scene); });
            engine.Scenes().LoadNow("Dev");
            engine.Frame(1.0f / 60.0f);
            window->Swap();
            glFinish();
            engine.SetRenderer(nullptr);
            state.PauseTiming();
        }
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
