/*
 * Owns the SDL event loop. Construction makes the GL window, then the renderer, and hands the
 * renderer to the engine. Run then repeats one cycle: drain SDL events through Impl::Handle, copy
 * the window's size to the UI with SyncScreen, raise OnBeforeFrame, step the engine, draw the
 * overlay and swap. Impl holds what these steps share, such as the paused and minimized flags and
 * the last sizes seen. A screenshot run takes the same path with a fixed step and no renderer
 * until its last frame. Leaving the loop leads to one common closing sequence.
 */
#include "app/window/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>

#include "app/window/DevOverlay.h"
#include "app/window/PointerTranslator.h"
#include "app/window/SafeAreaEmulation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace app {
namespace {

// Used as the step only in screenshot runs: after 120 frames the engine has advanced 2 seconds,
// however slow the machine is.
constexpr float FixedStep = 1.0f / 60.0f;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float LongestStep = 0.1f;
// Without vsync the loop sleeps so that it does not draw faster than this.
constexpr float ShortestFrame = 1.0f / 60.0f;

}  // namespace

struct GameWindow::Impl {
    explicit Impl(bw::InputQueue& queue) : pointers(queue) {}

    // Members are destroyed in reverse order, so the overlay and renderer go before the window
    // even if the constructor throws halfway.
    std::unique_ptr<bw::GlWindow> window;
    std::unique_ptr<bw::GlRenderer> renderer;
    std::unique_ptr<DevOverlay> overlay;
    PointerTranslator pointers;
    std::optional<SafeAreaEmulation> safeArea;
    // No real window measures -1, so the first SyncScreen sees a change and publishes the size.
    bw::Vec2 lastWindow{-1, -1};
    bw::Vec2 lastDrawable{-1, -1};
    bool appPaused = false;
    bool minimized = false;

    void SyncScreen();
    void SetPaused(bw::Engine& engine, bool paused);
    void Handle(GameWindow& game, const SDL_Event& e, bool screenshot);
};

GameWindow::GameWindow(bw::Engine& engine, const WindowOptions& options)
    : _engine(engine), _options(options), _impl(std::make_unique<Impl>(bw::InputQueue::Main())) {
    const bool screenshot = !options.screenshotFile.empty();
    bw::GlWindowOptions window;
    window.title = options.title;
    window.width = options.width;
    window.height = options.height;
    window.hidden = screenshot;
    window.vsync = options.vsync && !screenshot;
    // A screenshot needs no display; a game to play does.
    window.allowHeadlessDriver = screenshot;
    // The window comes first: the renderer's GL calls need a current context.
    _impl->window = std::make_unique<bw::GlWindow>(window);
    _impl->renderer = std::make_unique<bw::GlRenderer>();
    if (options.safeArea) {
        const auto& a = *options.safeArea;
        // The insets are measured against the opening size. In a 540 x 960 window the area 0, 0,
        // 540, 900 leaves a top inset of 60 points, which later resizes keep.
        _impl->safeArea.emplace(
            bw::Rectangle{static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]),
                          static_cast<float>(a[3])},
            bw::Vec2{static_cast<float>(options.width), static_cast<float>(options.height)});
    }
    _engine.SetRenderer(_impl->renderer.get());
    bw::Log::Info("Window opened with " + _impl->window->RendererName() + " (" +
                  _impl->window->VersionName() + ", " + _impl->window->VideoDriver() + ")");
}

GameWindow::~GameWindow() {
    // The engine holds a plain pointer to the renderer, so it is cleared before the renderer is
    // destroyed.
    _engine.SetRenderer(nullptr);
    _impl->overlay.reset();
    _impl->renderer.reset();
    _impl->window.reset();
}

bw::GlWindow& GameWindow::Window() {
    return *_impl->window;
}

bw::GlRenderer& GameWindow::Renderer() {
    return *_impl->renderer;
}

// The screen the UI lays out on: the window's pixels, its density and the safe area.
void GameWindow::Impl::SyncScreen() {
    const bw::Vec2 size = window->WindowSize();
    const bw::Vec2 drawable = window->DrawableSize();
    // A window without pixels keeps the last good layout instead of publishing a zero size.
    if (drawable.x < 1 || drawable.y < 1) return;
    if (size == lastWindow && drawable == lastDrawable) return;
    // Pixels per window point: a 540-point window with 1080 pixels gives 2, which doubles the DPI
    // and scales the safe area and mouse positions.
    const float ratio = size.x > 0 ? drawable.x / size.x : 1.0f;
    bw::Screen::SetSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    bw::Screen::SetDpi(bw::Screen::ReferenceDpi * ratio);
    if (safeArea) {
        bw::Screen::SetSafeArea(safeArea->For(size, ratio));
    } else {
        bw::Screen::ClearSafeArea();
    }
    renderer->SetTargetSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    pointers.SetScreen(ratio, drawable.y);
    lastWindow = size;
    lastDrawable = drawable;
}

void GameWindow::Impl::SetPaused(bw::Engine& engine, bool paused) {
    // Minimizing can bring both a minimized and a focus-lost event; the engine hears only of real
    // changes.
    if (appPaused == paused) return;
    appPaused = paused;
    engine.SetAppPaused(paused);
}

