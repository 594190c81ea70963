/*
 * Opens the game window, turns a failure to open it into a message and an exit code, and otherwise
 * returns what the window's run returns.
 */
#include "app/window/RunWindowed.h"

#include <memory>
#include <ostream>

#include "platform/render/gl/GlError.h"

namespace app {

int RunWindowed(bw::Engine& engine, const WindowOptions& options,
                const std::function<void(GameWindow&)>& setup, std::ostream& err) {
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>(engine, options);
    } catch (const bw::GlDisplayError& error) {
        err << "breezeway: " << error.what() << "; run with --headless to play without a window\n";
        return NoDisplayExitCode;
    } catch (const bw::GlError& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    }
    // Outside the try, so an exception thrown while the game runs passes on to the caller.
    return window->Run(setup, err);
}

}  // namespace app
