#pragma once
// What the page's address asks of the game: `?seed=N` for a given race, `?autoplay=1` for the
// self-playing game of the headless runs, `?autopilot=touch` for an autopilot whose presses the
// page's test plays back as real touches, `?ads=simulated|instant|none`, `?samples=0..8` for the samples per
// pixel of the picture (4 by default; fewer for slow software renderers), `?pace=0.1..1` for a game
// that runs slower than the wall clock (slow motion: a remote-controlled test keeps up on a slow machine).
// Anything else in the address is ignored, and so is a value that does not read.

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
    double pace = 1.0;
};

// `query` is the address's search part, with or without its '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace app