// One event of the window: closing, going to the background and back, the developer keys,
// and the mouse and fingers as pointers (not those the developer overlay takes).
void GameWindow::Impl::Handle(GameWindow& game, const SDL_Event& e, bool screenshot) {
    auto overlayWantsMouse = [&] { return overlay && overlay->WantsMouse(); };

    // The overlay sees every event, including those the game also handles below.
    if (overlay) overlay->HandleEvent(e);
    switch (e.type) {
        case SDL_QUIT:
            game._closeRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(game._engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(game._engine, false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) game._closeRequested = true;
            // A screenshot run is not paused by what the desktop does with its hidden window.
            if (screenshot) break;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases may go to another window, so open presses are ended here.
                pointers.CancelAll();
                SetPaused(game._engine, true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetPaused(game._engine, false);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimized = true;
                SetPaused(game._engine, true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                // Only lets the loop draw again; the app stays paused until focus is gained.
                minimized = false;
            }
            break;
        case SDL_KEYDOWN:
            // Without this, holding F1 or F11 would keep toggling.
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F1) {
                if (!overlay) overlay = std::make_unique<DevOverlay>(*window);
                overlay->SetVisible(!overlay->Visible());
            } else if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                window->ToggleFullscreen();
            } else if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                       e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                if (!(overlay && overlay->WantsKeyboard())) game.OnPauseRequested.Invoke();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; the finger cases below
            // already handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || overlayWantsMouse()) break;
            pointers.MouseDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                               e.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            // Releases pass even when the overlay wants the mouse, so a press begun in the game
            // always gets its end.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            pointers.MouseUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                             e.button.button);
            break;
        case SDL_MOUSEMOTION:
            // Motion over the overlay is dropped only while no button is held, so a drag begun in
            // the game continues across it.
            if (e.motion.which == SDL_TOUCH_MOUSEID || (overlayWantsMouse() && !e.motion.state)) break;
            pointers.MouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
            if (overlayWantsMouse()) break;
            // SDL gives finger positions as fractions of the window; the drawable size last synced
            // turns them into pixels.
            pointers.FingerDown(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, lastDrawable);
            break;
        case SDL_FINGERMOTION:
            pointers.FingerMove(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, lastDrawable);
            break;
        case SDL_FINGERUP:
            pointers.FingerUp(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, lastDrawable);
            break;
        default:
            break;
    }
}

int GameWindow::Run(const std::function<void(GameWindow&)>& setup, std::ostream& err) {
    Impl& impl = *_impl;
    const bool screenshot = !_options.screenshotFile.empty();

    // Sets the screen size before setup builds the game, so its first layout is already right.
    impl.SyncScreen();
    if (setup) setup(*this);

    int status = 0;
    // Zero or negative frame counts run as one frame.
    const auto lastFrame = static_cast<std::uint64_t>(std::max(1, _options.frames));
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!_closeRequested && !_engine.QuitRequested()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            impl.Handle(*this, event, screenshot);
        if (_closeRequested) break;
        // The engine is not stepped while minimized. Waiting with a null event leaves the event
        // queued for the next poll, and resetting the clock keeps the waiting time out of the next
        // step.
        if (impl.minimized) {
            // Nothing to draw; wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        impl.SyncScreen();
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // A 250 ms hitch advances the game by only 100 ms; the overlay still gets the unclamped
        // time.
        const float dt = screenshot ? FixedStep : std::clamp(elapsed, 0.0f, LongestStep);

        // A screenshot run steps every frame but draws only the one it writes: the picture is
        // the same, and a late screen costs little more than the game's own steps.
        const bool draw = !screenshot || _frames + 1 >= lastFrame;
        _engine.SetRenderer(draw ? impl.renderer.get() : nullptr);
        OnBeforeFrame.Invoke();
        _engine.Frame(dt);
        // Measured before the overlay is drawn and the buffers are swapped, so neither counts as
        // the game's time.
        const float cpu =
            static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency);
        if (draw) {
            if (impl.overlay) impl.overlay->Draw(_engine, impl.renderer->Stats(), elapsed, cpu);
            impl.window->Swap();
        }
        ++_frames;

        if (screenshot && _frames >= lastFrame) {
            try {
                impl.renderer->SaveScreenshot(_options.screenshotFile);
                bw::Log::Info("Screenshot written to " + _options.screenshotFile);
            } catch (const std::exception& error) {
                err << "breezeway: " << error.what() << "\n";
                // A failed write still goes through the closing steps and shows only in the exit
                // status.
                status = 1;
            }
            break;
        }
        if (!screenshot) {
            const float spent =
                static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency);
            // Time spent since the frame began, including the swap, counts: after 10 ms, 6.67
            // remain and the cast makes it a 6 ms sleep.
            if (spent < ShortestFrame) SDL_Delay(static_cast<Uint32>((ShortestFrame - spent) * 1000.0f));
        }
    }

    // A screenshot run closed early may have left the engine without a renderer.
    _engine.SetRenderer(impl.renderer.get());
    // Closing is going to the background for good: the game saves its state in its paused hooks.
    impl.pointers.CancelAll();
    // Does nothing if the app was already paused, as its hooks have then run.
    impl.SetPaused(_engine, true);
    OnClosing.Invoke();
    try {
        // Saved last, so settings changed by the paused hooks or OnClosing are included.
        bw::SettingsStore::Active().Save();
    } catch (const std::exception& error) {
        err << "breezeway: the settings could not be saved: " << error.what() << "\n";
        status = 1;
    }
    return status;
}

}  // namespace app
