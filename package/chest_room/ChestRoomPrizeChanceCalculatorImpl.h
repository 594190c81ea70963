#pragma once
// The draw of the main prize's opening, made once when the calculator is built. On the first
// visit ever (`firstLaunch` false) the prize is behind opening 0, 1 or 2, each equally likely,
// so the three free keys always find it. On later visits a draw of 0..99 picks a group of
// three openings by the settings' cumulative chances (0-2 below FirstChance, 3-5 below
// SecondChance, 6-8 otherwise) and then one opening of the group.

#include <string>

#include "package/chest_room/ChestRoomPrizeChanceCalculator.h"
#include "package/chest_room/ChestRoomSettings.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeChanceCalculatorImpl final : public ChestRoomPrizeChanceCalculator {
  public:
    // Openings per chance group.
    static constexpr int GroupSize = 3;
    // Reveals per simulated visit of the developer check.
    static constexpr int TestReveals = 9;

    // `firstLaunch` is the stored ChestRoomFirstLaunch flag: false until the room has been
    // shown once. The settings must be a scene component (normally ChestRoomSettingsMono).
    ChestRoomPrizeChanceCalculatorImpl(ChestRoomSettings& chesRoomSettings, bool firstLaunch);

    bool IsPrize() override;
    // For each of CountShowChestRoomForTest simulated visits (the first one a first visit
    // ever, the others later visits): nine reveals written as "1" (main prize) or "0", a
    // space after every third, four spaces after the visit. Logs that text, then the hits
    // per group of openings as "First count = a\nSecond count = b\nThird count = c".
    void PrizeLogicTest() override;

    // Draws the opening anew and starts counting reveals from 0.
    void SetPrizeChest(bool firstLaunch);
    // 0, 1 or 2.
    static int CalculateChanceForFirstShowing();
    // An opening of the group the chances pick.
    int CalculateChanceForSecondShowing() const;

    // The opening, counted from 0, that yields the main prize.
    int PrizeChestNumber() const { return _prizeChestNumber; }
    // Reveals asked about since the last draw.
    int CountChestOpened() const { return _countChestOpened; }

  private:
    bw::Ref<ChestRoomSettings> _chesRoomSettings;
    int _countChestOpened = 0;
    int _prizeChestNumber = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
