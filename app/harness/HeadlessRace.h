#pragma once
// The headless race of `breezeway --headless`: the race scene stepped at a fixed 1/60 s, the
// player steered by the autopilot or a pointer script (or not at all), and a report of what
// happened. Runs with the same seed and input are identical.

#include <cstdint>
#include <iosfwd>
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
    // Where the report goes (JSON); empty for nowhere.
    std::string reportFile;
    // Without `seconds`, a race that never ends stops here.
    double longestRun = 180.0;
    // Seconds the run goes on after the race has ended, without `seconds`.
    double afterEnd = 2.0;
};

// Runs one race on the active settings store and audio device. Throws PointerScriptError for
// a script it cannot read.
RaceReport RunHeadlessRace(const HeadlessRaceOptions& options, const RaceAssets& assets);

// The program's headless run: loads the assets, races, writes the report and prints its
// summary line to `out`. Returns the exit status.
int PlayHeadlessRace(const HeadlessRaceOptions& options, std::ostream& out);

}  // namespace app
