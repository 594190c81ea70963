#pragma once
// The places of a race. Every runner's ground along the course's path is followed; a bot that
// reaches the finish before the player is ahead of it for good, one that drowns first is out.
// When the player takes the finish its place is settled: 1 plus the bots that got there first.
//
//     if (const auto* standings = scene.FindObjectOf<app::RaceStandings>())
//         label.text = app::RaceStandings::Ordinal(standings->PlayerPlace());   // "1st"

#include <string>
#include <vector>

#include "app/race/CoursePath.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace app {

class RaceStandings : public bw::Behaviour {
    BW_COMPONENT(RaceStandings)
  public:
    // The player's place: settled once it has taken the finish, until then where it runs now
    // (1 plus the bots through the finish or ahead of it on the course).
    int PlayerPlace() const;
    // Whether the player has taken the finish (the place no longer changes).
    bool Settled() const { return _settled; }
    int Runners() const { return static_cast<int>(_runners.size()); }

    // "1st", "2nd", "3rd", "4th" … "11th", "12th", "13th", "21st".
    static std::string Ordinal(int place);

    void OnStart() override;
    void OnFrame() override;

  private:
    struct Runner {
        bw::Ref<bw::SceneObject> object;
        bool isPlayer = false;
        float best = 0.0f;
        bool through = false;
        bool out = false;
    };
    void Follow();

    CoursePath _path;
    std::vector<Runner> _runners;
    bool _settled = false;
    int _place = 0;
};

}  // namespace app
