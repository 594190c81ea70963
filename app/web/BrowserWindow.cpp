#include "app/web/BrowserWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>

#include "app/window/PointerTranslator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlError.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Screen.h"

namespace {

// The page's safe-area insets in CSS pixels (top, right, bottom, left), measured on a probe
// element whose padding is env(safe-area-inset-*); re-measured when the page's size changes.
// clang-format off
EM_JS(void, BreezewaySafeAreaInsets, (double* out), {
    let probe = Module.breezewaySafeAreaProbe;
    if (!probe) {
        probe = document.createElement('div');
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
            'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
        Module.breezewaySafeAreaProbe = probe;
    }
    const style = getComputedStyle(probe);
    const sides = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    for (let i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = parseFloat(sides[i]) || 0;
});

// Tells the page that the first frame is on screen (it takes its loading bar away).
EM_JS(void, BreezewayFirstFrameDrawn, (), {
    if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame();
});

// Browsers start Web Audio suspended until the player touches the page; OpenAL's context is
// resumed from inside the touch or click that counts as that permission.
EM_JS(void, BreezewayResumeAudio, (), {
    if (typeof AL === 'undefined' || !AL.currentCtx || !AL.currentCtx.audioCtx) return;
    const audio = AL.currentCtx.audioCtx;
    if (audio.state !== 'running') audio.resume().catch(() => {});
});
// clang-format on

const char* const Document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
// A frame longer than this (a breakpoint, a tab in the background) counts as this long.
constexpr double LongestStepSeconds = 0.1;

}  // namespace

namespace app {

struct BrowserWindow::Impl {
    explicit Impl(std::string selector) : canvas(std::move(selector)), pointers(bw::InputQueue::Main()) {}

    std::string canvas;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<bw::GlRenderer> renderer;
    PointerTranslator pointers;
    double cssWidth = 0;
    double cssHeight = 0;
    double ratio = 0;
    int width = 0;
    int height = 0;
    bool safeAreaStale = true;
    bool hidden = false;
    bool contextLost = false;
    double lastFrame = 0;
    std::deque<double> frameTimes;
};

namespace {

BrowserWindow::Impl& ImplOf(void* data) {
    return *static_cast<BrowserWindow::Impl*>(data);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    BrowserWindow::Impl& impl = ImplOf(data);
    if (impl.cssWidth <= 0 || impl.cssHeight <= 0) return EM_TRUE;
    const bw::Vec2 drawable{static_cast<float>(impl.width), static_cast<float>(impl.height)};
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const bw::Vec2 fraction{static_cast<float>(touch.clientX / impl.cssWidth),
                                static_cast<float>(touch.clientY / impl.cssHeight)};
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                impl.pointers.FingerDown(touch.identifier, fraction, drawable);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                impl.pointers.FingerMove(touch.identifier, fraction, drawable);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                impl.pointers.FingerUp(touch.identifier, fraction, drawable);
                break;
            default:
                // The system took the touch (a gesture, a call): the press ends without a click.
                impl.pointers.CancelAll();
                break;
        }
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) BreezewayResumeAudio();
    // Handled: no scrolling, no pinch zoom, no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    BrowserWindow::Impl& impl = ImplOf(data);
    const bw::Vec2 point{static_cast<float>(event->clientX), static_cast<float>(event->clientY)};
    // The page numbers buttons from 0 (left, middle, right); the translator as SDL does, from 1.
    const int button = event->button + 1;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            impl.pointers.MouseDown(point, button);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            impl.pointers.MouseUp(point, button);
            BreezewayResumeAudio();
            break;
        default:
            impl.pointers.MouseMove(point);
            break;
    }
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    ImplOf(data).safeAreaStale = true;
    return EM_FALSE;
}

}  // namespace

BrowserWindow::BrowserWindow(bw::Engine& engine, int samples, std::string canvas)
    : _engine(engine), _impl(std::make_unique<Impl>(std::move(canvas))) {
    Impl& impl = *_impl;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The renderer draws multisampled into a picture of its own and copies it to the canvas. The
    // canvas has the picture's pixel format (its alpha always 1), so that the samples can be
    // resolved straight into it, one pass over the frame instead of two.
    attributes.alpha = EM_TRUE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    impl.context = emscripten_webgl_create_context(impl.canvas.c_str(), &attributes);
    if (impl.context <= 0) {
        throw BrowserWindowError("This browser gives the page no WebGL2, which the game draws with");
    }
    emscripten_webgl_make_context_current(impl.context);
    try {
        bw::GlRendererOptions rendering;
        rendering.samples = samples;
        impl.renderer = std::make_unique<bw::GlRenderer>(rendering);
    } catch (const bw::GlError& error) {
        throw BrowserWindowError(
            std::string("The game's renderer could not start on this browser's WebGL2: ") + error.what());
    }
    _engine.SetRenderer(impl.renderer.get());

    const char* target = impl.canvas.c_str();
    emscripten_set_touchstart_callback(target, &impl, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, &impl, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, &impl, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, &impl, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(target, &impl, EM_TRUE, OnMouse);
    // Moves and releases anywhere on the page, so that a drag leaving the canvas still ends.
    emscripten_set_mousemove_callback(Document, &impl, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(Document, &impl, EM_TRUE, OnMouse);
    emscripten_set_resize_callback(Window, &impl, EM_FALSE, OnResize);
    emscripten_set_keydown_callback(
        Window, this, EM_TRUE, [](int, const EmscriptenKeyboardEvent* event, void* data) -> EM_BOOL {
            auto& window = *static_cast<BrowserWindow*>(data);
            if (event->repeat) return EM_FALSE;
            BreezewayResumeAudio();
            if (std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "GoBack") == 0 ||
                std::strcmp(event->key, "BrowserBack") == 0) {
                window.OnPauseRequested.Invoke();
                return EM_TRUE;
            }
            return EM_FALSE;
        });
    emscripten_set_visibilitychange_callback(
        this, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* event, void* data) -> EM_BOOL {
            static_cast<BrowserWindow*>(data)->SetHidden(event->hidden != 0);
            return EM_FALSE;
        });
    emscripten_set_blur_callback(Window, &impl, EM_FALSE,
                                 [](int, const EmscriptenFocusEvent*, void* data) -> EM_BOOL {
                                     // Presses held while the page loses the focus end without a click.
                                     ImplOf(data).pointers.CancelAll();
                                     return EM_FALSE;
                                 });
    emscripten_set_webglcontextlost_callback(
        target, &impl, EM_TRUE, [](int, const void*, void* data) -> EM_BOOL {
            ImplOf(data).contextLost = true;
            bw::Log::Info("The page's WebGL2 context was lost; the game goes on without drawing");
            return EM_TRUE;
        });

    bw::Log::Info("Window opened with WebGL2 on " + impl.canvas);
}

