#pragma once
// The game in a web page: what the desktop program's windowed run is, made to live on after
// main returns, as the browser drives the frames. The data folder on IndexedDB, the device
// services, the page's window, the game and, when the address asks, the autopilot; then the
// hooks the page's tests read (window.breezeway in the page).

#include <memory>
#include <string>

#include "app/web/PageOptions.h"
#include "platform/core/Engine.h"
#include "platform/ui/InputQueue.h"

namespace app {

class Autopilot;
class ScreenPilot;
class BrowserHaptics;
class BrowserWindow;
class Game;
class GameServices;

class WebGame {
  public:
    // The data folder in the page's file system, kept in IndexedDB.
    static constexpr const char* DataFolder = "/data";

    // Opens the services and the window and loads the game; throws BrowserWindowError without
    // WebGL2 and bw::StorageError when the settings store cannot be opened.
    explicit WebGame(const PageOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Starts the browser's frames.
    void Start();
    // pagehide or freeze: the game pauses and its saves are written out.
    void PageLeft();
    // The system's back gesture: pauses (or resumes) a race, else closes the window or popup
    // on top; on a screen with nothing open it does nothing.
    void Back();

    // The flow report (the same JSON as the desktop program's --flow-report).
    std::string FlowReport() const;
    // The flow's state, the frame count and the player's position, as JSON.
    std::string RaceState() const;
    // The presses of the touch autopilot since the last call, as JSON in CSS pixels from the
    // page's top-left corner: [{"kind": "down"|"move"|"up"|"cancel", "x": .., "y": ..}, ...].
    std::string TakeAutopilotTouches();
    // The buttons that can be pressed now (active and interactable), with their rectangles in
    // CSS pixels from the page's top-left corner: [{"path", "x", "y", "width", "height"}, ...].
    std::string Buttons() const;
    // Milliseconds of the last frames' work, oldest first, as a JSON array.
    std::string FrameTimes() const;

  private:
    void Hidden();

    PageOptions _options;
    std::unique_ptr<GameServices> _services;
    bw::Engine _engine;
    std::unique_ptr<BrowserWindow> _window;
    std::unique_ptr<BrowserHaptics> _haptics;
    std::unique_ptr<Game> _game;
    std::unique_ptr<Autopilot> _autopilot;
    std::unique_ptr<ScreenPilot> _screenPilot;
    // Where the touch autopilot presses, for the page to play back as touches.
    bw::InputQueue _autopilotTouches;
    // The touch autopilot's handshake with the page's test (see the constructor).
    bool _touchesOut = false;
    bool _touchesHandedOut = false;
    std::uint64_t _touchesPlayedFrame = 0;
    bool _racing = false;
};

}  // namespace app
