/*
 * Reads the command line into ProgramOptions, or into the text and exit code that end the program.
 * DeclareOptions describes the options to CLI11; those with a format of their own arrive as plain
 * text in CommandLine and are checked after the parse by ReadValues, which stops at the first
 * problem. ParseCommandLine fills in the result's options only when both stages succeed, and the
 * caller takes their absence as the sign to stop.
 */
#include "app/ProgramOptions.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/DateTime.h"

namespace app {
namespace {

// Builds the usage line for one command by walking up through its parents. The root has no parent
// and is left out of the path, because the text already starts with the program's name. For the
// get command the path grows from "get" to "store get", and with its positional the line reads
// "usage: breezeway store get KEY".
std::string UsageOf(const CLI::App* command) {
    if (!command || !command->get_parent()) return "usage: breezeway [OPTIONS] [store dump|get|set|delete]";
    std::string path = command->get_name();
    for (const CLI::App* p = command->get_parent(); p && p->get_parent(); p = p->get_parent()) {
        path = p->get_name() + " " + path;
    }
    std::string usage = "usage: breezeway " + path;
    for (const CLI::Option* option : command->get_options()) {
        if (option->get_positional()) usage += " " + option->get_name();
    }
    // A second pass over the same list, so that positionals come before options in whatever order
    // they were declared: set gives "KEY VALUE [--type ...]".
    for (const CLI::Option* option : command->get_options()) {
        if (!option->get_positional() && option->get_name() != "--help")
            usage += " [" + option->get_name() + " ...]";
    }
    return usage;
}

// Empty parts are kept, so there is one part more than there are separators: "1,,2" gives "1", ""
// and "2", and an empty text gives one empty part. ReadWindow counts on this when it checks the
// number of parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Digits with an optional minus sign (for signed types) and nothing else, within the type's range.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    if (text.empty() || (std::is_unsigned_v<T> && text.front() == '-')) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed. A number outside the type's range comes back as an error, but "12x"
    // does not: from_chars reads 12 and stops at the x, which shows only in end falling short of
    // the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A finite number of seconds above 0 ("nan" and "inf" would never end a run).
std::optional<double> Seconds(const std::string& text) {
    // Starts at 0, which the last test below refuses. "1.5" passes, while "1.5s" is refused
    // because reading stops at the s.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

// YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, digits where digits go, nothing after it, a year
// from 1 on.
bool ClockShape(const std::string& text) {
    // The two lengths are those of the forms without and with seconds. Only the shape is tested in
    // this function, not whether a month or an hour exists; ReadValues also asks DateTime::Parse.
    if (text.size() != 16 && text.size() != 19) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Gives the character due at each index, with '0' standing for any digit. In
        // 2026-12-24T10:00 the dashes are at 4 and 7, the T at 10 and the colon at 13; index 16 is
        // reached only in the longer form.
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != expected)
            return false;
    }
    return text.compare(0, 4, "0000") != 0;
}

// Why a file cannot be written where it is named (empty when it can): its folder must exist
// and take files, and the name must not be a folder.
std::string UnwritableBecause(const std::string& file) {
    const std::filesystem::path path(file);
    // With an error_code these calls return false on failure instead of throwing, so a path that
    // cannot be looked up does not end the check with an exception.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "it is a folder";
    // A bare name such as "report.json" has an empty parent path, which is no folder, so the
    // current folder is checked in its place.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) return "there is no folder '" + folder.string() + "'";
    if (::access(folder.c_str(), W_OK) != 0) return "the folder '" + folder.string() + "' takes no files";
    // Write access to the folder is enough to make a new file, but a file that already exists has
    // permissions of its own.
    if (std::filesystem::exists(path, error) && ::access(path.c_str(), W_OK) != 0)
        return "the file is write-protected";
    return {};
}

// The options whose text is checked after parsing, and the store's subcommands.
struct CommandLine {
    std::string dataDir;
    std::string seed;
    // Kept for its count, which tells whether --seed was given at all.
    CLI::Option* seedOption = nullptr;
    std::string seconds;
    std::string window;
    std::string safeArea;
    // CLI11 owns the subcommands; these pointers are good only as long as the CLI::App they were
    // added to.
    CLI::App* store = nullptr;
    CLI::App* dump = nullptr;
    CLI::App* get = nullptr;
    CLI::App* set = nullptr;
    CLI::App* remove = nullptr;
};

// CLI11 keeps references to the variables bound here and writes to them during the parse, so
// options and line must stay where they are until it is done.
void DeclareOptions(CLI::App& cli, ProgramOptions& options, CommandLine& line) {
    // Has to come before the options are added, since it applies to those made afterwards. It
    // records each variable's current value as the default that the help text shows, such as 120
    // for --frames.
    cli.option_defaults()->always_capture_default();
    cli.add_option("--data-dir", line.dataDir, "Folder for the settings store, save files and log");
    line.seedOption = cli.add_option("--seed", line.seed, "Seed of the random generator");
    cli.add_flag("--headless", options.headless, "Run without a window, with a fixed frame step");
    cli.add_option("--seconds", line.seconds, "Game seconds to run headless");
    cli.add_flag("--autoplay", options.autoplay, "The player steers itself along the course");
    cli.add_option("--input", options.inputFile, "JSON file of scripted pointer events")
        ->check(CLI::ExistingFile);
    cli.add_option("--report", options.reportFile, "Write the race report (JSON) to this file");
    cli.add_option("--flow-report", options.flowReportFile,
                   "Write the screens, adverts and stored keys (JSON) here");
    cli.add_option("--screenshot", options.screenshotFile,
                   "Render --frames frames and write the last as PNG");
    cli.add_option("--frames", options.frames, "Frames to render before the screenshot")
        ->check(CLI::PositiveNumber);
    cli.add_option("--window", line.window, "Window size WxH (default 540x960)");
    cli.add_option("--safe-area", line.safeArea, "Emulated safe area x,y,w,h in pixels");
    cli.add_option("--ads", options.ads, "Rewarded adverts: simulated, instant or none")
        ->check(CLI::IsMember({"simulated", "instant", "none"}));
    cli.add_option("--clock", options.clock,
                   "Start the local clock at this date and time (YYYY-MM-DDTHH:MM)");
    cli.add_option("--app-id", options.appId,
                   std::string("Package identifier used for store pages (default ") +
                       ProgramOptions::DefaultAppId + ")");
    cli.add_option("--monkey", options.monkeySteps,
                   "Play STEPS random steps and check the game's rules (headless)")
        ->check(CLI::Range(1, 10000));
    cli.add_option("--monkey-report", options.monkeyReportFile, "Write the monkey's report (JSON) here");

    line.store = cli.add_subcommand("store", "Read and change the settings store");
    // Exactly one subcommand must follow, so "store" alone is an error. That is also why get, set
    // and delete can all bind their KEY to the same field.
    line.store->require_subcommand(1);
    line.dump = line.store->add_subcommand("dump", "Print every key with its type and value as JSON");
    line.get = line.store->add_subcommand("get", "Print the value stored under KEY");
    line.get->add_option("KEY", options.key, "Key")->required();
    line.set = line.store->add_subcommand("set", "Store VALUE under KEY");
    line.set->add_option("KEY", options.key, "Key")->required();
    line.set->add_option("VALUE", options.value, "Value")->required();
    line.set->add_option("--type", options.type, "Type of the value")
        ->check(CLI::IsMember({"int", "float", "string"}));
    line.remove = line.store->add_subcommand("delete", "Delete KEY");
    line.remove->add_option("KEY", options.key, "Key")->required();

    // Options of the program may also follow a subcommand ("store get Level --data-dir d").
    for (CLI::App* sub : {line.store, line.dump, line.get, line.set, line.remove})
        sub->fallthrough();
}

// Reads the window size and the safe area into `options`; what is wrong with them otherwise.
std::string ReadWindow(const CommandLine& line, ProgramOptions& options) {
    // The window size is settled first because the safe area below is measured against it, whether
    // it was given or is the default.
    if (!line.window.empty()) {
        // "540x960" gives two sides. "540x" gives an empty second side, which WholeNumber refuses,
        // and "1x2x3" gives three parts, which leaves both w and h without a value.
        const std::vector<std::string> sides = Split(line.window, 'x');
        const std::optional<int> w = sides.size() == 2 ? WholeNumber<int>(sides[0]) : std::nullopt;
        const std::optional<int> h = sides.size() == 2 ? WholeNumber<int>(sides[1]) : std::nullopt;
        if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) {
            return "--window must be WIDTHxHEIGHT, for example 540x960, not '" + line.window + "'";
        }
        options.windowWidth = *w;
        options.windowHeight = *h;
    }
    if (!line.safeArea.empty()) {
        const std::vector<std::string> parts = Split(line.safeArea, ',');
        std::array<int, 4> area{};
        bool read = parts.size() == 4;
        // Stops at the first part that is not a whole number. With any count other than four, read
        // is false from the start and the loop does not run, so parts[i] stays within the vector.
        for (std::size_t i = 0; read && i < 4; ++i) {
            const std::optional<int> value = WholeNumber<int>(parts[i]);
            read = value.has_value();
            area[i] = value.value_or(0);
        }
        if (!read || area[0] < 0 || area[1] < 0 || area[2] <= 0 || area[3] <= 0) {
            return "--safe-area must be x,y,width,height in pixels, not '" + line.safeArea + "'";
        }
        // Counted in 64 bits: x + width of two large ints must not wrap into the window.
        if (std::int64_t{area[0]} + area[2] > options.windowWidth ||
            std::int64_t{area[1]} + area[3] > options.windowHeight) {
            return "--safe-area " + line.safeArea + " reaches outside the " +
                   std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight) +
                   " window";
        }
        // An area that just touches the edge is accepted: in a window 540 wide, x 40 with width
        // 500 adds up to 540 and passes, while x 41 would be refused.
        options.safeArea = area;
    }
    return {};
}

