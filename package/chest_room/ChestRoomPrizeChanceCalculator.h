#pragma once
// Decides at which opening of a visit the chest room's main prize comes out.

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeChanceCalculator {
  public:
    virtual ~ChestRoomPrizeChanceCalculator() = default;

    // Asked once per revealed chest, in the order of the reveals: true for the reveal that
    // holds the main prize.
    virtual bool IsPrize() = 0;
    // Developer check: simulates visits and logs where the main prize came out.
    virtual void PrizeLogicTest() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
