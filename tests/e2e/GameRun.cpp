/*
 * Plays the real game program as a child process and turns what each run leaves on disk into
 * values a test can check. Script gathers pointer events as JSON; GameRun holds the current
 * script, options, clock and start folder, and NewRun lays a fresh run folder out of them, which
 * Arguments then turns into a command line. Headless keeps its flow report as the reference, and a
 * later Shoot compares the windowed run with it. Replacing the script or the start folder drops
 * that reference, because the two runs would no longer play the same game.
 */
#include "tests/e2e/GameRun.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/e2e/ProgramRun.h"

namespace e2e {
namespace {

// The exit status of `breezeway` when no window can be opened.
constexpr int NoDisplayStatus = 3;

nlohmann::json Event(double t, const char* type) {
    return {{"t", t}, {"type", type}};
}

// Ten significant digits instead of the stream's default six: 123.456789 stays as it is rather
// than becoming 123.457, so the run ends at the moment the test asked for.
std::string Number(double value) {
    std::ostringstream text;
    text.precision(10);
    text << value;
    return text.str();
}

// xvfb-run when there is no display to open the hidden window on and it is installed.
std::optional<std::filesystem::path> VirtualDisplayRunner() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    if (display && *display) return std::nullopt;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "xvfb-run";
        // An empty PATH entry is skipped, since joined with the name it would mean a file in the
        // current folder.
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// A sanitizer build checks the windowed runs for memory faults but not for leaks: the display
// libraries (D-Bus through SDL, the Mesa driver unloaded at exit) leave blocks of their own
// behind. The headless runs, which play all of the game's code, keep the leak check.
std::map<std::string, std::string> WindowEnvironment() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // RunProgram replaces an inherited variable of the same name, so the caller's own options are
    // carried over here. The leak switch goes last because a later option overrides an earlier
    // one.
    const std::string options = asan && *asan ? std::string(asan) + ":" : std::string();
    return {{"ASAN_OPTIONS", options + "detect_leaks=0"}};
}

}  // namespace

// Events are kept in the order of the calls and are not sorted by time. Each builder method
// returns the script itself so that calls can be chained.
Script& Script::Tap(double t, const std::string& target) {
    nlohmann::json event = Event(t, "tap");
    event["target"] = target;
    _events.push_back(event);
    return *this;
}

Script& Script::Down(double t) {
    _events.push_back(Event(t, "down"));
    return *this;
}

Script& Script::Drag(double t, float dx, float dy) {
    nlohmann::json event = Event(t, "drag");
    event["dx"] = dx;
    event["dy"] = dy;
    _events.push_back(event);
    return *this;
}

Script& Script::Up(double t) {
    _events.push_back(Event(t, "up"));
    return *this;
}

Script& Script::SteerFirstCourse(double raceStart) {
    // The bend turns 30 degrees from 360 to 560 units along (7.2 to 11.2 s at 50 units a
    // second): 150 pixels at 0.2 degrees a pixel, in 40 small drags.
    constexpr double BendFrom = 7.2;
    // Each drag is 150 / 40 = 3.75 pixels, or 0.75 degrees. For a race started at 2.5 s the finger
    // goes down at 9.6, drags every 0.1 s from 9.7 to 13.6 and lifts at 13.7.
    constexpr int Steps = 40;
    Down(raceStart + BendFrom - 0.1);
    for (int i = 0; i < Steps; ++i)
        Drag(raceStart + BendFrom + 0.1 * i, 150.0f / Steps);
    Up(raceStart + BendFrom + 0.1 * Steps);
    return *this;
}

std::filesystem::path GameRun::Program() {
    // Another build of the program may be tried with the same tests.
    if (const char* other = std::getenv("BW_E2E_PROGRAM"); other && *other) return other;
    return BW_BREEZEWAY_PROGRAM;
}

