#pragma once
// Runs of the real `breezeway` program for one end-to-end test, each in a data folder of its
// own: every run starts from a copy of the test's start folder (keys put there with
// `breezeway store set`), plays the same pointer script with the same options, and hands
// back its flow report. Headless runs stop after a number of game seconds; screenshot runs
// play the same game in the hidden window to the frame at that time, write it to
// <build>/screens/<test>-<screen>.png and hand back the flow report of that frame.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/FlowReport.h"
#include "tests/e2e/Picture.h"
#include "tests/support/TempFolder.h"

namespace e2e {

// Builds pointer scripts: taps on named elements and touches of the race's surface.
class Script {
  public:
    Script& Tap(double t, const std::string& target);
    Script& Down(double t);
    Script& Drag(double t, float dx, float dy = 0.0f);
    Script& Up(double t);
    // A good line through the first course, for a race that started at `raceStart`: the
    // finger takes the bend to the right smoothly (the course is lost without steering).
    Script& SteerFirstCourse(double raceStart);
    const nlohmann::json& Json() const { return _events; }

  private:
    nlohmann::json _events = nlohmann::json::array();
};

struct Screenshot {
    std::filesystem::path file;
    // False when no window could be opened here (no display, no OpenGL ES): nothing to check.
    bool taken = false;
    Picture picture;
    FlowReport report;
};

class GameRun {
  public:
    // `name` names the screenshots ("<name>-<screen>.png").
    explicit GameRun(std::string name);

    // Stores a key in the start folder ("int", "float" or "string").
    void Set(const std::string& key, const std::string& value, const std::string& type = "int");
    // A first launch that has been through the consent screen already.
    void ConsentGiven() { Set("IsSignGDPR", "1"); }
    // The pointer script every later run plays (none: no --input).
    void Play(const Script& script);
    // Options every later run gets ("--autoplay", "--ads", "instant" ...).
    void Options(std::vector<std::string> options) {
        _options = std::move(options);
        _reference.reset();
    }
    // The local time every later run starts at ("2026-12-24T10:00"); without it each run
    // starts at 10:00 on the 23rd of December 2026, so that no run meets a midnight.
    void Clock(std::string clock) {
        _clock = std::move(clock);
        _reference.reset();
    }

    // Runs headless for `seconds` of game time; fails the test when the program fails or a
    // scripted tap missed its element.
    FlowReport Headless(double seconds);
    // From a launch whose report shows the start screen: the race started with the play
    // button and won on a good line (the first course), then the reward taken with "No
    // thanks". `script` gets
    // those taps; returns the time of the last one.
    double WinAndTakeTheReward(const FlowReport& launch, Script& script);
    // The race report of the last headless run.
    nlohmann::json RaceReport() const;
    // Runs in the hidden window to the frame at `seconds` and screenshots it. When a headless
    // run with the same script and options came before, the window's run must have met the
    // same marks and screens at the same times up to where both ran.
    Screenshot Shoot(const std::string& screen, double seconds);

    // The last headless run's data folder becomes the start folder: the program is started
    // again where it ended.
    void KeepLastState();
    // A stored key of the last headless run read back with `breezeway store get`.
    std::string StoreGet(const std::string& key);

    // Checks that a screenshot shows a drawn screen: many colours, none covering nearly all.
    static void ExpectDrawn(const Screenshot& shot);

    // Two runs of one script up to `until` seconds: the same marks and screens, in the same
    // frames.
    static void ExpectSameFlow(const FlowReport& headless, const FlowReport& windowed, double until);

    // The program built with the tests, or the one the environment's BW_E2E_PROGRAM names.
    static std::filesystem::path Program();
    static std::filesystem::path ScreensFolder();

  private:
    std::filesystem::path NewRun();
    std::vector<std::string> Arguments(const std::filesystem::path& run) const;

    std::string _name;
    bwtest::TempFolder _folder;
    std::filesystem::path _start;
    std::optional<nlohmann::json> _script;
    // The last headless run with the script and options as they are, and its length.
    std::optional<FlowReport> _reference;
    double _referenceSeconds = 0;
    std::vector<std::string> _options;
    std::string _clock = "2026-12-23T10:00";
    int _runs = 0;
    std::filesystem::path _lastRun;
    std::filesystem::path _lastHeadless;
};

}  // namespace e2e
