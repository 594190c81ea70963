#pragma once
// The whole game without a window (`breezeway --headless`): the game scene with every screen,
// stepped at a fixed 1/60 s; the player is the autopilot (which also taps through the screens)
// or a pointer script with taps on named elements; the race report follows the first race and
// the flow report the screens, the adverts and the stored keys. Runs with the same seed and
// input are identical.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct HeadlessGameOptions {
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    bool autoplay = false;
    std::string inputFile;
    std::string reportFile;
    std::string flowReportFile;
    std::string ads = "simulated";
    // Without `seconds`, the run ends this long after the first race did, or at `longestRun`.
    double afterEnd = 2.0;
    double longestRun = 180.0;
};

// Runs on the active settings store and audio device; returns the exit status. Throws
// PointerScriptError for a script it cannot read.
int PlayHeadlessGame(const HeadlessGameOptions& options, std::ostream& out);

}  // namespace app
