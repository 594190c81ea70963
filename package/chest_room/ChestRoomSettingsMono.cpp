/*
 * Exposes the room's own settings and its developer action after those of the chest-box base.
 */
#include "package/chest_room/ChestRoomSettingsMono.h"

#include <string>

#include "package/chest_room/ChestRoomPrizeChanceCalculatorImpl.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

void ChestRoomSettingsMono::PrizeLogicTest() {
    // A throwaway calculator keeps the simulation away from a running visit's draw. The flag
    // passed here has no lasting effect, since each simulated visit draws again.
    ChestRoomPrizeChanceCalculatorImpl calculator(*this, true);
    calculator.PrizeLogicTest();
}

void ChestRoomSettingsMono::Fields(bw::FieldVisitor& v) {
    ChestBoxSettingsMono::Fields(v);
    v("firstChance", firstChance);
    v("secondChance", secondChance);
    v("thirdChance", thirdChance);
    v("idDiamondProduct", idDiamondProduct);
    v("rewardForDiamondProduct", rewardForDiamondProduct);
    v("rangeOfCrystals", rangeOfCrystals);
    v("countShowChestRoomForTest", countShowChestRoomForTest);
}

void ChestRoomSettingsMono::Operations(bw::OperationVisitor& v) {
    ChestBoxSettingsMono::Operations(v);
    // The action captures this component, so it must not run after the component is gone.
    v(PrizeLogicTestCommand, [this] { PrizeLogicTest(); });
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
