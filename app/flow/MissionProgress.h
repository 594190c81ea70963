#pragma once
// Tells the daily missions what the player did: levels won, food eaten, flights over water
// and gaps completed, diamonds earned and races started, each as the kind the missions table
// names. Also keeps the level keys the missions read in step with the stored "Level".

namespace bw {
class Scene;
}

namespace app {

class MissionProgress {
  public:
    enum Kind { LevelsWon = 0, FoodEaten = 1, CrossingsCompleted = 2, DiamondsEarned = 3, RacesStarted = 4 };

    // Follows the player of a newly loaded race.
    static void Attach(bw::Scene& scene);
    static void Report(Kind kind, int value = 1);
    // Writes the level the missions screen and button compare against.
    static void MirrorLevel();
};

}  // namespace app
