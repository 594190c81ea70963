#pragma once
// Scripted pointer input for headless runs: a JSON array of events, each played at its time
// as a finger would play it, on whatever is on top under the pointer.
//
//     [ {"t": 0.5, "type": "down"}, {"t": 0.6, "type": "drag", "dx": 40, "dy": 0},
//       {"t": 2.0, "type": "up"} ]
//
// "type" is one of "down", "up", "drag", "beginDrag", "click"; "dx" and "dy" move the pointer
// by that many pixels (0 when left out, at most the window's width and height either way),
// "x" and "y" put it at a point of the window first (pixels from the lower left corner). The pointer starts
// in the middle of the screen. A "tap" presses and lets go of a named element at its middle, {"t": 3.2,
// "type": "tap", "target": "StartScreen/ButtonStartGame"}, or of a point, {"t": 3.2, "type": "tap", "x": 270,
// "y": 300}. "what" notes what an event meant to touch; playback ignores it. A "relaunch" ends the game and
// starts it again on the same data, as a player closing and reopening it would, optionally with other adverts
// ("ads": "none") and some days later ("days": 1). Times run on across a relaunch: the new launch begins at
// the relaunch's time (headless runs only). A script file is at most MaxFileBytes long.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace app {

// A script that cannot be read: names the file or the event and what is wrong.
class PointerScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptedPointerEvent {
    double t = 0.0;
    bw::PointerEventKind kind = bw::PointerEventKind::PointerDown;
    float dx = 0.0f;
    float dy = 0.0f;
    // Where the pointer is put before the event; nothing to leave it where it is.
    std::optional<bw::Vec2> at;
    // For a tap on an element: its path; empty for the other events.
    std::string target;
    std::string what;
    // A relaunch instead of a pointer event, and how the next launch runs.
    bool relaunch = false;
    std::string ads;
    int days = 0;

    nlohmann::json ToJson() const;
};

class PointerScript {
  public:
    // In time order (events at the same time keep their order).
    const std::vector<ScriptedPointerEvent>& Events() const { return _events; }
    // Adds an event at or after the last one's time (for scripts made as they play).
    void Append(ScriptedPointerEvent event);

    // Room for the replay of the monkey's longest run (10,000 steps, some 800 bytes a step).
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

    // `window` is the size in pixels of the window the script plays into (the screen's now when
    // left out): no point lies outside it and no drag moves further than it.
    static PointerScript FromJson(const nlohmann::json& events, const std::string& source = "pointer script",
                                  std::optional<bw::Vec2> window = std::nullopt);
    static PointerScript Load(const std::filesystem::path& file,
                              std::optional<bw::Vec2> window = std::nullopt);
    nlohmann::json ToJson() const;

  private:
    std::vector<ScriptedPointerEvent> _events;
};

}  // namespace app
