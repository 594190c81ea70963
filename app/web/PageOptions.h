#pragma once
// What the page's address asks of the game: `?seed=N` for a given race, `?autoplay=1` for the
// self-playing game of the headless runs, `?autopilot=touch` for an autopilot whose presses the
// page's test plays back as real touches, `?ads=simulated|instant|none`. Anything else in the
// address is ignored, and so is a value that does not read.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

struct PageOptions {
    std::uint64_t seed = 1;
    bool autoplay = false;
    bool touchAutopilot = false;
    std::string ads = "simulated";
};

// `query` is the address's search part, with or without its '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace app
