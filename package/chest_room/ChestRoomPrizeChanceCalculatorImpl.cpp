/*
 * Fixes in advance which reveal of a visit yields the main prize, then counts reveals until that
 * number comes up. SetPrizeChest draws the number and resets the count together, and IsPrize moves
 * the count on, so its calls must match the reveals one for one.
 */
#include "package/chest_room/ChestRoomPrizeChanceCalculatorImpl.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

ChestRoomPrizeChanceCalculatorImpl::ChestRoomPrizeChanceCalculatorImpl(ChestRoomSettings& chesRoomSettings,
                                                                       bool firstLaunch)
    : _chesRoomSettings(chesRoomSettings) {
    if (!_chesRoomSettings)
        throw std::invalid_argument("The chest room's settings must be a component of a scene object");
    SetPrizeChest(firstLaunch);
}

void ChestRoomPrizeChanceCalculatorImpl::SetPrizeChest(bool firstLaunch) {
    // A set flag means the room has been shown before, so it selects the draw weighted by the
    // settings.
    _prizeChestNumber = firstLaunch ? CalculateChanceForSecondShowing() : CalculateChanceForFirstShowing();
    _countChestOpened = 0;
}

int ChestRoomPrizeChanceCalculatorImpl::CalculateChanceForFirstShowing() {
    return bw::Random::Range(0, GroupSize);
}

int ChestRoomPrizeChanceCalculatorImpl::CalculateChanceForSecondShowing() const {
    const int draw = bw::Random::Range(0, 100);
    int groupStart = 2 * GroupSize;
    // The chances are cumulative: with 50 and 80, a draw of 65 fails the first test, passes the
    // second and gives opening 3, 4 or 5. The middle group's share is the difference, here 30
    // percent.
    if (draw < _chesRoomSettings->FirstChance()) {
        groupStart = 0;
    } else if (draw < _chesRoomSettings->SecondChance()) {
        groupStart = GroupSize;
    }
    return bw::Random::Range(groupStart, groupStart + GroupSize);
}

bool ChestRoomPrizeChanceCalculatorImpl::IsPrize() {
    // Compared before counting, so a prize number of 4 makes the fifth call true; later calls stay
    // false until a new draw.
    const bool prize = _countChestOpened == _prizeChestNumber;
    ++_countChestOpened;
    return prize;
}

// Works on the live draw and count: after a simulated visit IsPrize stays false until
// SetPrizeChest runs again.
void ChestRoomPrizeChanceCalculatorImpl::PrizeLogicTest() {
    std::string text;
    int counts[3] = {0, 0, 0};
    const int visits = _chesRoomSettings->CountShowChestRoomForTest();
    for (int visit = 0; visit < visits; ++visit) {
        // The first simulated visit is drawn with the flag set, every later one without it.
        SetPrizeChest(visit == 0);
        for (int reveal = 0; reveal < TestReveals; ++reveal) {
            const bool hit = IsPrize();
            text += hit ? "1" : "0";
            if ((reveal + 1) % GroupSize == 0) text += " ";
            // Openings 0 to 8 are all covered, so each visit adds one hit and the three counts sum
            // to the visits; reveal 7 falls in group 7 / 3 = 2.
            if (hit) ++counts[reveal / GroupSize];
        }
        text += "    ";
    }
    bw::Log::Info(text);
    bw::Log::Info("First count = " + std::to_string(counts[0]) + "\nSecond count = " +
                  std::to_string(counts[1]) + "\nThird count = " + std::to_string(counts[2]));
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
