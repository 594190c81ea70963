#pragma once
// The composition root: everything one run of the game needs, made once (assets, catalogue,
// adverts, analytics), and the game scene registered with the engine — the race with every
// screen of the package around it, driven by the game's flow (GameFlow.h). Every restart,
// retry and next level is a reload of that scene.

#include <cstdint>
#include <memory>

#include "app/ads/AdvertProvider.h"
#include "app/flow/GameContext.h"

namespace bw {
class Engine;
class Scene;
}  // namespace bw

namespace app {

class GameFlow;

struct GameOptions {
    std::uint64_t seed = 1;
    AdvertMode ads = AdvertMode::Simulated;
    // The race's assets made already by an earlier game of this process (the same seed):
    // taken instead of made again, as a relaunch of a headless run does.
    std::shared_ptr<const RaceAssets> race;
};

class Game {
  public:
    static constexpr const char* SceneName = "Game";

    Game(bw::Engine& engine, const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Builds the first load of the game scene.
    void Load();

    GameContext& Context() { return *_context; }
    // The flow of the scene loaded now; nullptr between loads.
    GameFlow* Flow() const;

  private:
    void Build(bw::Scene& scene);
    static void ApplyFirstLaunch();

    bw::Engine& _engine;
    std::unique_ptr<GameContext> _context;
    bw::Subscription _afterFrame = 0;
};

}  // namespace app
