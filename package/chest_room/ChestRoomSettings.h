#pragma once
// What the chest room awards on top of the chest-box settings: the chances of the groups of
// openings that hide the main prize, the catalogue product that stands for a diamond chest and
// the range of diamonds such a chest holds.

#include "package/chest_box/ChestBoxSettings.h"
#include "package/core/Vector2Int.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomSettings : public ChestBox::ChestBoxSettings {
  public:
    // Percent: the main prize is among openings 0-2 when a draw of 0..99 is below it.
    virtual int FirstChance() const = 0;
    virtual void SetFirstChance(int value) = 0;
    // Percent, cumulative: openings 3-5 when FirstChance <= draw < SecondChance, else 6-8.
    virtual int SecondChance() const = 0;
    virtual void SetSecondChance(int value) = 0;
    // Kept for the designer; the third group takes what is left.
    virtual int ThirdChance() const = 0;
    virtual void SetThirdChance(int value) = 0;
    // Id of the catalogue product that stands for a diamond chest.
    virtual int IdDiamondProduct() const = 0;
    // Kept for the designer; a diamond chest's amount comes from RangeOfCrystals.
    virtual int RewardForDiamondProduct() const = 0;
    // A diamond chest holds a random amount from x to y - 1.
    virtual Vector2Int RangeOfCrystals() const = 0;
    virtual void SetRangeOfCrystals(Vector2Int value) = 0;
    // Visits simulated by the developer check of the draw.
    virtual int CountShowChestRoomForTest() const = 0;
    virtual void SetCountShowChestRoomForTest(int value) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
