#pragma once
// The chest box after a win once its progress is full: it opens for free, its prize (a product
// the player does not own yet, or diamonds) is paid when it is picked up, and only then is the
// progress emptied; a player who leaves or closes the game before keeps the full box for the
// next win. Every visit gets the box as built, its prize drawn then.

#include <memory>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {
class ChestBoxImpl;
}

namespace app {

class ChestBoxStep final : public FlowStep {
  public:
    static constexpr int FullProgress = 100;

    explicit ChestBoxStep(FlowServices& services);
    ~ChestBoxStep() override;

    // The stored chest-box progress is full and the game has the box.
    bool Due() const override;

  private:
    void OnOpen() override;
    void Leave();

    FlowServices& _services;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxImpl> _screen;
    bool _pickedUp = false;
};

}  // namespace app
