#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace bw {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : _previous(g_current) {
    g_current = this;
    Time::Current() = Time::State{};
}

Engine::~Engine() {
    _scenes.Unload();
    g_current = _previous;
}

Engine* Engine::Current() { return g_current; }

void Engine::Frame(float dt) {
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
    _scenes.RunPendingLoad();
    _inFrame = false;
    OnFrameEnd.Invoke();
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void Engine::RunFor(double seconds, float dt) {
    const double end = Time::Now() + seconds - 1e-9;
    while (Time::Now() < end) Frame(dt);
}

void Engine::SetAppPaused(bool paused) {
    if (Scene* scene = _scenes.Active()) scene->NotifyAppPaused(paused);
}

}  // namespace bw
