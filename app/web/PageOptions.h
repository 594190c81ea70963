#pragma once
// What the page's address asks of the game: `?seed=N` for a given race, `?autoplay=1` for the
// self-playing game of the headless runs, `?autopilot=touch` for an autopilot whose presses the
// page's test plays back as real touches, `?ads=simulated|instant|none`, `?samples=0..8` for the samples per
// pixel of the picture (4 by default; fewer for slow software renderers). Anything else in the address is
// ignored, and so is a value that does not read.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

struct PageOptions {
    std::uint64_t seed = 1;
    bool autoplay = false;
    bool touchAutopilot = false;
    std::string ads = "simulated";
    int samples = 4;
};

// `query` is the address's search part, with or without its '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace app