BrowserWindow::~BrowserWindow() {
    emscripten_cancel_main_loop();
    emscripten_html5_remove_all_event_listeners();
    _engine.SetRenderer(nullptr);
    _impl->renderer.reset();
    if (_impl->context > 0) emscripten_webgl_destroy_context(_impl->context);
}

bw::GlRenderer& BrowserWindow::Renderer() {
    return *_impl->renderer;
}

int BrowserWindow::Width() const {
    return _impl->width;
}
int BrowserWindow::Height() const {
    return _impl->height;
}
float BrowserWindow::PixelRatio() const {
    return static_cast<float>(_impl->ratio);
}

std::vector<double> BrowserWindow::FrameTimes() const {
    return {_impl->frameTimes.begin(), _impl->frameTimes.end()};
}

void BrowserWindow::Start() {
    _impl->lastFrame = emscripten_get_now();
    // 0 frames per second: as the browser paces requestAnimationFrame; false: return at once.
    emscripten_set_main_loop_arg([](void* window) { static_cast<BrowserWindow*>(window)->Frame(); }, this, 0,
                                 EM_FALSE);
}

void BrowserWindow::PageLeft() {
    SetHidden(true);
}

void BrowserWindow::SetHidden(bool hidden) {
    Impl& impl = *_impl;
    if (impl.hidden == hidden) return;
    impl.hidden = hidden;
    if (hidden) impl.pointers.CancelAll();
    // The game saves its state in its app-paused hooks, as a phone app does when it leaves.
    _engine.SetAppPaused(hidden);
    if (hidden) OnHidden.Invoke();
    // Time in the background does not count as one long frame.
    impl.lastFrame = emscripten_get_now();
}

void BrowserWindow::Frame() {
    Impl& impl = *_impl;
    const double start = emscripten_get_now();

    // The screen the UI lays out on: the canvas's CSS size at the page's pixel density.
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(impl.canvas.c_str(), &cssWidth, &cssHeight);
    const double ratio = std::max(0.5, emscripten_get_device_pixel_ratio());
    if (cssWidth >= 1 && cssHeight >= 1 &&
        (cssWidth != impl.cssWidth || cssHeight != impl.cssHeight || ratio != impl.ratio ||
         impl.safeAreaStale)) {
        impl.cssWidth = cssWidth;
        impl.cssHeight = cssHeight;
        impl.ratio = ratio;
        impl.width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
        impl.height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
        emscripten_set_canvas_element_size(impl.canvas.c_str(), impl.width, impl.height);
        bw::Screen::SetSize(impl.width, impl.height);
        bw::Screen::SetDpi(bw::Screen::ReferenceDpi * static_cast<float>(ratio));
        double insets[4] = {0, 0, 0, 0};  // top, right, bottom, left
        BreezewaySafeAreaInsets(insets);
        if (insets[0] > 0 || insets[1] > 0 || insets[2] > 0 || insets[3] > 0) {
            const float r = static_cast<float>(ratio);
            const float left = static_cast<float>(insets[3]) * r;
            const float bottom = static_cast<float>(insets[2]) * r;
            const float w =
                std::max(0.0f, static_cast<float>(impl.width) - left - static_cast<float>(insets[1]) * r);
            const float h =
                std::max(0.0f, static_cast<float>(impl.height) - bottom - static_cast<float>(insets[0]) * r);
            bw::Screen::SetSafeArea(bw::Rectangle{left, bottom, w, h});
        } else {
            bw::Screen::ClearSafeArea();
        }
        impl.safeAreaStale = false;
        impl.renderer->SetTargetSize(impl.width, impl.height);
        // Mouse positions come in CSS pixels, touches as fractions of the canvas.
        impl.pointers.SetScreen(static_cast<float>(ratio), static_cast<float>(impl.height));
    }

    const double dt = std::clamp((start - impl.lastFrame) / 1000.0, 0.0, LongestStepSeconds) * _pace;
    impl.lastFrame = start;
    const bool draw = !impl.contextLost;
    _engine.SetRenderer(draw ? impl.renderer.get() : nullptr);
    try {
        OnBeforeFrame.Invoke();
        _engine.Frame(static_cast<float>(dt));
        OnAfterFrame.Invoke();
    } catch (const std::exception& error) {
        // Nothing may escape into the browser's frame callback: the game stops with a message.
        bw::Log::Error(std::string("The game stopped: ") + error.what());
        emscripten_cancel_main_loop();
        throw;
    }
    ++_frames;
    if (_frames == 1) BreezewayFirstFrameDrawn();

    impl.frameTimes.push_back(emscripten_get_now() - start);
    if (impl.frameTimes.size() > KeptFrameTimes) impl.frameTimes.pop_front();
}

}  // namespace app