std::filesystem::path GameRun::ScreensFolder() {
    std::filesystem::path folder = BW_SCREENS_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

// The start folder lies inside _folder, so _folder has to stay declared before _start in the
// class: members are initialised in that order.
GameRun::GameRun(std::string name) : _name(std::move(name)), _start(_folder / "start") {
    std::filesystem::create_directories(_start);
}

// Writes through the program's own store command, so the key is saved just as the game saves it.
// The ASSERT leaves only this method; the calling test goes on.
void GameRun::Set(const std::string& key, const std::string& value, const std::string& type) {
    const ProgramResult set = RunProgram(
        {Program().string(), "store", "set", key, value, "--type", type, "--data-dir", _start.string()},
        _folder.Path());
    ASSERT_EQ(set.status, 0) << "store set " << key << " " << value << ": " << set.output;
}

// Takes a copy of the events: taps added to the script afterwards count only after another Play.
void GameRun::Play(const Script& script) {
    _script = script.Json();
    _reference.reset();
}

// Each run gets its own numbered folder and a copy of the start data, so what one run saves cannot
// reach the next unless KeepLastState is called.
std::filesystem::path GameRun::NewRun() {
    std::filesystem::path run = _folder / ("run-" + std::to_string(++_runs));
    std::filesystem::create_directories(run);
    std::filesystem::copy(_start, run / "data", std::filesystem::copy_options::recursive);
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program starts.
    if (_script) std::ofstream(run / "script.json") << _script->dump(1) << "\n";
    _lastRun = run;
    return run;
}

std::vector<std::string> GameRun::Arguments(const std::filesystem::path& run) const {
    std::vector<std::string> args = {Program().string(), "--data-dir", (run / "data").string(),
                                     "--flow-report", (run / "flow.json").string()};
    if (_script) {
        args.push_back("--input");
        args.push_back((run / "script.json").string());
    }
    args.push_back("--clock");
    args.push_back(_clock);
    args.insert(args.end(), _options.begin(), _options.end());
    return args;
}

// The checks here are EXPECTs, so after a bad exit status the flow report is still read. If it
// cannot be loaded, the test fails and an empty report is returned.
FlowReport GameRun::Headless(double seconds) {
    const std::filesystem::path run = NewRun();
    std::vector<std::string> args = Arguments(run);
    for (const std::string& extra : {std::string("--headless"), std::string("--seconds"), Number(seconds),
                                     std::string("--report"), (run / "race.json").string()})
        args.push_back(extra);
    const ProgramResult result = RunProgram(args, run);
    _lastHeadless = run;
    EXPECT_EQ(result.status, 0) << "headless run of " << seconds << " s failed:\n" << result.output;
    EXPECT_EQ(result.output.find("Scripted tap"), std::string::npos) << "a tap missed:\n" << result.output;
    try {
        FlowReport report = FlowReport::Load(run / "flow.json");
        _reference = report;
        _referenceSeconds = seconds;
        return report;
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\n" << result.output;
        return {};
    }
}

// Gives an empty object when there is no report, and a discarded JSON value instead of an
// exception when the text cannot be parsed.
nlohmann::json GameRun::RaceReport() const {
    std::ifstream in(_lastHeadless / "race.json");
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in, nullptr, false);
}

Screenshot GameRun::Shoot(const std::string& screen, double seconds) {
    Screenshot shot;
    shot.file = ScreensFolder() / (_name + "-" + screen + ".png");
    // The program counts frames at 60 a second: 9.5 s is frame 570. Rounding keeps a product just
    // under a whole number from losing a frame.
    const long frames = std::lround(seconds * 60.0);

    ProgramResult result;
    std::filesystem::path picture;
    // Several virtual displays starting at once may pick the same number: try again then.
    // Without a virtual display (or when none worked) the program's hidden window falls back
    // on Mesa's display-less driver.
    std::optional<std::filesystem::path> xvfb = VirtualDisplayRunner();
    // Every attempt plays in a new run folder, so nothing half written by a failed one is picked
    // up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::filesystem::path run = NewRun();
        picture = run / "screenshot.png";
        std::vector<std::string> args = Arguments(run);
        for (const std::string& extra :
             {std::string("--screenshot"), picture.string(), std::string("--frames"), std::to_string(frames)})
            args.push_back(extra);
        // The wrapper has to come first: it becomes the program started, and the game's command
        // line follows as its arguments.
        if (xvfb) args.insert(args.begin(), {xvfb->string(), "-a", "-s", "-screen 0 1280x1024x24"});
        result = RunProgram(args, run, WindowEnvironment());
        if (result.output.find("Xvfb failed to start") != std::string::npos) {
            // The wait grows with each attempt, 0.2 s, then 0.4 s, to let the other displays
            // finish starting.
            usleep(200000 * (attempt + 1));
        } else if (xvfb && result.status == NoDisplayStatus) {
            xvfb.reset();
        } else {
            break;
        }
    }
    // No window is not a failure: the shot goes back with taken still false, and ExpectDrawn then
    // checks nothing.
    if (result.status == NoDisplayStatus) {
        std::cout << "[ screenshot ] " << screen << " not taken, no window here: " << result.output << "\n";
        return shot;
    }
    EXPECT_EQ(result.status, 0) << "screenshot run to frame " << frames << " failed:\n" << result.output;
    EXPECT_EQ(result.output.find("Scripted tap"), std::string::npos) << "a tap missed:\n" << result.output;
    shot.taken = result.status == 0;
    shot.picture = Picture::Load(picture);
    // Into the build's screens folder in one step, so that a test run beside this one never
    // sees half a file.
    std::error_code error;
    // The part file sits in the same folder as its target, so the rename stays on one file system
    // and replaces the picture at once. The process id keeps two test processes from writing the
    // same part file.
    const std::filesystem::path part = shot.file.string() + ".part-" + std::to_string(getpid());
    std::filesystem::copy_file(picture, part, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(part, shot.file, error);
    EXPECT_FALSE(error) << "the screenshot could not be put at " << shot.file << ": " << error.message();
    try {
        // NewRun set _lastRun, so this is the report of the attempt that ended the loop.
        shot.report = FlowReport::Load(_lastRun / "flow.json");
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\n" << result.output;
    }
    // Only the time both runs covered is compared, less 0.05 s (three frames), so a mark right at
    // the end of the shorter run does not count. With a headless run of 26 s and a shot at 10 s,
    // the comparison stops at 9.95 s.
    if (_reference) ExpectSameFlow(*_reference, shot.report, std::min(seconds, _referenceSeconds) - 0.05);
    return shot;
}

