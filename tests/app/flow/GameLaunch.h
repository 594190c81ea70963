#pragma once
// One launch of the whole game in the test's process: the real game scene (race and every
// screen) stepped frame by frame at the fixed step, on a settings store in the test's data
// folder, with a chosen calendar day and advert mode. Taps go where a finger goes: to the
// middle of an element through the real pointer input, and only when the element is really
// there to be tapped (switched on, in the window, seen and not covered).
//
//     bwtest::TempFolder folder;
//     GameLaunch launch(folder, GameLaunch::Setup{}.Level(2).Amount(100));
//     launch.ToStartScreen();
//     ASSERT_TRUE(launch.Tap("StartScreen/ButtonStartGame"));

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/AdvertProvider.h"
#include "app/flow/GameFlow.h"
#include "platform/core/Engine.h"

namespace bw {
class Scene;
class SceneObject;
}  // namespace bw

namespace bwtest {
class TempFolder;
}

namespace app {
class Game;
class GameServices;
struct GameContext;
}  // namespace app

namespace flowtest {

class GameLaunch {
  public:
    struct Setup {
        std::string day = "2026-12-23T10:00";
        app::AdvertMode ads = app::AdvertMode::Instant;
        std::uint64_t seed = 1;
        // Stored before the launch.
        std::map<std::string, int> ints;
        std::map<std::string, std::string> strings;

        Setup& Level(int level) { return Int("Level", level); }
        Setup& Amount(int amount) { return Int("Amount", amount); }
        Setup& Int(const std::string& key, int value) {
            ints[key] = value;
            return *this;
        }
        Setup& Day(std::string when) {
            day = std::move(when);
            return *this;
        }
        Setup& Ads(app::AdvertMode mode) {
            ads = mode;
            return *this;
        }
        // A launch after the first: consent given, the first launch over.
        Setup& Returning() {
            Int("IsSignGDPR", 1);
            Int("IsFirstLaunch", 0);
            return *this;
        }
    };

    GameLaunch(const bwtest::TempFolder& folder, const Setup& setup);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    void Run(double seconds);
    // Steps until `done` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20.0);
    bool ReachState(app::GameFlow::State state, double seconds = 20.0);
    bool ReachNote(const std::string& note, double seconds = 20.0);

    app::GameFlow* Flow() const;
    app::GameFlow::State FlowState() const;
    bw::Scene& Scene() const;
    app::GameContext& Context();
    app::Game& TheGame() { return *_game; }
    bw::Engine& Engine() { return *_engine; }

    bool HasNote(const std::string& note) const;
    int NoteCount(const std::string& note) const;
    // Switched on in the hierarchy (whether or not a finger could reach it).
    bool Showing(const std::string& path) const;
    // A tap would reach it now.
    bool Reachable(const std::string& path) const;
    // A finger's tap on the element; false (and nothing tapped) when it cannot be reached.
    bool Tap(const std::string& path);
    // Waits up to `seconds` for the element to be reachable, then taps it.
    bool TapWhenReachable(const std::string& path, double seconds = 5.0);
    // The same for the first of `paths` that can be tapped (a screen's layout may offer either).
    bool TapEitherWhenReachable(const std::vector<std::string>& paths, double seconds = 5.0);
    // A press and release at a screen point, delivered in the next frame.
    void TapAt(bw::Vec2 point);
    // A click delivered to the button itself, however it is covered: what a tap that slipped
    // past the screen's order would do. The flow must stay sound even then.
    void Press(const std::string& path);

    // Through loading and consent (when it is asked) to the start screen.
    void ThroughConsent();
    // The same, then until the play button can be tapped.
    void ToStartScreen();
    // From the start screen: the race started with the play button and won at once.
    void StartAndWin();

  private:
    std::unique_ptr<app::GameServices> _services;
    std::unique_ptr<bw::Engine> _engine;
    std::unique_ptr<app::Game> _game;
};

int StoredInt(const std::string& key, int fallback = 0);
int Amount();
int Level();

}  // namespace flowtest
