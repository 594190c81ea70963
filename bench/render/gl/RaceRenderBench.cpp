// A drawn frame of the real race, as a phone would draw it: the whole game (race, HUD and the
// screens around it) played by the autopilot for 600 frames without drawing, then drawn frame
// after frame at 540 x 960 with glFinish, so that the software renderer's own work counts. The
// floor is an empty frame of the same window in the same run (a clear, glFinish, the swap).
// Runs on SDL's offscreen driver unless SDL_VIDEODRIVER names another.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <sys/resource.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/ScreenPilot.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int FramesBeforeDrawing = 600;

std::unique_ptr<bw::GlWindow> OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bw::GlWindowOptions options;
    options.width = Width;
    options.height = Height;
    options.hidden = true;
    options.vsync = false;
    options.allowHeadlessDriver = true;
    return std::make_unique<bw::GlWindow>(options);
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Processor time of the whole process so far, every thread (the software renderer's too).
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The game in a fresh data folder of its own, its first race under way.
struct PlayedRace {
    std::filesystem::path folder;
    std::unique_ptr<app::GameServices> services;
    // Made after the services: an engine keeps the time of the platform current when it is made.
    std::unique_ptr<bw::Engine> engine;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::Autopilot> autopilot;
    std::unique_ptr<app::ScreenPilot> screens;  // taps the way from the start screen into the race

    PlayedRace() {
        folder = std::filesystem::temp_directory_path() / ("bw-race-render-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        app::ProgramOptions options;
        options.dataDir = folder.string();
        options.headless = true;  // the silent audio device; the window is the benchmark's own
        services = std::make_unique<app::GameServices>(options);
        bw::Random::Seed(1);
        bw::InputQueue::Main().Clear();
        bw::Screen::SetSize(Width, Height);
        app::GameOptions gameOptions;
        gameOptions.seed = 1;
        engine = std::make_unique<bw::Engine>();
        game = std::make_unique<app::Game>(*engine, gameOptions);
        engine->Scenes().OnSceneLoaded.Subscribe([this](bw::Scene& scene) {
            autopilot = std::make_unique<app::Autopilot>(scene, bw::InputQueue::Main());
            screens = std::make_unique<app::ScreenPilot>(scene, bw::InputQueue::Main());
        });
        game->Load();
    }
    ~PlayedRace() {
        engine->SetRenderer(nullptr);
        autopilot.reset();
        screens.reset();
        game.reset();
        engine->Scenes().Unload();
        engine.reset();
        services.reset();
        bw::InputQueue::Main().Clear();
        std::filesystem::remove_all(folder);
    }
    bool Racing() const {
        const app::GameFlow* flow = game->Flow();
        return flow && flow->CurrentState() == app::GameFlow::State::Race;
    }
    void Frame() {
        if (autopilot && Racing()) autopilot->Update();
        if (screens && game->Flow() && !Racing()) screens->Update();
        engine->Frame(bw::Engine::DefaultStep);
    }
};

void EmptyFrame(bw::GlWindow& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Width, Height);
    glClearColor(0.3f, 0.6f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    window.Swap();
}

void RaceFrameDrawn(benchmark::State& state) {
    auto window = OpenWindow();
    // The floor: what every frame of this window costs with nothing in it.
    for (int i = 0; i < 30; ++i)
        EmptyFrame(*window);
    const auto floorStart = std::chrono::steady_clock::now();
    const double floorProcessorStart = ProcessSeconds();
    constexpr int FloorFrames = 200;
    for (int i = 0; i < FloorFrames; ++i)
        EmptyFrame(*window);
    const double floor = Seconds(std::chrono::steady_clock::now() - floorStart) / FloorFrames;
    const double floorProcessor = (ProcessSeconds() - floorProcessorStart) / FloorFrames;

    PlayedRace race;
    for (int i = 0; i < FramesBeforeDrawing; ++i)
        race.Frame();
    bw::GlRendererOptions renderOptions;
    renderOptions.samples = static_cast<int>(state.range(0));
    bw::GlRenderer renderer(renderOptions);
    renderer.SetTargetSize(Width, Height);
    race.engine->SetRenderer(&renderer);
    // The first drawn frames make the GPU's copies of meshes and textures and the software
    // renderer's shaders; a phone keeps them too.
    for (int i = 0; i < 10; ++i) {
        race.Frame();
        glFinish();
        window->Swap();
    }
    const bool racing = race.Racing();
    const double processorStart = ProcessSeconds();
    // BW_RACE_RENDER_FROZEN=1 draws the same moment again and again (the game stands still):
    // steadier figures for comparing two ways of drawing it.
    const bool frozen = std::getenv("BW_RACE_RENDER_FROZEN") != nullptr;
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (frozen && race.engine->ActiveScene()) {
            renderer.Render(*race.engine->ActiveScene());
        } else {
            race.Frame();
        }
        glFinish();
        window->Swap();
    }
    // What a frame costs every thread together: on a loaded machine the wall time depends on how
    // much of the processor the renderer's threads get; this much less.
    const double processor = (ProcessSeconds() - processorStart) / static_cast<double>(state.iterations());
    // BW_RACE_RENDER_SHOT=folder writes the last frame drawn there, to look at what was measured.
    if (const char* shots = std::getenv("BW_RACE_RENDER_SHOT"))
        renderer.SaveScreenshot(std::filesystem::path(shots) /
                                ("race-" + std::to_string(state.range(0)) + ".png"));
    const bw::RenderStats& stats = renderer.Stats();
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["all_threads_ms"] = processor * 1e3;
    state.counters["floor_all_threads_ms"] = floorProcessor * 1e3;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["meshes"] = stats.meshes;
    state.counters["culled"] = stats.culled;
    state.counters["sprites"] = stats.sprites;
    state.counters["ui_batches"] = stats.uiBatches;
    state.counters["racing"] = racing ? 1 : 0;
}
// Argument: samples per pixel (the game draws with 4; 1 shows what multisampling costs).
BENCHMARK(RaceFrameDrawn)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
// For profiling: BW_RACE_RENDER_FRAMES=n draws n frames only.

}  // namespace
