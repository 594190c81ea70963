#pragma once
// Scripted pointer input for headless runs: a JSON array of events, each delivered to the race's
// input surface at its time.
//
//     [ {"t": 0.5, "type": "down"}, {"t": 0.6, "type": "drag", "dx": 40, "dy": 0},
//       {"t": 2.0, "type": "up"} ]
//
// "type" is one of "down", "up", "drag", "beginDrag", "click"; "dx" and "dy" are the pointer's
// movement in pixels (0 when left out), at most the window's width and height either way. A
// "tap" presses and lets go of a named element of the screens instead:
// {"t": 3.2, "type": "tap", "target": "StartScreen/ButtonStartGame"}. A script file is at most
// MaxFileBytes long.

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
    // For a tap: the path of the element tapped; empty for events of the input surface.
    std::string target;
};

class PointerScript {
  public:
    // In time order (events at the same time keep their order).
    const std::vector<ScriptedPointerEvent>& Events() const { return _events; }

    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;

    // `window` is the size in pixels of the window the script plays into (the screen's now when
    // left out): no drag moves further than it.
    static PointerScript FromJson(const nlohmann::json& events, const std::string& source = "pointer script",
                                  std::optional<bw::Vec2> window = std::nullopt);
    static PointerScript Load(const std::filesystem::path& file, std::optional<bw::Vec2> window = std::nullopt);

  private:
    std::vector<ScriptedPointerEvent> _events;
};

}  // namespace app
