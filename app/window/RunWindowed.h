#pragma once
// Plays the game in a window: what the program's composition root calls when it is not
// headless. `setup` registers and loads the game's scenes once the window and its renderer
// exist (so the UI lays out at the window's size) and may subscribe to the window's events.

#include <functional>
#include <iosfwd>

#include "app/window/GameWindow.h"
#include "app/window/WindowOptions.h"

namespace bw {
class Engine;
}

namespace app {

// The exit status when no display (or no OpenGL ES 3.0) could be had; the message says so.
// Other failures of the window or the renderer give 1.
inline constexpr int NoDisplayExitCode = 3;

int RunWindowed(bw::Engine& engine, const WindowOptions& options,
                const std::function<void(GameWindow&)>& setup, std::ostream& err);

}  // namespace app
