#pragma once
// A window with an OpenGL ES 3.0 context (SDL2): portrait by default, resizable, high-DPI
// aware. Everything the game draws goes through it; without a display it can still run on
// SDL's offscreen driver (screenshots, tests) when the caller allows that.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/gl/FrameImage.h"

struct SDL_Window;

namespace bw {

struct GlWindowOptions {
    std::string title = "Breezeway";
    // Window size in screen points (pixels on a normal display).
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
    // Whether a video driver without a display ("offscreen", "dummy") is good enough. An
    // interactive window says no, so that a missing display is reported instead of running
    // a game nobody can see.
    bool allowHeadlessDriver = true;
};

class GlWindow {
  public:
    // Throws GlDisplayError when no display or no OpenGL ES 3.0 context can be had.
    explicit GlWindow(const GlWindowOptions& options = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const;
    void* Context() const;

    // Size in points (mouse coordinates) and in pixels (what is drawn).
    Vec2 WindowSize() const;
    Vec2 DrawableSize() const;
    // Drawable pixels per point (2 on a retina display).
    float PixelRatio() const;

    // Makes this window's context the one GL calls go to (after another window was used).
    void MakeCurrent();
    void Swap();
    // What the window shows now (its framebuffer before the swap), top row first.
    FrameImage ReadPixels() const;
    void SetVsync(bool on);
    void SetFullscreen(bool on);
    bool Fullscreen() const;
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
    void SetTitle(const std::string& title);

    // The SDL video driver in use ("x11", "wayland", "offscreen" ...).
    const std::string& VideoDriver() const;
    // GL_RENDERER and GL_VERSION of the context ("llvmpipe ...", "OpenGL ES 3.2 Mesa ...").
    const std::string& RendererName() const;
    const std::string& VersionName() const;
    // Whether the driver has no display of its own (offscreen, dummy).
    bool HeadlessDriver() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bw
