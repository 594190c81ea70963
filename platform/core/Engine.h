#pragma once
// The engine loop. Every frame, in this order:
//   1. start steps of components created since the last frame;
//   2. input: queued pointer events are dispatched;
//   3. physics steps, while the accumulator holds one (0.02 s): physics hooks, the physics
//      world's step with its trigger events, then routines waiting for the physics step;
//   4. frame hooks; routines waiting for seconds or the next frame; delayed calls;
//   5. late frame hooks, rendering, routines waiting for the end of the frame, objects
//      destroyed at the end of the frame, and a scene load that was asked for.
// Headless runs step a fixed dt so that every run with the same seed and input is the same.

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/SceneManager.h"

namespace bw {

class Platform;
class Scene;

// Draws the active scene at step 5 of the frame (the GL backend implements it).
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Scene& scene) = 0;
};

class Engine {
  public:
    static constexpr float DefaultStep = 1.0f / 60.0f;
    // The longest frame the physics catches up with; longer frames are slowed down.
    static constexpr float MaxFrameStep = 0.25f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that runs now: the last one made in the current context and not yet destroyed.
    static Engine* Current();
    // The context this engine was made in and runs its frames in; nullptr once that is gone.
    Platform* Context() const { return _platform; }

    SceneManager& Scenes() { return _scenes; }
    Scene* ActiveScene() const { return _scenes.Active(); }

    void Frame(float dt);
    void RunFrames(int count, float dt = DefaultStep);
    // Runs frames of `dt` until `seconds` of game time have passed.
    void RunFor(double seconds, float dt = DefaultStep);

    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }
    // The app went to the background (true) or came back (false).
    void SetAppPaused(bool paused);
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    bool InFrame() const { return _inFrame; }

    // Raised at the very end of every frame, after any scene load.
    Event<> OnFrameEnd;

  private:
    struct Running;

    Platform* _platform;
    SceneManager _scenes;
    FrameRenderer* _renderer = nullptr;
    double _accumulator = 0;
    bool _quitRequested = false;
    bool _inFrame = false;
};

}  // namespace bw
