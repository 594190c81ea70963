#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/system/DateTime.h"

namespace app {
namespace {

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
    for (const CLI::Option* option : command->get_options()) {
        if (!option->get_positional() && option->get_name() != "--help") usage += " [" + option->get_name() + " ...]";
    }
    return usage;
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ProgramOptions options;
    CLI::App cli{"Breezeway: a casual racing game of blobs that run on road and fly over water.", "breezeway"};
    cli.option_defaults()->always_capture_default();

    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder for the settings store, save files and log");
    auto* seedOption = cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--headless", options.headless, "Run without a window, with a fixed frame step");
    cli.add_option("--seconds", options.seconds, "Game seconds to run headless")->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay", options.autoplay, "The player steers itself along the course");
    cli.add_option("--input", options.inputFile, "JSON file of scripted pointer events")->check(CLI::ExistingFile);
    cli.add_option("--report", options.reportFile, "Write the race report (JSON) to this file");
    cli.add_option("--flow-report", options.flowReportFile, "Write the screens, adverts and stored keys (JSON) here");
    cli.add_option("--screenshot", options.screenshotFile, "Render --frames frames and write the last as PNG");
    cli.add_option("--frames", options.frames, "Frames to render before the screenshot")->check(CLI::PositiveNumber);
    std::string window;
    cli.add_option("--window", window, "Window size WxH (default 540x960)");
    std::string safeArea;
    cli.add_option("--safe-area", safeArea, "Emulated safe area x,y,w,h in pixels");
    cli.add_option("--ads", options.ads, "Rewarded adverts: simulated, instant or none")
        ->check(CLI::IsMember({"simulated", "instant", "none"}));
    cli.add_option("--clock", options.clock, "Start the local clock at this date and time (YYYY-MM-DDTHH:MM)");
    cli.add_option("--app-id", options.appId, "Package identifier used for store pages");
    cli.add_option("--monkey", options.monkeySteps, "Play STEPS random steps and check the game's rules (headless)")
        ->check(CLI::Range(1, 100000000));
    cli.add_option("--monkey-report", options.monkeyReportFile, "Write the monkey's report (JSON) here");

    CLI::App* store = cli.add_subcommand("store", "Read and change the settings store");
    store->require_subcommand(1);
    CLI::App* dump = store->add_subcommand("dump", "Print every key with its type and value as JSON");
    CLI::App* get = store->add_subcommand("get", "Print the value stored under KEY");
    get->add_option("KEY", options.key, "Key")->required();
    CLI::App* set = store->add_subcommand("set", "Store VALUE under KEY");
    set->add_option("KEY", options.key, "Key")->required();
    set->add_option("VALUE", options.value, "Value")->required();
    set->add_option("--type", options.type, "Type of the value")->check(CLI::IsMember({"int", "float", "string"}));
    CLI::App* remove = store->add_subcommand("delete", "Delete KEY");
    remove->add_option("KEY", options.key, "Key")->required();

    // Options of the program may also follow a subcommand ("store get Level --data-dir d").
    for (CLI::App* sub : {store, dump, get, set, remove}) sub->fallthrough();

    ParseResult result;
    try {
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
        for (CLI::App* sub : {get, set, remove, dump, store}) {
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

    auto fail = [&](const std::string& message) {
        result.exitCode = 2;
        result.toStderr = true;
        result.output = "breezeway: " + message + " (" + UsageOf(&cli) + ")\n";
        return result;
    };
    if (!window.empty()) {
        int w = 0, h = 0;
        char tail = 0;
        if (std::sscanf(window.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
            return fail("--window must be WIDTHxHEIGHT, for example 540x960, not '" + window + "'");
        }
        options.windowWidth = w;
        options.windowHeight = h;
    }
    if (!safeArea.empty()) {
        std::array<int, 4> area{};
        char tail = 0;
        if (std::sscanf(safeArea.c_str(), "%d,%d,%d,%d%c", &area[0], &area[1], &area[2], &area[3], &tail) != 4 ||
            area[0] < 0 || area[1] < 0 || area[2] <= 0 || area[3] <= 0) {
            return fail("--safe-area must be x,y,width,height in pixels, not '" + safeArea + "'");
        }
        options.safeArea = area;
    }
    if (bw::DateTime start; !options.clock.empty() && !bw::DateTime::Parse(options.clock, start)) {
        return fail("--clock must be a local date and time like 2026-12-24T10:00, not '" + options.clock + "'");
    }
    if (options.monkeySteps && !options.headless) return fail("--monkey plays without a window: add --headless");
    if (!options.monkeyReportFile.empty() && !options.monkeySteps) return fail("--monkey-report needs --monkey");
    if (!dataDir.empty()) options.dataDir = dataDir;
    options.seedGiven = seedOption->count() > 0;
    if (dump->parsed()) options.command = Command::StoreDump;
    if (get->parsed()) options.command = Command::StoreGet;
    if (set->parsed()) options.command = Command::StoreSet;
    if (remove->parsed()) options.command = Command::StoreDelete;
    result.options = options;
    return result;
}

}  // namespace app