void GameRun::ExpectSameFlow(const FlowReport& headless, const FlowReport& windowed, double until) {
    // Marks and screens shown, in frames: both runs step at 1/60 s.
    auto upTo = [until](const FlowReport& report, const char* section, const char* name, const char* time) {
        std::vector<std::pair<std::string, long>> seen;
        for (const nlohmann::json& entry : report.Json().value(section, nlohmann::json::array())) {
            const double t = entry.value(time, 0.0);
            // Times are compared as frame numbers, so tiny differences in the written seconds do
            // not matter: 1.2499 and 1.2501 are both frame 75. Order and repeats do count, as the
            // lists are compared whole.
            if (t <= until) seen.emplace_back(entry.value(name, ""), std::lround(t * 60.0));
        }
        return seen;
    };
    EXPECT_EQ(upTo(headless, "events", "what", "t"), upTo(windowed, "events", "what", "t"))
        << "the windowed run met other marks than the headless one before " << until
        << " s\nheadless: " << headless.Summary() << "\nwindowed: " << windowed.Summary();
    EXPECT_EQ(upTo(headless, "screens", "name", "shownAt"), upTo(windowed, "screens", "name", "shownAt"))
        << "the windowed run showed other screens than the headless one before " << until
        << " s\nheadless: " << headless.Summary() << "\nwindowed: " << windowed.Summary();
}

// Needs a headless run first, as _lastHeadless is empty until then. Later runs copy this folder,
// but Set writes straight into it.
void GameRun::KeepLastState() {
    _start = _lastHeadless / "data";
    _reference.reset();
}

std::string GameRun::StoreGet(const std::string& key) {
    const ProgramResult get =
        RunProgram({Program().string(), "store", "get", key, "--data-dir", (_lastHeadless / "data").string()},
                   _folder.Path());
    EXPECT_EQ(get.status, 0) << "store get " << key << ": " << get.output;
    std::string value = get.output;
    // Only line ends are stripped; spaces at the end of a stored value remain.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

void GameRun::ExpectDrawn(const Screenshot& shot) {
    if (!shot.taken) return;
    // A picture that could not be read has width 0; stopping here reports why instead of adding
    // failures about its colours.
    ASSERT_GT(shot.picture.Width(), 0) << shot.picture.Error();
    EXPECT_GE(shot.picture.DistinctColours(), 64) << shot.file << " has hardly any colours";
    EXPECT_LT(shot.picture.CommonestShare(), 0.85) << shot.file << " is nearly one flat colour";
}

// Plays the race once to learn when the final screen appears, then adds the reward tap two seconds
// later. If the start screen showed at 2.0 s, play is tapped at 2.5 and the run ends at 24.0. The
// second Play only sets the longer script: the caller's next run makes the last tap.
double GameRun::WinAndTakeTheReward(const FlowReport& launch, Script& script) {
    const double start = launch.ShownAt("StartScreen").value_or(0.0);
    script.Tap(start + 0.5, "StartScreen/ButtonStartGame").SteerFirstCourse(start + 0.5);
    Play(script);
    const FlowReport won = Headless(start + 22.0);
    EXPECT_TRUE(won.ShownAt("FinalScreen")) << won.Summary();
    const double noThanks = won.ShownAt("FinalScreen").value_or(start + 20.0) + 2.0;
    script.Tap(noThanks, "FinalScreen/ButtonNoThanks");
    Play(script);
    return noThanks;
}

}  // namespace e2e
