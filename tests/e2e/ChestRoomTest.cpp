// The chest room after every third level won: three keys open three of its nine chests, an
// advert gives three keys more, and every diamond a chest holds goes into the balance.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace e2e {
namespace {

constexpr const char* Chest = "ChestRoomScreen/PanelChests/SmallChest";

// Diamonds shown on the opened chests.
long long DiamondsShown(const FlowReport& report) {
    long long sum = 0;
    for (const auto& [path, text] : report.Texts("/RewardText")) {
        if (path.find("ChestRoomScreen/PanelChests/") != std::string::npos) sum += std::stoll(text);
    }
    return sum;
}

TEST(ChestRoomTest, TheThirdWinOpensTheChestRoomWhereKeysAndAnAdvertsKeysOpenChests) {
    GameRun game("chest-room");
    game.ConsentGiven();
    // The flow counts levels won in "Level": a win from 8 makes 9, a third win of three. The
    // ninth level plays the first course again, which a player can win without steering.
    game.Set("Level", "8");
    const FlowReport launch = game.Headless(6.0);
    ASSERT_TRUE(launch.ShownAt("StartScreen")) << launch.Summary();

    Script script;
    const double noThanks = game.WinAndTakeTheReward(launch, script);
    const FlowReport room = game.Headless(noThanks + 4.0);
    SCOPED_TRACE(room.Summary());
    ASSERT_TRUE(room.ShownAt("ChestRoomScreen")) << "the chest room after the third win";
    EXPECT_EQ(room.Int("Level"), 9);
    EXPECT_TRUE(room.Showing("ChestRoomScreen"));
    EXPECT_EQ(room.Int("ChestRoomKeysAmount"), 3) << "three keys to start with";
    const long long reward = room.Int("Amount").value_or(0);
    EXPECT_EQ(reward, 50 + 10 * 9);

    // Three chests with the three keys; then the advert for three more; three chests again.
    const double first = *room.ShownAt("ChestRoomScreen") + 1.5;
    script.Tap(first, std::string(Chest) + "1")
        .Tap(first + 1.0, std::string(Chest) + "5")
        .Tap(first + 2.0, std::string(Chest) + "9");
    const double getKeys = first + 4.0;
    script.Tap(getKeys, "ChestRoomScreen/ButtonGetKeys");
    game.Play(script);
    const FlowReport advert = game.Headless(getKeys + 6.0);
    SCOPED_TRACE(advert.Summary());
    ASSERT_EQ(advert.Adverts().size(), 1u);
    EXPECT_EQ(advert.Adverts()[0].value("placement", ""), "chest-room");
    EXPECT_TRUE(advert.Adverts()[0].value("rewarded", false));
    EXPECT_EQ(advert.Int("ChestRoomKeysAmount"), 3) << "three keys from the advert";
    const long long afterThree = advert.Int("Amount").value_or(0);
    EXPECT_EQ(afterThree - reward, DiamondsShown(advert)) << "the diamonds of the first three chests";

    const double second = advert.Adverts()[0].value("endedAt", 0.0) + 1.0;
    script.Tap(second, std::string(Chest) + "2")
        .Tap(second + 1.0, std::string(Chest) + "3")
        .Tap(second + 2.0, std::string(Chest) + "4");
    game.Play(script);
    const FlowReport spent = game.Headless(second + 4.0);
    SCOPED_TRACE(spent.Summary());
    EXPECT_EQ(spent.Int("ChestRoomKeysAmount"), 0);
    EXPECT_GT(DiamondsShown(spent), DiamondsShown(advert)) << "more diamonds came out";
    EXPECT_EQ(spent.Int("Amount").value_or(0) - reward, DiamondsShown(spent));
    EXPECT_TRUE(spent.Text("ChestRoomScreen/ButtonNoThanks/Text")) << "no keys left: leave or watch again";

    const double leave = second + 4.0;
    script.Tap(leave, "ChestRoomScreen/ButtonNoThanks");
    game.Play(script);
    const FlowReport left = game.Headless(leave + 1.0);
    EXPECT_TRUE(left.HiddenAt("ChestRoomScreen")) << left.Summary();
    EXPECT_FALSE(left.Showing("ChestRoomScreen"));

    const Screenshot keys = game.Shoot("with-keys", first - 0.1);
    GameRun::ExpectDrawn(keys);
    if (keys.taken) {
        EXPECT_TRUE(keys.report.Showing("ChestRoomScreen"));
        EXPECT_EQ(keys.report.Text("ChestRoomScreen/Hint"), "Tap a chest to open it with a key");
    }
    const Screenshot noKeys = game.Shoot("no-keys", getKeys - 0.1);
    GameRun::ExpectDrawn(noKeys);
    if (noKeys.taken) {
        EXPECT_EQ(noKeys.report.Text("ChestRoomScreen/ButtonGetKeys/Text"), "Get 3 keys");
        EXPECT_GT(noKeys.picture.Difference(keys.picture), 0.02) << "three chests open";
    }
    const Screenshot six = game.Shoot("six-open", leave - 0.1);
    GameRun::ExpectDrawn(six);
}

}  // namespace
}  // namespace e2e
