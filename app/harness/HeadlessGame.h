#pragma once
// The whole game without a window (`breezeway --headless`): the game scene with every screen,
// stepped at a fixed 1/60 s; the player is the autopilot (which steers the race and taps the
// way on through the screens) or a pointer script, whose relaunches end the game and start it
// again on the same data; the race report follows the first race and the flow report the
// screens, the adverts and the stored keys. Runs with the same seed and input are identical.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/ads/AdvertProvider.h"

namespace bw {
class Engine;
class Scene;
}  // namespace bw

namespace app {

class Game;
struct RaceAssets;
struct PointerScriptCursor;
struct ScriptedPointerEvent;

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

// The launches of one headless run: the game on the active settings store, one launch after
// another as the script's relaunches ask, each a new engine and game on the same data.
class HeadlessLaunches {
  public:
    HeadlessLaunches(const HeadlessGameOptions& options, std::shared_ptr<PointerScriptCursor> cursor);
    ~HeadlessLaunches();
    // The first launch (set the callbacks below first).
    void Start();
    HeadlessLaunches(const HeadlessLaunches&) = delete;
    HeadlessLaunches& operator=(const HeadlessLaunches&) = delete;

    // One frame of the launch running now, after the relaunch the script asks for now, if any.
    void Frame();
    // The script's time: seconds since the first launch began.
    double Now() const;
    int Launches() const { return _launches; }
    Game& CurrentGame() { return *_game; }
    bw::Engine& CurrentEngine() { return *_engine; }
    // The scene on now; nullptr between loads.
    bw::Scene* Scene() const;
    const std::shared_ptr<PointerScriptCursor>& Cursor() const { return _cursor; }

    // Raised right after each scene load, and right after each launch's game is made (before its
    // first scene loads).
    std::function<void(bw::Scene&)> onSceneLoaded;
    std::function<void(Game&)> onLaunch;
    // Raised as a launch ends for a relaunch, before its game goes.
    std::function<void(Game&)> onLaunchEnd;

  private:
    class RunClock;
    void Launch();
    void Relaunch(const ScriptedPointerEvent& event);

    HeadlessGameOptions _options;
    std::shared_ptr<PointerScriptCursor> _cursor;
    AdvertMode _ads;
    std::unique_ptr<RunClock> _clock;
    std::unique_ptr<bw::Engine> _engine;
    std::unique_ptr<Game> _game;
    std::shared_ptr<const RaceAssets> _raceAssets;
    int _launches = 0;
};

// Runs on the active settings store and audio device; returns the exit status. Throws
// PointerScriptError for a script it cannot read.
int PlayHeadlessGame(const HeadlessGameOptions& options, std::ostream& out);

}  // namespace app