// Reads the options given as text into `options`; what is wrong with the first bad one
// otherwise.
std::string ReadValues(const CommandLine& line, ProgramOptions& options) {
    // The count is 0 when --seed was left out, and the seed then keeps its default of 1.
    if (line.seedOption->count() > 0) {
        const std::optional<std::uint64_t> value = WholeNumber<std::uint64_t>(line.seed);
        if (!value)
            return "--seed must be a whole number from 0 to 18446744073709551615, not '" + line.seed + "'";
        options.seed = *value;
    }
    // Left out, seconds stays without a value, which is passed on as it is to the headless game.
    if (!line.seconds.empty()) {
        const std::optional<double> value = Seconds(line.seconds);
        if (!value) return "--seconds must be a number of seconds above 0, not '" + line.seconds + "'";
        options.seconds = *value;
    }
    if (std::string problem = ReadWindow(line, options); !problem.empty()) return problem;
    // ClockShape holds the text to the exact form, and DateTime::Parse must accept it as well. The
    // parsed start is dropped here; GameServices parses the same text again when it makes the
    // clock.
    if (bw::DateTime start; !options.clock.empty() &&
                            (!ClockShape(options.clock) || !bw::DateTime::Parse(options.clock, start))) {
        return "--clock must be a local date and time like 2026-12-24T10:00, not '" + options.clock + "'";
    }
    // These rules join two options, so they wait until the parse has read both, in whichever order
    // they were typed.
    if (options.monkeySteps && !options.headless) return "--monkey plays without a window: add --headless";
    if (!options.monkeyReportFile.empty() && !options.monkeySteps) return "--monkey-report needs --monkey";
    // Checked before anything runs, so a bad path costs one error line and not a finished run
    // whose output has nowhere to go.
    for (const auto& [option, file] :
         {std::pair<const char*, const std::string*>{"--report", &options.reportFile},
          {"--flow-report", &options.flowReportFile},
          {"--screenshot", &options.screenshotFile}}) {
        if (file->empty()) continue;
        if (const std::string problem = UnwritableBecause(*file); !problem.empty()) {
            return std::string(option) + " '" + *file + "' cannot be written: " + problem;
        }
    }
    // Set only when a folder was named; otherwise DataFolder::Resolve gets an empty optional.
    if (!line.dataDir.empty()) options.dataDir = line.dataDir;
    options.seedGiven = line.seedOption->count() > 0;
    return {};
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ProgramOptions options;
    CLI::App cli{"Breezeway: a casual racing game of blobs that run on road and fly over water.",
                 "breezeway"};
    CommandLine line;
    DeclareOptions(cli, options, line);

    ParseResult result;
    try {
        // CLI11 reports a request for help by throwing too. Both help exceptions derive from
        // ParseError, so their handlers must come first, or help would be printed as an error with
        // status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        result.output = cli.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::ParseError& error) {
        // One clear line: what was wrong and how the command is used.
        const CLI::App* failing = &cli;
        // The inner commands are asked before store, because store counts as parsed too once one
        // of them was reached and would hide the one at fault. If none was parsed, the usage line
        // is that of the whole program.
        for (CLI::App* sub : {line.get, line.set, line.remove, line.dump, line.store}) {
            if (sub->parsed()) {
                failing = sub;
                break;
            }
        }
        result.exitCode = 2;
        result.toStderr = true;
        result.output = "breezeway: " + std::string(error.what()) + " (" + UsageOf(failing) + ")\n";
        return result;
    }

    // The values checked here belong to options of the program itself, so the usage line is the
    // root's, even after a store subcommand.
    if (const std::string problem = ReadValues(line, options); !problem.empty()) {
        result.exitCode = 2;
        result.toStderr = true;
        result.output = "breezeway: " + problem + " (" + UsageOf(&cli) + ")\n";
        return result;
    }
    // At most one of these four can be parsed. With none, the command keeps its default, Play.
    if (line.dump->parsed()) options.command = Command::StoreDump;
    if (line.get->parsed()) options.command = Command::StoreGet;
    if (line.set->parsed()) options.command = Command::StoreSet;
    if (line.remove->parsed()) options.command = Command::StoreDelete;
    result.options = options;
    return result;
}

}  // namespace app
