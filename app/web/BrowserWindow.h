#pragma once
// The game's window in a web page: the browser's side of what GameWindow is on the desktop. A
// WebGL2 context on the page's canvas with the GL renderer, the canvas kept at the page's size
// times devicePixelRatio, the page's safe-area insets as the screen's safe area, touches and the
// mouse as raw pointer input, Esc as a pause request, the page going out of sight as the app
// pausing. The frames are driven by the browser (requestAnimationFrame): Start returns at once
// and nothing ever blocks.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace bw {
class Engine;
class GlRenderer;
}  // namespace bw

namespace app {

// The page has no WebGL2 (or the renderer could not start on it); the message says which.
class BrowserWindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BrowserWindow {
  public:
    // Frame work times kept for the page's measurements.
    static constexpr std::size_t KeptFrameTimes = 1200;

    // Makes the WebGL2 context on the canvas (CSS selector) and the renderer drawing with
    // `samples` per pixel (0: no multisampling); throws BrowserWindowError when the browser
    // gives no WebGL2.
    BrowserWindow(bw::Engine& engine, int samples = 4, std::string canvas = "#canvas");
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    // Esc (or a keyboard's back key): the game shows its pause screen.
    bw::Event<> OnPauseRequested;
    // The page went out of sight (another tab, the home screen, the phone locked) or is being
    // left: raised after the app-paused hooks ran, so that the saves can be written out.
    bw::Event<> OnHidden;
    // Before every engine frame, after the page's input is queued.
    bw::Event<> OnBeforeFrame;
    // After every engine frame.
    bw::Event<> OnAfterFrame;

    // Game seconds per wall-clock second (1: real time; less: slow motion).
    void SetPace(double pace) { _pace = pace; }

    // Starts the frame loop; returns at once.
    void Start();
    // The page is being left or frozen (pagehide, freeze): the same as going out of sight.
    void PageLeft();

    bw::Engine& Engine() { return _engine; }
    bw::GlRenderer& Renderer();
    std::uint64_t FramesRun() const { return _frames; }
    // Milliseconds each of the last frames took to run and draw, oldest first.
    std::vector<double> FrameTimes() const;
    // The UI's screen now: pixels, and pixels per CSS pixel.
    int Width() const;
    int Height() const;
    float PixelRatio() const;

    // The handlers of the page's events and of its frames.
    struct Impl;

  private:
    void Frame();
    void SetHidden(bool hidden);

    bw::Engine& _engine;
    std::unique_ptr<Impl> _impl;
    std::uint64_t _frames = 0;
    double _pace = 1.0;
};

}  // namespace app
