/*
 * Drives the game loop: each frame advances the clocks, takes the active scene through its steps
 * in a fixed order, then runs any pending scene load and raises OnFrameEnd. Each engine is listed
 * in the platform context it was made in and enters that context again before it runs frames or
 * unloads its scene. If the context goes first, it clears the engine's pointer, and the engine
 * carries on without entering one.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Platform.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace bw {

// The engines alive in one context, oldest first. When the context goes, they let go of it.
struct Engine::Running {
    std::vector<Engine*> engines;
    ~Running() {
        for (Engine* engine : engines)
            engine->_platform = nullptr;
    }
};

// Sets the current clock back to its defaults, even if another engine is alive in the context.
Engine::Engine() : _platform(&Platform::Current()) {
    _platform->Table<Running>().engines.push_back(this);
    Time::Current() = Time::State{};
}

Engine::~Engine() {
    // The scene's objects go in the context they lived in.
    std::optional<Platform::Scope> context;
    if (_platform) context.emplace(*_platform);
    _scenes.Unload();
    if (!_platform) return;
    // The engine is removed wherever it stands in the list, so Current() falls back to the newest
    // one left.
    auto& engines = _platform->Table<Running>().engines;
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

Engine* Engine::Current() {
    const auto& engines = Platform::Current().Table<Running>().engines;
    return engines.empty() ? nullptr : engines.back();
}

void Engine::Frame(float dt) {
    std::optional<Platform::Scope> context;
    if (_platform) context.emplace(*_platform);
    _inFrame = true;
    Time::State& t = Time::Current();
    dt = std::max(0.0f, dt);
    t.frame += 1;
    t.unscaledDelta = dt;
    t.unscaledNow += dt;
    t.delta = dt * t.scale;
    t.now += t.delta;

    if (Scene* scene = _scenes.Active()) {
        scene->SetDrawn(_renderer != nullptr);
        // 1. Start steps.
        scene->RunStarts();
        // 2. Input.
        scene->DispatchInput();
        // 3. Physics steps.
        _accumulator += std::min(t.delta, MaxFrameStep * std::max(t.scale, 0.0f));
        const double step = Time::FixedDelta();
        // The 1e-9 lets a step run when rounding leaves the sum a hair short. At scale 1, a first
        // frame of 1 s adds only 0.25 s, which gives 12 steps of 0.02 s and keeps about 0.01 s for
        // later frames. The loop also ends if a step changes the active scene.
        while (_accumulator + 1e-9 >= step && _scenes.Active() == scene) {
            _accumulator -= step;
            t.fixedNow += step;
            t.inPhysics = true;
            scene->RunPhysicsStep(Time::FixedDelta());
            t.inPhysics = false;
        }
        // 4. Frame hooks, routines, delayed calls.
        scene->RunFrame(t.delta);
        // 5. Late frame, render, end of frame.
        scene->RunLateFrame();
        if (_renderer) _renderer->Render(*scene);
        scene->EndFrame();
    } else {
        t.fixedNow = t.now;
    }
    // A load waits until the frame has finished with its scene pointer.
    _scenes.RunPendingLoad();
    _inFrame = false;
    OnFrameEnd.Invoke();
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

void Engine::RunFor(double seconds, float dt) {
    std::optional<Platform::Scope> context;
    if (_platform) context.emplace(*_platform);
    // Game time advances by dt times the time scale, so both must be above 0 for the end to be
    // reached. The 1e-9 keeps rounding from adding a frame.
    const double end = Time::Now() + seconds - 1e-9;
    while (Time::Now() < end)
        Frame(dt);
}

void Engine::SetAppPaused(bool paused) {
    std::optional<Platform::Scope> context;
    if (_platform) context.emplace(*_platform);
    if (Scene* scene = _scenes.Active()) scene->NotifyAppPaused(paused);
}

}  // namespace bw
