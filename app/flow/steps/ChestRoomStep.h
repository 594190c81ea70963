#pragma once
// The chest room: after every third won level, and from its tile on the start screen for a
// rewarded advert. Every visit is a fresh room, its prize drawn when it is made; the player
// leaves it through "No thanks" (keys spent) or "Continue" (every chest open).

#include <functional>
#include <memory>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {
class ChestRoomImpl;
}

namespace app {

class ChestRoomStep final : public FlowStep {
  public:
    enum class Entry { Free, ForAdvert };

    // `due` says when the room comes (empty: whenever the game has it).
    ChestRoomStep(FlowServices& services, Entry entry, std::function<bool()> due = {});
    ~ChestRoomStep() override;

    // Every third won level.
    static bool DueAfter(int levelsWon) { return levelsWon > 0 && levelsWon % 3 == 0; }

    bool Due() const override;

  private:
    // How often an advert on show is looked at until it has ended.
    static constexpr float AdvertWatchSeconds = 0.2f;

    void OnOpen() override;
    void WaitForAdvert();
    void OpenRoom();
    void Leave();

    FlowServices& _services;
    Entry _entry;
    std::function<bool()> _due;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomImpl> _screen;
    bool _rewarded = false;
};

}  // namespace app
