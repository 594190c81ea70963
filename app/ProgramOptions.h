#pragma once
// The `breezeway` command line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Play, StoreDump, StoreGet, StoreSet, StoreDelete };

struct ProgramOptions {
    Command command = Command::Play;
    std::optional<std::string> dataDir;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    bool headless = false;
    std::optional<double> seconds;
    bool autoplay = false;
    std::string inputFile;
    std::string reportFile;
    std::string flowReportFile;
    std::string screenshotFile;
    int frames = 120;
    int windowWidth = 540;
    int windowHeight = 960;
    // x, y, width, height in pixels of the emulated safe area; empty for the whole screen.
    std::optional<std::array<int, 4>> safeArea;
    std::string ads = "simulated";
    // --monkey STEPS: the monkey plays that many steps (headless only); its report goes to
    // monkeyReportFile when one is named.
    std::optional<int> monkeySteps;
    std::string monkeyReportFile;
    // A local date and time to start the clock at ("2026-12-24T10:00").
    std::string clock;
    // The package identifier of the store pages; DefaultAppId when empty.
    static constexpr const char* DefaultAppId = "com.breezeway.game";
    std::string appId;

    // store subcommands
    std::string key;
    std::string value;
    // "int", "float" or "string"; empty: the type already stored under the key, else int or
    // float when the value reads as one, else string.
    std::string type;
};

// Outcome of reading the command line: run, or stop at once with `exitCode` after `output`
// (help text on stdout, an error line on stderr).
struct ParseResult {
    std::optional<ProgramOptions> options;
    int exitCode = 0;
    std::string output;
    bool toStderr = false;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
