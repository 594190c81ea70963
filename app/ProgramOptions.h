#pragma once
// The `breezeway` command line.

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

    // store subcommands
    std::string key;
    std::string value;
    std::string type = "string";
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
