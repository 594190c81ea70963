#pragma once
// One race without the screens around it: the race scene alone, stepped at a fixed 1/60 s, the
// player steered by the autopilot or a pointer script (or not at all), and a report of what
// happened. The race tests and the course fuzz target race through it; the program's headless
// run (`breezeway --headless`) plays the whole game instead (HeadlessGame.h). Runs with the
// same seed and input are identical.

#include <cstdint>
#include <optional>
#include <string>

#include "app/harness/RaceReport.h"
#include "app/race/RaceAssets.h"

namespace app {

struct HeadlessRaceOptions {
    // Game seconds to run; without it the run ends 2 seconds after the race does.
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    bool autoplay = false;
    // A pointer script (PointerScript.h); empty for none.
    std::string inputFile;
    // Without `seconds`, a race that never ends stops here.
    double longestRun = 180.0;
    // Seconds the run goes on after the race has ended, without `seconds`.
    double afterEnd = 2.0;
};

// Runs one race on the active settings store and audio device. Throws PointerScriptError for
// a script it cannot read.
RaceReport RunHeadlessRace(const HeadlessRaceOptions& options, const RaceAssets& assets);

}  // namespace app
