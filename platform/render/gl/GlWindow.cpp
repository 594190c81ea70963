/*
 * Opens an SDL window with an OpenGL ES 3.0 context and answers questions about its size, pixels
 * and driver. The constructor goes from the video subsystem to GL attributes, window, context and
 * a version check, and throws GlDisplayError when a step fails. What was opened so far sits in
 * Impl, whose destructor undoes it in reverse, also after such a throw. The GL calls here act on
 * the current context, so with several windows MakeCurrent comes first.
 */
#include "platform/render/gl/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render/gl/GlError.h"

namespace bw {
namespace {

bool IsHeadlessDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Whether the user asked for this driver first through SDL_VIDEODRIVER (a list of names
// separated by commas): then a headless one is meant, not a fallback.
bool DriverRequested(const std::string& driver) {
    // Only the first name counts: with "offscreen,x11" the offscreen driver was asked for, while
    // with "x11,dummy" landing on dummy is a fallback. Without a comma, find gives npos and the
    // whole text is compared.
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (!wanted) return false;
    const std::string list = wanted;
    return list.substr(0, list.find(',')) == driver;
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and a std::string must not be built from null.
    return text ? text : "";
}

}  // namespace

struct GlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    std::string renderer;
    std::string version;
    bool fullscreen = false;
    bool videoStarted = false;

    // The context goes before its window and the window before the video subsystem. Each step is
    // guarded because the constructor may throw with only some of them done.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GlWindow::GlWindow(const GlWindowOptions& options) : _impl(std::make_unique<Impl>()) {
    // The click that focuses the window also counts, as a tap would on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL by default asks X11 window managers to suspend compositing for its windows; "0" stops
    // that request.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GlDisplayError(std::string("no display could be opened: ") + SDL_GetError());
    }
    // Set right after the start succeeds, so that each later throw still shuts the subsystem down.
    _impl->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    _impl->driver = driver ? driver : "";
    if (!options.allowHeadlessDriver && IsHeadlessDriver(_impl->driver) && !DriverRequested(_impl->driver)) {
        throw GlDisplayError("no display could be opened (only SDL's '" + _impl->driver +
                             "' video driver is available)");
    }

    // Attributes are global to SDL and are read when a window or context is created, so leftovers
    // are cleared and the new ones set before open runs.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The picture's own format (8 bits of alpha too, always 1), so that showing it is a plain
    // copy and its samples can be resolved straight into the window; without it where the
    // driver has no such pixels.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The frame is drawn into the renderer's own targets; the window only shows the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A missing window throws at once, but a missing context is left null for the code below to
    // judge, since a second try may still succeed.
    auto open = [&] {
        _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!_impl->window)
            throw GlDisplayError(std::string("the window could not be opened: ") + SDL_GetError());
        _impl->context = SDL_GL_CreateContext(_impl->window);
    };
    open();
    if (!_impl->context) {
        // The pixel format belongs to the window, so the retry without alpha needs a new window
        // and not just another context.
        SDL_DestroyWindow(_impl->window);
        _impl->window = nullptr;
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        open();
    }
    if (!_impl->context) {
        throw GlDisplayError(std::string("no OpenGL ES 3.0 context could be created: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    // Stays 0 if the context does not know this query, which the check below then rejects along
    // with versions under 3.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    _impl->renderer = GlString(GL_RENDERER);
    _impl->version = GlString(GL_VERSION);
    // rfind with position 0 tests only the start of the text, so a desktop GL context is refused
    // even if its major version is 3 or more.
    if (major < 3 || _impl->version.rfind("OpenGL ES", 0) != 0) {
        throw GlDisplayError("the driver gives '" + _impl->version + "', not OpenGL ES 3.0");
    }
    SetVsync(options.vsync);
}

GlWindow::~GlWindow() = default;

SDL_Window* GlWindow::Handle() const {
    return _impl->window;
}

void* GlWindow::Context() const {
    return _impl->context;
}

Vec2 GlWindow::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 GlWindow::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float GlWindow::PixelRatio() const {
    const Vec2 window = WindowSize();
    // A window 540 points wide with 1080 drawable pixels gives 2. A width of 0 gives 1 instead of
    // a division by zero.
    return window.x > 0 ? DrawableSize().x / window.x : 1.0f;
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
}

// The back buffer's content is undefined after this, so ReadPixels has to run before it.
void GlWindow::Swap() {
    SDL_GL_SwapWindow(_impl->window);
}

// Leaves the window's framebuffer bound for reading. A window without area gives an empty picture
// and no GL call.
FrameImage GlWindow::ReadPixels() const {
    const Vec2 size = DrawableSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    FrameImage image(width, height);
    if (width <= 0 || height <= 0) return image;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    auto& pixels = image.MutablePixels();
    // GL delivers the bottom row first, so rows are copied in reverse: with a height of 960,
    // picture row 0 comes from GL row 959.
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride);
    }
    // Alpha is every fourth byte from index 3; it is made opaque whatever the window's framebuffer
    // holds.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return image;
}

void GlWindow::SetVsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    // Adaptive sync where the driver has it, plain sync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void GlWindow::SetFullscreen(bool on) {
    // The desktop variant keeps the screen's resolution. The flag follows only a successful
    // switch, so after a failure ToggleFullscreen tries the same change again.
    if (SDL_SetWindowFullscreen(_impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        _impl->fullscreen = on;
    }
}

bool GlWindow::Fullscreen() const {
    return _impl->fullscreen;
}

void GlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_impl->window, title.c_str());
}

const std::string& GlWindow::VideoDriver() const {
    return _impl->driver;
}

const std::string& GlWindow::RendererName() const {
    return _impl->renderer;
}

const std::string& GlWindow::VersionName() const {
    return _impl->version;
}

bool GlWindow::HeadlessDriver() const {
    return IsHeadlessDriver(_impl->driver);
}

}  // namespace bw
