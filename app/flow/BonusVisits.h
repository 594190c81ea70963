#pragma once
// The bonus screens a win can lead to before the next race: the chest box (when its progress
// is full; opened for free or after an advert) and the chest room (every third won level).
// Each visit builds its screen afresh, as its prize is fixed when it is made, and calls `done`
// when the player leaves it.

#include <functional>
#include <memory>

#include "app/flow/FlowServices.h"

namespace Packages::Scripts::Runtime::Screens {
namespace ChestBox {
class ChestBoxImpl;
}
namespace ChestRoom {
class ChestRoomImpl;
}
}  // namespace Packages::Scripts::Runtime::Screens

namespace app {

class ChestBoxVisit {
  public:
    static constexpr int FullProgress = 100;
    // Whether the stored chest-box progress has reached full.
    static bool Due();

    ChestBoxVisit(FlowServices& services, std::function<void()> done);
    ~ChestBoxVisit();
    // Empties the progress and shows the chest box, with the free opening.
    void Show();

  private:
    void Leave();
    FlowServices& _services;
    std::function<void()> _done;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxImpl> _screen;
    bool _left = false;
};

class ChestRoomVisit {
  public:
    // Every third won level.
    static bool Due(int levelsWon) { return levelsWon > 0 && levelsWon % 3 == 0; }

    ChestRoomVisit(FlowServices& services, std::function<void()> done);
    ~ChestRoomVisit();
    void Show();

  private:
    void Leave();
    FlowServices& _services;
    std::function<void()> _done;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomImpl> _screen;
    bool _left = false;
};

}  // namespace app
