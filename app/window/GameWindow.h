#pragma once
// The program's window loop: opens the window with its GL renderer, lets the composition root
// build the game, then runs the engine frame by frame until the window closes. Mouse and
// touch become raw pointer input; Esc (or a phone's back key) raises a pause request; F11
// switches full screen; F1 shows the developer overlay; losing focus pauses the app; closing
// runs the app-paused hooks and saves the settings store. With a screenshot file it steps a
// fixed number of frames at a fixed step, draws and writes the last one and closes.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/window/WindowOptions.h"
#include "platform/core/Event.h"

namespace bw {
class Engine;
class GlRenderer;
class GlWindow;
}  // namespace bw

namespace app {

class GameWindow {
  public:
    // Opens the window; throws bw::GlDisplayError when there is no display or no ES 3.0 context,
    // bw::GlError when the driver rejects the renderer's shaders.
    GameWindow(bw::Engine& engine, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Esc or the back key: the game shows its pause screen.
    bw::Event<> OnPauseRequested;
    // Raised once as the window closes, after the app-paused hooks and before the store is saved.
    bw::Event<> OnClosing;
    // Raised before every engine frame, after the window's input is queued (an autopilot or a
    // pointer script adds its own input here).
    bw::Event<> OnBeforeFrame;

    // Runs until the window closes (or the screenshot is written); the exit status of the program.
    int Run(const std::function<void(GameWindow&)>& setup, std::ostream& err);
    // Closes the window after the current frame.
    void RequestClose() { _closeRequested = true; }

    bw::Engine& Engine() { return _engine; }
    bw::GlWindow& Window();
    bw::GlRenderer& Renderer();
    std::uint64_t FramesRun() const { return _frames; }

  private:
    struct Impl;
    bw::Engine& _engine;
    WindowOptions _options;
    std::unique_ptr<Impl> _impl;
    std::uint64_t _frames = 0;
    bool _closeRequested = false;
};

}  // namespace app
